#pragma once

#include <cstddef>
#include <string_view>

namespace engine {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

/// Reads the character at `offset` and moves past it. A malformed one reads as kReplacementCharacter.
char32_t nextCharacter(std::string_view text, std::size_t& offset);

std::size_t countCharacters(std::string_view text);

/// At most the first `count` characters.
std::string_view firstCharacters(std::string_view text, std::size_t count);

} // namespace engine
