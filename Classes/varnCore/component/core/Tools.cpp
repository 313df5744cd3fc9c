/*
 * Converts text to numbers, splits strings, flips coordinates and draws random numbers.
 */
#include "varnCore/component/core/Tools.h"

#include "varnCore/component/core/GlobleConfig.h"

#include <cstdlib>
#include <locale>
#include <sstream>

namespace varnCore {
namespace {

// A stream rather than strtof, which would follow the host's locale and accept "nan" and "inf".
template <class Number>
Number leadingNumber(std::string_view text) {
    std::istringstream stream{std::string(text)};
    stream.imbue(std::locale::classic());
    Number number = 0;
    // Extraction stops at the first character that does not fit, so "12px" gives 12, and it stores
    // 0 when no number is found.
    stream >> number;
    return number;
}

} // namespace

int Tools::toInt(std::string_view text) {
    return leadingNumber<int>(text);
}

float Tools::toFloat(std::string_view text) {
    return leadingNumber<float>(text);
}

void Tools::split(std::string_view text, std::string_view delimiters, std::vector<std::string>& out) {
    // Each delimiter character separates by itself: "a,b;" split by ",;" gives "a", "b" and an
    // empty piece.
    for (auto end = text.find_first_of(delimiters); end != std::string_view::npos;
         end = text.find_first_of(delimiters)) {
        out.emplace_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    out.emplace_back(text);
}

engine::Vec2 Tools::ConvertPointToGL(engine::Vec2 point) {
    // The flip undoes itself: at height 480, y 100 becomes 380 and then 100 again.
    return {point.x, GlobleConfig::getInstance()->designSize.height - point.y};
}

int Tools::randomBelow(int choices) {
    return choices > 0 ? std::rand() % choices : 0;
}

} // namespace varnCore
