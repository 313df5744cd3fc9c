#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

/// Decodes the text of a TMX tile layer: "csv", or "base64" that is plain, "zlib" or "gzip".
/// Nothing unless it holds exactly `count` tiles.
std::optional<std::vector<std::uint32_t>> decodeTileCodes(std::string_view text, std::string_view encoding,
                                                          std::string_view compression, std::size_t count);

} // namespace engine
