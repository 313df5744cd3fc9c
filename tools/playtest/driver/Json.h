/*
 * Keeps a JSON value as its finished text, so values nest by plain concatenation and no tree is
 * needed.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace playtest {

/// A JSON value, written as it is built: `Json::object({{"level", 3}, {"screen", name}}).getText()`.
class Json {
public:
    using Members = std::vector<std::pair<std::string_view, Json>>;

    // Not explicit, so that a bare number can stand in a braced member list.
    Json(std::int64_t number) : text_(std::to_string(number)) {}
    Json(const std::string& text);

    static Json object(const Members& members);
    static Json array(const std::vector<Json>& items);

    template <class Range>
    static Json arrayOf(const Range& values) {
        return array({values.begin(), values.end()});
    }

    const std::string& getText() const { return text_; }

private:
    // Empty text is no JSON value, hence private: object() and array() fill it.
    Json() = default;

    std::string text_;
};

} // namespace playtest
