#pragma once

#include "engine/base/Files.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace varnCore {

/// Reads a binary data file front to back. The readers with a J are big-endian.
///
///     InputStream stream(path);
///     if (!stream.checkLoaded()) { return; }
///     names.resize(stream.ReadCount(2));
///     for (auto& name : names) { name = stream.ReadStringUTF8(); }
///
/// No file can make it misbehave: a read past the end, or a count that the rest of the file cannot hold,
/// logs the path once and marks the stream, and every read from there on gives zeros.
class InputStream {
public:
    explicit InputStream(const std::string& path);

    /// Over bytes already in memory; `name` stands for the path in the log.
    InputStream(engine::Bytes bytes, std::string name);

    InputStream(const InputStream&) = delete;
    InputStream& operator=(const InputStream&) = delete;
    virtual ~InputStream() = default;

    virtual bool isFileExist(const std::string& /*path*/) { return true; }

    /// Whether the file was missing, unreadable or empty.
    bool invalid() const { return buffer_.empty(); }

    /// False for an invalid stream, after logging that the file failed to load.
    bool checkLoaded() const;

    std::int8_t ReadInt8() { return static_cast<std::int8_t>(ReadUInt8()); }
    std::uint8_t ReadUInt8() { return static_cast<std::uint8_t>(readBigEndian(1)); }
    std::int16_t ReadJInt16() { return static_cast<std::int16_t>(ReadJUInt16()); }
    std::uint16_t ReadJUInt16() { return static_cast<std::uint16_t>(readBigEndian(2)); }
    std::int32_t ReadJInt32() { return static_cast<std::int32_t>(ReadJUInt32()); }
    std::uint32_t ReadJUInt32() { return readBigEndian(4); }

    /// Little-endian.
    std::int32_t ReadInt32();

    /// True only for the byte 1.
    bool ReadBool() { return ReadUInt8() == 1; }

    /// A byte e and a 32-bit integer v, standing for v / 10^e.
    float ReadJFloat();

    /// A 16-bit byte count and that many bytes.
    std::string ReadStringUTF8();

    /// These fill a vector that the caller has sized.
    void ReadInt8Array(std::vector<std::int8_t>& out);
    void ReadUInt8Array(std::vector<std::uint8_t>& out);

    /// A signed 16-bit count, passed through checkCount().
    std::size_t ReadCount(std::size_t leastBytesEach) { return checkCount(ReadJInt16(), leastBytesEach); }

    /// `count` when the rest of the file can hold that many items of at least `leastBytesEach` bytes.
    /// Otherwise, and for a negative count, abandons the file and answers 0.
    std::size_t checkCount(std::int64_t count, std::size_t leastBytesEach);

    void skip(std::size_t bytes) { take(bytes); }
    std::size_t getRemaining() const { return buffer_.size() - cursor_; }

    /// For a reader that finds the file inconsistent but can go on: marks the stream and logs, once.
    void markDamaged();

    /// For a reader that cannot go on: the same, and the rest of the file reads as zeros.
    void abandon();

    bool isDamaged() const { return damaged_; }
    bool isAbandoned() const { return abandoned_; }

private:
    /// The next bytes; none when the file ends before them.
    std::span<const std::uint8_t> take(std::size_t count);
    std::uint32_t readBigEndian(std::size_t width);
    template <class Byte>
    void readArray(std::vector<Byte>& out);

    std::string path_;
    engine::Bytes buffer_;
    std::size_t cursor_ = 0;
    bool damaged_ = false;
    bool abandoned_ = false;
};

} // namespace varnCore
