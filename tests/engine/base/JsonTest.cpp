/*
 * Gives parseJson() texts that it must refuse, with extreme negative exponents or a million open
 * brackets, next to similar ones that it must accept.
 */
#include "engine/base/Json.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

namespace engine {
namespace {

TEST(Json, RefusesWhatWouldCrashTheParser) {
    // The escaped quote in the second text does not close its string, so the number after it is a
    // real one. In the last text the number is inside the string and harmless.
    const std::pair<std::string, bool> cases[] = {
        {"[0.00000000001e-2147483639]", false}, {R"(["\"", 0.00000000001E-2147483639])", false},
        {std::string(1'000'000, '['), false},   {"[1e-300, 2E-99999999]", true},
        {R"(["\"1e-2147483639"])", true},
    };
    for (const auto& [text, isSound] : cases) {
        rapidjson::Document document;
        EXPECT_EQ(parseJson(text, document), isSound) << text.substr(0, 40);
    }
}

} // namespace
} // namespace engine
