/*
 * Reads the editor's scene table in one pass and answers lookups from it. The stream holds a
 * header, the classes, rows of file names and the images, and each reader starts where the one
 * before it stopped, so the order of the calls in initWithStream is the format itself. A class is
 * numbered by its position in the list, and a map built beside the list leads from the name back
 * to that number.
 */
#include "varnCore/component/editorData/SceneCommonDataManager.h"

#include "varnCore/component/core/GlobleConfig.h"
#include "varnCore/component/core/InputStream.h"
#include "varnCore/component/core/Tables.h"
#include "varnCore/component/editorData/RecordReading.h"

namespace varnCore {
namespace {

using ActorClass = SceneCommonDataManager::ActorClass;

ActorClass readClass(InputStream& stream) {
    // Braced initialisers are evaluated from left to right, so the order of these fields is the
    // order of reading.
    return {.flag = stream.ReadBool(),
            .resourceType = SceneCommonDataManager::ActorResType{stream.ReadInt8()},
            .reserved = {stream.ReadInt8(), stream.ReadInt8()},
            .name = stream.ReadStringUTF8()};
}

} // namespace

void SceneCommonDataManager::initWithFile(const std::string& path) {
    InputStream stream(path);
    // With an invalid stream nothing is cleared, and the tables of an earlier load stay as they
    // were.
    if (!stream.invalid()) {
        initWithStream(stream);
    }
}

void SceneCommonDataManager::initWithStream(InputStream& stream) {
    header_ = readInt16s<4>(stream);
    readClasses(stream);
    readFileLists(stream);
    readImages(stream);
}

void SceneCommonDataManager::readClasses(InputStream& stream) {
    classes_ = readList(stream, 6, readClass);
    classIndices_.clear();
    flaggedClasses_.clear();
    int index = 0;
    for (const ActorClass& actorClass : classes_) {
        // When a name occurs twice the later class wins: for "a", "b", "a" the name "a" gives 2,
        // though 0 and 2 both lead to "a".
        classIndices_[actorClass.name] = index;
        if (actorClass.flag) {
            flaggedClasses_.push_back(index);
        }
        // Counts unflagged classes too, since the flagged list holds positions in classes_: flags
        // false, true, true give 1 and 2.
        ++index;
    }
}

void SceneCommonDataManager::readFileLists(InputStream& stream) {
    fileLists_ = {};
    for (auto rows = stream.ReadCount(8); rows > 0; --rows) {
        // The names are stored by rows, one for each list, so equal positions in the four lists
        // belong to the same row.
        for (auto& list : fileLists_) {
            list.push_back(stream.ReadStringUTF8());
        }
    }
}

void SceneCommonDataManager::readImages(InputStream& stream) {
    additiveImages_.clear();
    for (auto images = stream.ReadCount(3); images > 0; --images) {
        const std::string name = stream.ReadStringUTF8();
        if (stream.ReadBool()) {
            // The key is the whole path, because isImageNeedBlendAdditive compares whole paths
            // without converting them.
            additiveImages_.insert(GlobleConfig::getAnimationImagePath(name));
        }
    }
}

const std::string& SceneCommonDataManager::getAniFileNameByClassID(int classIndex) const {
    // Static, because the method returns a reference that must outlive the call.
    static const std::string kUnknown = "__cantFind__";
    const ActorClass* actorClass = findItem(classes_, classIndex);
    return actorClass != nullptr ? actorClass->name : kUnknown;
}

int SceneCommonDataManager::getClassIDByName(const std::string& name) const {
    return valueOr(classIndices_, name, kNoClass);
}

bool SceneCommonDataManager::isImageNeedBlendAdditive(const std::string& imagePath) const {
    return additiveImages_.contains(imagePath);
}

} // namespace varnCore
