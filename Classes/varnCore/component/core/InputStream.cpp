/*
 * Decodes integers, decimals, strings and arrays from a file held in memory. Each read goes
 * through take(), which alone moves the cursor forward and hands out either all the bytes asked
 * for or none. A failed read abandons the stream, and decoders that loop over no bytes give zero.
 */
#include "varnCore/component/core/InputStream.h"

#include "engine/Services.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace varnCore {

InputStream::InputStream(const std::string& path)
    : InputStream(engine::files().readBytes(path).value_or(engine::Bytes{}), path) {}

InputStream::InputStream(engine::Bytes bytes, std::string name)
    : path_(std::move(name)), buffer_(std::move(bytes)) {}

bool InputStream::checkLoaded() const {
    if (invalid()) {
        engine::logLine("LoadFile :%s Failed!", path_.c_str());
    }
    return !invalid();
}

std::int32_t InputStream::ReadInt32() {
    std::uint32_t value = 0;
    for (const std::uint8_t byte : take(4)) {
        // Each byte enters at the top and pushes the earlier ones down, so 01 02 00 00 ends as
        // 0x0201, or 513.
        value = (value >> 8) | (std::uint32_t{byte} << 24);
    }
    return static_cast<std::int32_t>(value);
}

float InputStream::ReadJFloat() {
    const int exponent = ReadUInt8();
    const auto digits = static_cast<float>(ReadJInt32());
    // Both parts are read before this test, so the cursor is past the number either way. A larger
    // power of ten would not fit a float.
    if (exponent > std::numeric_limits<float>::max_exponent10) {
        return 0;
    }
    return digits / static_cast<float>(std::pow(10.0, exponent));
}

std::string InputStream::ReadStringUTF8() {
    const auto bytes = take(ReadCount(1));
    return {bytes.begin(), bytes.end()};
}

template <class Byte>
void InputStream::readArray(std::vector<Byte>& out) {
    const auto bytes = take(out.size());
    std::fill(std::copy(bytes.begin(), bytes.end(), out.begin()), out.end(), 0);
}

void InputStream::ReadInt8Array(std::vector<std::int8_t>& out) {
    readArray(out);
}

void InputStream::ReadUInt8Array(std::vector<std::uint8_t>& out) {
    readArray(out);
}

std::size_t InputStream::checkCount(std::int64_t count, std::size_t leastBytesEach) {
    // With 10 bytes left and 4 per item, at most 2 fit, so a count of 3 abandons the file.
    const std::size_t most = getRemaining() / std::max<std::size_t>(leastBytesEach, 1);
    if (count < 0 || static_cast<std::size_t>(count) > most) {
        abandon();
        return 0;
    }
    return static_cast<std::size_t>(count);
}

void InputStream::markDamaged() {
    if (!std::exchange(damaged_, true)) {
        engine::logLine("%s is cut short or damaged near byte %zu", path_.c_str(), cursor_);
    }
}

void InputStream::abandon() {
    // Marking comes first because the log line reports the cursor, which then jumps to the end.
    markDamaged();
    abandoned_ = true;
    cursor_ = buffer_.size();
}

std::span<const std::uint8_t> InputStream::take(std::size_t count) {
    // Comparing with the remainder avoids the overflow that adding a huge count to the cursor
    // could cause.
    if (count > getRemaining()) {
        abandon();
        return {};
    }
    return std::span(buffer_).subspan(std::exchange(cursor_, cursor_ + count), count);
}

std::uint32_t InputStream::readBigEndian(std::size_t width) {
    std::uint32_t value = 0;
    for (const std::uint8_t byte : take(width)) {
        value = (value << 8) | byte;
    }
    return value;
}

} // namespace varnCore
