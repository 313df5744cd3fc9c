/*
 * Turns the text of a tile layer into 32-bit codes, one for each tile. CSV is parsed straight from
 * the text; base64 becomes bytes, which are unpacked if compressed and then joined in fours into
 * codes. A helper that fails returns nothing or an empty list, and the closing count check turns a
 * wrong number of codes into nothing.
 */
#include "engine/tilemap/TileCodes.h"

#include "engine/base/Files.h"

#include <zlib.h>

#include <charconv>

namespace engine {
namespace {

using Codes = std::vector<std::uint32_t>;

constexpr std::size_t kBytesPerCode = sizeof(std::uint32_t);

// Runs of separators count as one, so line ends and a trailing comma do no harm. A sign, a letter
// or a number too large for 32 bits fails the whole text.
std::optional<Codes> readCsv(std::string_view text) {
    constexpr std::string_view kSeparators = ", \t\r\n";
    Codes codes;
    for (auto start = text.find_first_not_of(kSeparators); start != std::string_view::npos;) {
        const auto [end, error] =
            std::from_chars(&text[start], text.data() + text.size(), codes.emplace_back());
        if (error != std::errc{}) {
            return std::nullopt;
        }
        start = text.find_first_not_of(kSeparators, end - text.data());
    }
    return codes;
}

/// Skips white space, padding and whatever else is no digit.
Bytes decodeBase64(std::string_view text) {
    constexpr std::string_view kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    constexpr int kBitsPerDigit = 6;
    Bytes bytes;
    std::uint32_t bits = 0;
    int bitCount = 0;
    for (const char character : text) {
        if (const std::size_t digit = kDigits.find(character); digit != std::string_view::npos) {
            bits = bits << kBitsPerDigit | static_cast<std::uint32_t>(digit);
            bitCount += kBitsPerDigit;
        }
        // "AQ" gives the bits 000000 010000: byte 1 goes out and 4 bits wait. Bits already sent
        // linger above bitCount, and the cast drops them.
        if (bitCount >= 8) {
            bitCount -= 8;
            bytes.push_back(static_cast<std::uint8_t>(bits >> bitCount));
        }
    }
    return bytes;
}

/// Empty unless the stream unpacks to exactly `size` bytes.
Bytes unpack(Bytes packed, std::size_t size) {
    // The added 32 makes zlib tell a zlib header from a gzip one by itself.
    constexpr int kZlibOrGzip = MAX_WBITS + 32;
    Bytes bytes(size);
    z_stream stream{};
    stream.next_in = packed.data();
    stream.avail_in = static_cast<uInt>(packed.size());
    stream.next_out = bytes.data();
    stream.avail_out = static_cast<uInt>(bytes.size());
    if (inflateInit2(&stream, kZlibOrGzip) != Z_OK) {
        return {};
    }
    // One call must both reach the stream's end and fill the buffer, so longer and shorter streams
    // fail alike.
    const bool isWhole = inflate(&stream, Z_FINISH) == Z_STREAM_END && stream.avail_out == 0;
    inflateEnd(&stream);
    return isWhole ? bytes : Bytes{};
}

// Bytes 1, 2, 0, 0 give 1 + 2 * 256 = 513 whatever the machine's byte order. Up to three left-over
// bytes are dropped.
Codes readLittleEndian(const Bytes& bytes) {
    Codes codes(bytes.size() / kBytesPerCode);
    for (std::size_t i = 0; i < codes.size() * kBytesPerCode; ++i) {
        codes[i / kBytesPerCode] |= static_cast<std::uint32_t>(bytes[i]) << (i % kBytesPerCode * 8);
    }
    return codes;
}

} // namespace

std::optional<Codes> decodeTileCodes(std::string_view text, std::string_view encoding,
                                     std::string_view compression, std::size_t count) {
    std::optional<Codes> codes;
    if (encoding == "csv") {
        codes = readCsv(text);
    } else if (encoding == "base64" && compression.empty()) {
        codes = readLittleEndian(decodeBase64(text));
    } else if (encoding == "base64" && (compression == "zlib" || compression == "gzip")) {
        codes = readLittleEndian(unpack(decodeBase64(text), count * kBytesPerCode));
    }
    return codes && codes->size() == count ? codes : std::nullopt;
}

} // namespace engine
