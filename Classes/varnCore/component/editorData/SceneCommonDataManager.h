#pragma once

#include "varnCore/component/core/SingletonT.h"

#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace varnCore {

class InputStream;

/// The editor's scene.config: the actor classes, whose numbers stand for animation names in the other
/// data files, and the images that are drawn additively.
class SceneCommonDataManager : public SingletonT<SceneCommonDataManager> {
public:
    static constexpr int kNoClass = -1;

    /// The editor's number for the kind of resource; the game does not interpret it.
    enum class ActorResType : std::int8_t {};

    struct ActorClass {
        bool flag = false;
        ActorResType resourceType{};
        std::array<std::int8_t, 2> reserved{};
        std::string name;
    };
    using FileLists = std::array<std::vector<std::string>, 4>;

    void initWithFile(const std::string& path);
    void initWithStream(InputStream& stream);

    /// "__cantFind__" for an index outside the table.
    const std::string& getAniFileNameByClassID(int classIndex) const;

    /// kNoClass for a name that is not in the table.
    int getClassIDByName(const std::string& name) const;

    /// Takes the image's whole path, as in "vfs/glow.png".
    bool isImageNeedBlendAdditive(const std::string& imagePath) const;

    const std::array<std::int16_t, 4>& getHeader() const { return header_; }
    const std::vector<ActorClass>& getClasses() const { return classes_; }
    const FileLists& getFileLists() const { return fileLists_; }

    /// The class index of each flagged class, in order.
    const std::vector<int>& getFlaggedClasses() const { return flaggedClasses_; }

private:
    void readClasses(InputStream& stream);
    void readFileLists(InputStream& stream);
    void readImages(InputStream& stream);

    std::array<std::int16_t, 4> header_{};
    std::vector<ActorClass> classes_;
    std::unordered_map<std::string, int> classIndices_;
    std::vector<int> flaggedClasses_;
    FileLists fileLists_;
    std::unordered_set<std::string> additiveImages_;
};

} // namespace varnCore
