#pragma once

#include "engine/base/Geometry.h"
#include "varnCore/component/core/Tables.h"

#include <map>
#include <tuple>
#include <vector>

namespace varnCore {

/// Keeps each distinct value of a data file once; records hold the indices.
///
///     record.name = strings.add(stream.ReadStringUTF8());
///     label->setString(strings.get(record.name));
template <class T>
class ValuePool {
public:
    /// The index of an equal value added before, or else the next one.
    int add(const T& value) {
        const auto [entry, isNew] = indices_.try_emplace(value, size());
        if (isNew) {
            values_.push_back(value);
        }
        return entry->second;
    }

    /// Zero, or the empty string, for an index outside the pool.
    const T& get(int index) const { return itemOrEmpty(values_, index); }

    int size() const { return static_cast<int>(values_.size()); }

private:
    struct Before {
        bool operator()(const T& a, const T& b) const { return keyOf(a) < keyOf(b); }
        static auto keyOf(const engine::Vec2& value) { return std::tie(value.x, value.y); }
        static auto keyOf(const engine::Vec3& value) { return std::tie(value.x, value.y, value.z); }
        template <class Plain>
        static const Plain& keyOf(const Plain& value) {
            return value;
        }
    };

    std::vector<T> values_;
    std::map<T, int, Before> indices_;
};

} // namespace varnCore
