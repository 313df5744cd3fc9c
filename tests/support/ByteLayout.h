/*
 * Appends numbers and strings to one growing byte vector. Each call answers the same object, so
 * fields land in the order of the chained calls.
 */
#pragma once

#include "engine/base/Files.h"

#include <cstdint>
#include <string_view>

namespace support {

/// Lays out a big-endian data file by hand, field by field:
///
///     writeFile("Scene/music.bin", ByteLayout().i16(2).text("a.mp3").text("b.mp3").bytes);
struct ByteLayout {
    // Takes at least one value, as an empty fold has nothing to return.
    template <class... Values>
    ByteLayout& i8(Values... values) {
        return (put(values, 1), ...);
    }
    template <class... Values>
    ByteLayout& i16(Values... values) {
        return (put(values, 2), ...);
    }
    template <class... Values>
    ByteLayout& i32(Values... values) {
        return (put(values, 4), ...);
    }
    // The length counts bytes and must fit 16 bits; no closing zero follows: "ab" becomes 00 02 61
    // 62.
    ByteLayout& text(std::string_view value) {
        i16(value.size());
        bytes.insert(bytes.end(), value.begin(), value.end());
        return *this;
    }

    engine::Bytes bytes;

private:
    template <class Value>
    ByteLayout& put(Value value, int width) {
        // Negative values come out in two's complement: -2 in two bytes is FF FE.
        for (int byte = width - 1; byte >= 0; --byte) {
            bytes.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) >> (8 * byte)));
        }
        return *this;
    }
};

} // namespace support
