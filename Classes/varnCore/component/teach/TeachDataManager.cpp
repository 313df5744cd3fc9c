/*
 * Reads the tutorials from a binary file and answers lookups by tutorial, step and field. The
 * kinds come first in the file, because their lists of field types tell readStep() how to read the
 * bytes of each step. Values go into one pool per stored type, and a step keeps only their
 * indices. The typed getters go back through poolIndex(), which turns whatever is missing into -1.
 */
#include "varnCore/component/teach/TeachDataManager.h"

#include "varnCore/component/editorData/RecordReading.h"

#include <algorithm>

namespace varnCore {

using namespace engine;

namespace {

// A field may take no bytes in the file, so the file's size does not bound the memory of its steps.
constexpr std::size_t kMaxFields = 256;

/// In this file a negative count means none.
template <class Reader>
auto readSome(InputStream& stream, std::size_t leastBytesEach, Reader readItem) {
    const int count = std::max<int>(stream.ReadJInt16(), 0);
    // leastBytesEach is the least an item takes in the file: 2 for a tutorial, which has at least
    // its own count, and 4 for a step, which has a kind and a slot count.
    return readItems(stream, stream.checkCount(count, leastBytesEach), readItem);
}

SourceTeachType readKind(InputStream& stream) {
    SourceTeachType kind{.name = stream.ReadStringUTF8()};
    kind.elementTypes = readSome(stream, 2, [](InputStream& from) {
        return static_cast<SourceTeachType::BaseElementType>(from.ReadJInt16());
    });
    return kind;
}

// For values where zero has a meaning of its own, so that a missing one must look different from a
// stored 0.
template <class T>
T pooledOr(const ValuePool<T>& pool, int index, T fallback) {
    return index >= 0 && index < pool.size() ? pool.get(index) : fallback;
}

} // namespace

// A file that cannot be loaded leaves the present data as it is.
void TeachDataManager::initWithFile(const std::string& path) {
    InputStream stream(path);
    if (!stream.checkLoaded()) {
        return;
    }
    kinds_ = readSome(stream, 4, readKind);
    tutorials_ = readSome(stream, 2, [this](InputStream& tutorial) {
        return readSome(tutorial, 4, [this](InputStream& step) { return readStep(step); });
    });
}

TeachData TeachDataManager::readStep(InputStream& stream) {
    // Initialisers in braces are evaluated from left to right, so the kind is read before the slot
    // count, as the file has them.
    TeachData step{.kind = stream.ReadJInt16(), .slotCount = stream.ReadJInt16()};
    const SourceTeachType* kind = findItem(kinds_, step.kind);
    if (kind == nullptr || kind->elementTypes.size() > kMaxFields) {
        // Without a usable kind the length of this step is unknown, and so is the place where the
        // next one starts. Nothing after it can be read.
        stream.abandon();
        return {};
    }
    // Stops at the shorter of the two lengths: a slot count of 5 with 3 field types reads three
    // values. The slot count itself stays 5.
    for (int slot = 0; slot < step.slotCount && hasIndex(kind->elementTypes, slot); ++slot) {
        step.valueIndices.push_back(readValue(stream, itemOrEmpty(kind->elementTypes, slot)));
    }
    return step;
}

// Adds the value to the pool of its type and returns its index there. A type outside the enum
// reads no bytes and gives index 0.
int TeachDataManager::readValue(InputStream& stream, SourceTeachType::BaseElementType type) {
    using enum SourceTeachType::BaseElementType;
    switch (type) {
    case Int: return ints_.add(stream.ReadJInt32());
    case Text: return strings_.add(stream.ReadStringUTF8());
    case Rectangle: {
        const Vec2 origin = readPoint32(stream);
        const Vec2 size = readPoint32(stream);
        return rects_.add({origin.x, origin.y, size.x, size.y});
    }
    case Decimal: return floats_.add(readHundredths(stream));
    case Hand: {
        const auto [id, action] = readInt16s<2>(stream);
        return animations_.add({id, action});
    }
    case Point: return points_.add(readDecimalPoint(stream));
    // Both share the pool of Int but take 16 bits in the file instead of 32, so the type must be
    // right for the next field to be read from the right place.
    case Choice:
    case Action: return ints_.add(stream.ReadJInt16());
    }
    return 0;
}

int TeachDataManager::getTeachDataCountByIndex(int tutorial) const {
    const auto* steps = findItem(tutorials_, tutorial);
    // An existing tutorial without steps answers 0, which keeps it apart from one that does not
    // exist.
    return steps != nullptr ? static_cast<int>(steps->size()) : -1;
}

int TeachDataManager::getTeachDataSourceTypeByIndex(int tutorial, int step) const {
    return getTeachDataByIndex(tutorial, step).kind;
}

const TeachData& TeachDataManager::getTeachDataByIndex(int tutorial, int step) const {
    // A missing tutorial gives an empty list, and a missing step an empty TeachData, whose kind is
    // -1 and whose slot count is 0. Every field check on it then fails.
    return itemOrEmpty(itemOrEmpty(tutorials_, tutorial), step);
}

bool TeachDataManager::checkIndexVaild(int tutorial, int step, int field) const {
    return field >= 0 && field < getTeachDataByIndex(tutorial, step).slotCount;
}

// Tells two absences apart: a field beyond the slot count gives -1, while a slot that was counted
// but not read gives index 0.
int TeachDataManager::poolIndex(int tutorial, int step, int field) const {
    return checkIndexVaild(tutorial, step, field)
               ? itemOrEmpty(getTeachDataByIndex(tutorial, step).valueIndices, field)
               : -1;
}

int TeachDataManager::getTeachIntDataBy(int tutorial, int step, int field) const {
    return ints_.get(poolIndex(tutorial, step, field));
}

const std::string& TeachDataManager::getTeachStringDataBy(int tutorial, int step, int field) const {
    return strings_.get(poolIndex(tutorial, step, field));
}

float TeachDataManager::getTeachFloatDataBy(int tutorial, int step, int field) const {
    return floats_.get(poolIndex(tutorial, step, field));
}

Rect TeachDataManager::getTeachRectDataBy(int tutorial, int step, int field) const {
    const auto [x, y, width, height] = rects_.get(poolIndex(tutorial, step, field));
    return {x, y, width, height};
}

Vec2 TeachDataManager::getTeachVec2DataBy(int tutorial, int step, int field) const {
    return points_.get(poolIndex(tutorial, step, field));
}

int TeachDataManager::getTeachListDataBy(int tutorial, int step, int field) const {
    return pooledOr(ints_, poolIndex(tutorial, step, field), -1);
}

int TeachDataManager::getTeachActionDataBy(int tutorial, int step, int field) const {
    return getTeachListDataBy(tutorial, step, field);
}

TeachDataManager::Animation TeachDataManager::getTeachAniDataBy(int tutorial, int step, int field) const {
    return pooledOr(animations_, poolIndex(tutorial, step, field), {-1, -1});
}

} // namespace varnCore
