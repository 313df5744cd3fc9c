#pragma once

#include <cstddef>
#include <iterator>

/// Look-ups by an index or key that comes from a data file, and so may be anything.
namespace varnCore {

template <class Table>
bool hasIndex(const Table& table, std::ptrdiff_t index) {
    return index >= 0 && index < std::ssize(table);
}

/// Null for an index outside the table.
template <class Table>
auto* findItem(Table& table, std::ptrdiff_t index) {
    return hasIndex(table, index) ? &table[static_cast<std::size_t>(index)] : nullptr;
}

/// An empty item for an index outside the table.
template <class Table>
const typename Table::value_type& itemOrEmpty(const Table& table, std::ptrdiff_t index) {
    static const typename Table::value_type kEmpty{};
    return hasIndex(table, index) ? table[static_cast<std::size_t>(index)] : kEmpty;
}

template <class Map, class Key>
typename Map::mapped_type valueOr(const Map& map, const Key& key, typename Map::mapped_type fallback) {
    const auto entry = map.find(key);
    return entry != map.end() ? entry->second : fallback;
}

} // namespace varnCore
