#pragma once

#include "engine/base/Geometry.h"
#include "varnCore/component/core/InputStream.h"

#include <array>
#include <functional>
#include <vector>

/// The shapes that recur in the editor's files.
namespace varnCore {

/// `count` items, each read by `readItem(stream)`. Stops where the file is abandoned, and keeps
/// only the items that were read whole.
template <class Reader>
auto readItems(InputStream& stream, std::size_t count, Reader&& readItem) {
    std::vector<std::invoke_result_t<Reader, InputStream&>> items;
    items.reserve(count);
    while (items.size() < count) {
        auto item = std::invoke(readItem, stream);
        if (stream.isAbandoned()) {
            break;
        }
        items.push_back(std::move(item));
    }
    return items;
}

/// A 16-bit count, then that many items of at least `leastBytesEach` bytes.
template <class Reader>
auto readList(InputStream& stream, std::size_t leastBytesEach, Reader&& readItem) {
    return readItems(stream, stream.ReadCount(leastBytesEach), std::forward<Reader>(readItem));
}

/// Passes over a 16-bit count and that many items of a fixed size.
inline void skipList(InputStream& stream, std::size_t bytesEach) {
    stream.skip(stream.ReadCount(bytesEach) * bytesEach);
}

/// The element types from 0 to `last`, which are those that have a value in the file. Records are read
/// by these alone, so that no work is done for elements that take no bytes.
template <class Type>
std::vector<Type> typesUpTo(std::vector<Type> types, Type last) {
    std::erase_if(types, [last](Type type) { return type < Type{} || type > last; });
    return types;
}

template <std::size_t Count>
std::array<std::int16_t, Count> readInt16s(InputStream& stream) {
    std::array<std::int16_t, Count> values{};
    for (std::int16_t& value : values) {
        value = stream.ReadJInt16();
    }
    return values;
}

/// A decimal, stored as one hundred times its value.
inline float readHundredths(InputStream& stream) {
    return static_cast<float>(stream.ReadJInt32()) / 100;
}

/// Two 32-bit numbers: x, y.
inline engine::Vec2 readPoint32(InputStream& stream) {
    const int x = stream.ReadJInt32();
    return {x, stream.ReadJInt32()};
}

/// Two decimals: x, y.
inline engine::Vec2 readDecimalPoint(InputStream& stream) {
    return readPoint32(stream) / 100.0F;
}

/// A name and the 16-bit codes of the values that a record of that type holds.
template <class SourceType>
SourceType readSourceType(InputStream& stream) {
    SourceType type{.name = stream.ReadStringUTF8()};
    type.elementTypes = readList(stream, 2, [](InputStream& from) {
        return static_cast<typename SourceType::BaseElementType>(from.ReadJInt16());
    });
    return type;
}

/// Two 16-bit numbers: x, y.
inline engine::Vec2 readPoint16(InputStream& stream) {
    const auto [x, y] = readInt16s<2>(stream);
    return {x, y};
}

/// Four 16-bit numbers: x, y, width, height.
inline engine::Rect readRect16(InputStream& stream) {
    const engine::Vec2 origin = readPoint16(stream);
    const engine::Vec2 size = readPoint16(stream);
    return {origin.x, origin.y, size.x, size.y};
}

/// Four 16-bit numbers: two opposite corners.
inline engine::Rect readCorners16(InputStream& stream) {
    const engine::Vec2 first = readPoint16(stream);
    const engine::Vec2 second = readPoint16(stream);
    return {first.x, first.y, second.x - first.x, second.y - first.y};
}

} // namespace varnCore
