/*
 * Checks number parsing and splitting of text: parsing stops at the first character that does not
 * fit and gives 0 if there is no number, even for "nan", which strtof would accept.
 */
#include "varnCore/component/core/Tools.h"

#include <gmock/gmock.h>

namespace varnCore {
namespace {

TEST(Tools, ReadTheLeadingNumberOfAText) {
    const struct {
        const char* text;
        int whole;
        float decimal;
    } kCases[] = {{"12", 12, 12}, {" \t-3.5px", -3, -3.5F}, {"+7,1", 7, 7}, {".25", 0, 0.25F}, {"", 0, 0},
                  {"nan", 0, 0}};
    for (const auto& [text, whole, decimal] : kCases) {
        EXPECT_EQ(Tools::toInt(text), whole) << text;
        EXPECT_EQ(Tools::toFloat(text), decimal) << text;
    }
}

TEST(Tools, SplitAppendsEveryPieceEmptyOnesToo) {
    std::vector<std::string> pieces;
    // Each character of the second argument separates by itself, and the list is added to, not
    // cleared.
    Tools::split("a,;b,", ",;", pieces);
    Tools::split("", ",", pieces);
    EXPECT_THAT(pieces, ::testing::ElementsAre("a", "", "b", "", ""));
}

} // namespace
} // namespace varnCore
