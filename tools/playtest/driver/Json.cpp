/*
 * Builds JSON text by joining finished pieces: the string constructor quotes and escapes, while
 * object() and array() only add commas and brackets around text that is complete already.
 */
#include "tools/playtest/driver/Json.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace playtest {

Json::Json(const std::string& text) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    writer.String(text.data(), static_cast<rapidjson::SizeType>(text.size()));
    text_ = buffer.GetString();
}

Json Json::object(const Members& members) {
    Json json;
    for (const auto& [name, value] : members) {
        // Names go through the string constructor too, so they are escaped like values. Empty text
        // marks the first member, which takes no comma.
        json.text_ += (json.text_.empty() ? "" : ",") + Json(std::string(name)).text_ + ":" + value.text_;
    }
    json.text_ = "{" + json.text_ + "}";
    return json;
}

Json Json::array(const std::vector<Json>& items) {
    Json json;
    for (const Json& item : items) {
        json.text_ += (json.text_.empty() ? "" : ",") + item.text_;
    }
    json.text_ = "[" + json.text_ + "]";
    return json;
}

} // namespace playtest
