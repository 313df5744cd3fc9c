/*
 * Decodes UTF-8 one character at a time. Counting and cutting step with the same decoder, so they
 * agree with it on where characters begin, even in malformed text.
 */
#include "engine/text/Utf8.h"

#include <array>
#include <bit>
#include <cstdint>

namespace engine {
namespace {

/// By length in bytes; anything smaller has a shorter form.
constexpr std::array<char32_t, 5> kSmallestCode = {0, 0, 0x80, 0x800, 0x10000};
constexpr char32_t kLargestCode = 0x10FFFF;

bool isContinuation(char byte) {
    return std::countl_one(static_cast<std::uint8_t>(byte)) == 1;
}

bool isSurrogate(char32_t code) {
    return code >= 0xD800 && code <= 0xDFFF;
}

} // namespace

// `offset` must be below the size of the text. At least one byte is consumed each time, so loops
// over the text end.
char32_t nextCharacter(std::string_view text, std::size_t& offset) {
    const auto lead = static_cast<std::uint8_t>(text[offset++]);
    // The leading ones give the length: none for ASCII, 2 to 4 for a longer character. A single
    // one marks a stray continuation byte, and 5 or more begin nothing valid.
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    if (length == 0) {
        return lead;
    }
    if (length == 1 || length >= kSmallestCode.size()) {
        return kReplacementCharacter;
    }
    // Keeps the lead byte's payload. For C3 A9 that is 3, and the loop makes it 3 << 6 | 0x29 =
    // 0xE9.
    char32_t code = lead & (0x7FU >> length);
    for (std::size_t read = 1; read < length; ++read) {
        // The byte that does not fit is left unread, so it can begin the next character.
        if (offset == text.size() || !isContinuation(text[offset])) {
            return kReplacementCharacter;
        }
        code = code << 6 | (static_cast<std::uint8_t>(text[offset++]) & 0x3FU);
    }
    // C0 80, for instance, decodes to 0, which is below the 0x80 that two bytes must reach.
    const bool valid = code >= kSmallestCode[length] && code <= kLargestCode && !isSurrogate(code);
    return valid ? code : kReplacementCharacter;
}

std::size_t countCharacters(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t offset = 0; offset < text.size(); ++count) {
        nextCharacter(text, offset);
    }
    return count;
}

// The result is a view into `text` and never ends within a character that nextCharacter reads as
// one.
std::string_view firstCharacters(std::string_view text, std::size_t count) {
    std::size_t offset = 0;
    for (; offset < text.size() && count > 0; --count) {
        nextCharacter(text, offset);
    }
    return text.substr(0, offset);
}

} // namespace engine
