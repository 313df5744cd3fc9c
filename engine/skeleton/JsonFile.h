#pragma once

#include <rapidjson/document.h>

#include <string>
#include <string_view>

namespace engine {

/// A skeleton or atlas file being read. A value of the wrong shape reads as a harmless one and marks the
/// file, so a reader goes straight through and asks finish() at the end.
class JsonFile {
public:
    using Value = rapidjson::Value;

    /// `kind` names the file in the log.
    JsonFile(const char* kind, std::string name);

    const Value& getRoot() const { return document_; }

    /// These two answer null for what is not there.
    const Value& member(const Value& object, const char* name);
    const Value& element(const Value& array, unsigned index);

    /// For these, null is empty.
    Value::ConstArray array(const Value& value);
    Value::ConstObject object(const Value& value);
    std::string_view text(const Value& value);

    float number(const Value& value);
    float number(const Value& value, float fallback) { return value.IsNull() ? fallback : number(value); }

    /// A position in a table of `count` entries, or -1 from a file that is now marked.
    int index(const Value& value, std::size_t count);

    /// Marks the file unless the condition holds, and answers the condition.
    bool require(bool condition, std::string_view problem);

    /// Whether all was well. If not, the miss or the first problem has been logged.
    bool finish() const;

private:
    const char* kind_;
    std::string name_;
    rapidjson::Document document_;
    bool found_ = false;
    std::string problem_;
};

} // namespace engine
