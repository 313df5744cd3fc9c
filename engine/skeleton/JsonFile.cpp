/*
 * Reads a JSON file without stopping at bad values. The accessors check a value's shape and, on a
 * mismatch, return a harmless substitute and record the problem through require(). finish() then
 * gives one verdict for the whole read. Returned references and text views point into the document
 * or at constants here, so they must not outlive the JsonFile.
 */
#include "engine/skeleton/JsonFile.h"

#include "engine/Services.h"
#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"

#include <cmath>

namespace engine {
namespace {

// These have static lifetime because the accessors return references and views to them.
const JsonFile::Value kNull;
const JsonFile::Value kEmptyArray(rapidjson::kArrayType);
const JsonFile::Value kEmptyObject(rapidjson::kObjectType);

// Keeps the products of a deep chain of bones from being absurd at once.
constexpr double kLargestNumber = 1e7;

} // namespace

JsonFile::JsonFile(const char* kind, std::string name) : kind_(kind), name_(std::move(name)) {
    // A missing file leaves the document null. Reading it may then record a problem, but finish()
    // checks found_ first and reports the miss.
    if (const auto text = files().readText(name_)) {
        found_ = true;
        require(parseJson(*text, document_) && document_.IsObject(), "it is not a JSON object");
    }
}

const JsonFile::Value& JsonFile::member(const Value& object, const char* name) {
    if (!require(object.IsObject(), "an object is expected")) {
        return kNull;
    }
    const auto found = object.FindMember(name);
    return found != object.MemberEnd() ? found->value : kNull;
}

const JsonFile::Value& JsonFile::element(const Value& array, unsigned index) {
    // An index past the end gives null without marking the file. Whether that is an error depends
    // on the next accessor: number() rejects null, while text() reads it as empty.
    const auto elements = this->array(array);
    return index < elements.Size() ? elements[index] : kNull;
}

JsonFile::Value::ConstArray JsonFile::array(const Value& value) {
    require(value.IsArray() || value.IsNull(), "a list is expected");
    return (value.IsArray() ? value : kEmptyArray).GetArray();
}

JsonFile::Value::ConstObject JsonFile::object(const Value& value) {
    require(value.IsObject() || value.IsNull(), "an object is expected");
    return (value.IsObject() ? value : kEmptyObject).GetObject();
}

std::string_view JsonFile::text(const Value& value) {
    require(value.IsString() || value.IsNull(), "a text is expected");
    return value.IsString() ? std::string_view(value.GetString(), value.GetStringLength()) : "";
}

float JsonFile::number(const Value& value) {
    // IsNumber() must come first, as GetDouble() is valid only on numbers.
    const bool isSane = value.IsNumber() && std::abs(value.GetDouble()) <= kLargestNumber;
    return require(isSane, "a number is expected") ? value.GetFloat() : 0;
}

int JsonFile::index(const Value& value, std::size_t count) {
    // IsUint() turns away null, negative and fractional values. With a count of 3 only 0, 1 and 2
    // pass, and with a count of 0 nothing does.
    return require(value.IsUint() && value.GetUint() < count, "an index is out of range") ? value.GetInt()
                                                                                          : -1;
}

bool JsonFile::require(bool condition, std::string_view problem) {
    // Later problems are often consequences of the first, so only the first is kept.
    if (!condition && problem_.empty()) {
        problem_ = problem;
    }
    return condition;
}

bool JsonFile::finish() const {
    if (!found_) {
        reportMissing(kind_, name_);
    } else if (!problem_.empty()) {
        reportMissing(kind_, name_ + " (damaged: " + problem_ + ")");
    }
    return found_ && problem_.empty();
}

} // namespace engine
