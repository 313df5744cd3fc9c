/*
 * Turns JSON text into a recipe, driven by a table that ties each key to a member. For each entry
 * of the object, parse looks up the key, and the member's type picks the read overload that checks
 * and stores the value. One unknown key or unfit value rejects the whole text, while keys left out
 * keep the defaults of the struct.
 */
#include "engine/widgets/ParticleRecipe.h"

#include "engine/base/Json.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <cmath>
#include <string_view>
#include <variant>

namespace engine {
namespace {

using Recipe = ParticleRecipe;
using Json = rapidjson::Value;

constexpr double kLargestNumber = 1e6;

// A member of a new type needs both an alternative in this variant and a read overload.
struct Field {
    std::string_view key;
    std::variant<std::string Recipe::*, bool Recipe::*, float Recipe::*, Recipe::Range Recipe::*,
                 Color Recipe::*>
        member;
};

constexpr Field kFields[] = {
    {"image", &Recipe::image},
    {"additive", &Recipe::additive},
    {"duration", &Recipe::duration},
    {"rate", &Recipe::rate},
    {"burst", &Recipe::burst},
    {"life", &Recipe::life},
    {"x", &Recipe::x},
    {"y", &Recipe::y},
    {"angle", &Recipe::angle},
    {"speed", &Recipe::speed},
    {"spin", &Recipe::spin},
    {"startSize", &Recipe::startSize},
    {"endSize", &Recipe::endSize},
    {"gravityX", &Recipe::gravityX},
    {"gravityY", &Recipe::gravityY},
    {"startColor", &Recipe::startColor},
    {"endColor", &Recipe::endColor},
};

bool read(const Json& json, std::string& text) {
    text = json.IsString() ? json.GetString() : "";
    return json.IsString();
}

bool read(const Json& json, bool& flag) {
    flag = json.IsTrue();
    return json.IsBool();
}

bool read(const Json& json, float& number) {
    // Checked as a double, before narrowing, so the float is finite and moderate.
    const bool sound = json.IsNumber() && std::abs(json.GetDouble()) <= kLargestNumber;
    number = sound ? json.GetFloat() : 0;
    return sound;
}

// A lone number sets both ends: 3 means 3 to 3, and [2, 5] means 2 to 5. [5, 2] is refused, as is
// an array of any other length, which falls through to the number reader and fails there.
bool read(const Json& json, Recipe::Range& range) {
    const bool isPair = json.IsArray() && json.Size() == 2;
    return read(isPair ? json[0] : json, range.low) && read(isPair ? json[1] : json, range.high) &&
           range.low <= range.high;
}

bool read(const Json& json, Color& color) {
    const std::optional<Color> parsed = parseColor(json.IsString() ? json.GetString() : "");
    color = parsed.value_or(kWhite);
    return parsed.has_value();
}

} // namespace

std::optional<ParticleRecipe> ParticleRecipe::parse(const std::string& json) {
    rapidjson::Document document;
    if (!parseJson(json, document) || !document.IsObject()) {
        return std::nullopt;
    }
    Recipe recipe;
    for (auto entry = document.MemberBegin(); entry < document.MemberEnd(); ++entry) {
        const Field* field =
            std::ranges::find(kFields, std::string_view(entry->name.GetString()), &Field::key);
        // The generic lambda is compiled once for each alternative of the variant; visit calls the
        // one that fits the field found.
        const auto readInto = [&](auto member) { return read(entry->value, recipe.*member); };
        if (field == std::end(kFields) || !std::visit(readInto, field->member)) {
            return std::nullopt;
        }
    }
    // Checking the low end of life is enough, since read has made sure that high is not below it.
    // An empty object fails here for want of an image.
    if (recipe.image.empty() || recipe.life.low <= 0 || recipe.rate < 0 || recipe.burst < 0) {
        return std::nullopt;
    }
    return recipe;
}

} // namespace engine
