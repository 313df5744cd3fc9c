#include "engine/base/Json.h"

#include <rapidjson/document.h>

namespace engine {
namespace {

constexpr std::size_t kMostExponentDigits = 8;

// RapidJSON 1.1.0 overflows on an exponent near -2^31, and then reads far outside its table of powers.
bool hasEndlessExponent(std::string_view text) {
    bool inString = false;
    for (std::size_t at = 0; at + 1 < text.size(); ++at) {
        if (text[at] == '"') {
            inString = !inString;
        } else if (inString) {
            at += text[at] == '\\' ? 1 : 0;
        } else if ((text[at] == 'e' || text[at] == 'E') && text[at + 1] == '-') {
            const std::string_view digits = text.substr(at + 2, kMostExponentDigits + 1);
            if (digits.find_first_not_of("0123456789") == std::string_view::npos &&
                digits.size() > kMostExponentDigits) {
                return true;
            }
        }
    }
    return false;
}

} // namespace

bool parseJson(std::string_view text, rapidjson::Document& document) {
    // Iterative, so that no depth of brackets can overflow the stack.
    return !hasEndlessExponent(text) &&
           !document.Parse<rapidjson::kParseIterativeFlag>(text.data(), text.size()).HasParseError();
}

} // namespace engine
