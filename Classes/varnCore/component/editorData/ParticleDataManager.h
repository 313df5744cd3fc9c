#pragma once

#include "varnCore/component/core/SingletonT.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace varnCore {

class InputStream;

/// The editor's table of particle units, which is read and kept. The effects that the game shows are
/// those of ExtendParticleDataManager.
class ParticleDataManager : public SingletonT<ParticleDataManager> {
public:
    struct ParticleUnit {
        std::string name;
        std::array<std::int16_t, 17> numbers{};
    };
    using Group = std::vector<ParticleUnit>;

    void initWithFile(const std::string& path);
    void initWithStream(InputStream& stream);

    const std::vector<Group>& getGroups() const { return groups_; }

private:
    std::vector<Group> groups_;
};

} // namespace varnCore
