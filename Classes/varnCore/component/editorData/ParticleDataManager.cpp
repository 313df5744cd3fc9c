#include "varnCore/component/editorData/ParticleDataManager.h"

#include "varnCore/component/editorData/RecordReading.h"

namespace varnCore {
namespace {

constexpr std::size_t kReservedEntryBytes = 6;
constexpr std::size_t kLeastUnitBytes = 36;

// The name stands between the first number and the rest.
ParticleDataManager::ParticleUnit readUnit(InputStream& stream) {
    ParticleDataManager::ParticleUnit unit;
    unit.numbers[0] = stream.ReadJInt16();
    unit.name = stream.ReadStringUTF8();
    for (std::int16_t& number : std::span(unit.numbers).subspan(1)) {
        number = stream.ReadJInt16();
    }
    return unit;
}

ParticleDataManager::Group readGroup(InputStream& stream) {
    return readList(stream, kLeastUnitBytes, readUnit);
}

} // namespace

void ParticleDataManager::initWithFile(const std::string& path) {
    InputStream stream(path);
    if (!stream.invalid()) {
        initWithStream(stream);
    }
}

void ParticleDataManager::initWithStream(InputStream& stream) {
    for (auto lists = stream.ReadCount(2); lists > 0; --lists) {
        skipList(stream, kReservedEntryBytes);
    }
    groups_ = readList(stream, 2, readGroup);
}

} // namespace varnCore
