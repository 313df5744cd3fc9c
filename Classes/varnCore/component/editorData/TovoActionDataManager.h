#pragma once

#include "engine/actions/Action.h"
#include "varnCore/component/core/SingletonT.h"
#include "varnCore/component/core/ValuePool.h"
#include "varnCore/component/editorData/ControlActionData.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace varnCore {

class InputStream;

/// The numbered control actions by which screens and tutorials move, fade and script their nodes:
///
///     TovoActionDataManager::getInstance()->runActionByNode(dialog, popIn);
///
/// A tree is built the first time it is asked for, and every caller gets a clone of its own.
class TovoActionDataManager : public SingletonT<TovoActionDataManager> {
public:
    using Creator =
        std::function<engine::ActionPtr(const ActionData&, std::vector<engine::ActionPtr> children)>;

    /// Takes the built action, which may be null, and gives the one to run.
    using Wrapper = std::function<engine::ActionPtr(engine::ActionPtr)>;

    static constexpr int kNoTag = -1;

    void initWithFile(const std::string& path);
    void registActionCreaterFunc(int kind, Creator creator);

    bool hasControlAction(int id) const { return hasIndex(controlActions_, id); }

    /// Null for an id outside the table, and for a tree that yields no action.
    engine::ActionPtr getGameActionBy(int id);
    engine::ActionPtr getGameActionBy(GameActionID id);
    engine::ActionPtr createGameActionBy(const ActionData& node) const;

    /// Answers whether there was an initial state. Its offset is added to where the node stands.
    bool setInitDataTo(engine::Node* node, int id) const;

    /// These do nothing, and wrap nothing, for an id outside the table.
    void runActionByNode(engine::Node* node, int id, int tag = kNoTag) {
        runActionByNodeBy(node, id, {}, tag);
    }
    void runActionByNodeBy(engine::Node* node, int id, const Wrapper& wrap, int tag = kNoTag);

    int getIntDataByFindIndex(int index) const { return ints_.get(index); }
    float getFloatDataByFindIndex(int index) const { return floats_.get(index); }
    const std::string& getStringDataByFindIndex(int index) const { return strings_.get(index); }
    engine::Vec2 getVec2DataByFindIndex(int index) const { return points_.get(index); }
    engine::Vec3 getVec3DataByFindIndex(int index) const { return triples_.get(index); }

private:
    ControlActionData readControlAction(InputStream& stream);
    ActionData readNode(InputStream& stream, int depth);
    int readValue(InputStream& stream, SourceActionType::BaseElementType type);

    std::map<int, Creator> creators_;
    std::vector<SourceActionType> sourceTypes_;
    std::vector<ControlActionData> controlActions_;
    ValuePool<int> ints_;
    ValuePool<std::string> strings_;
    ValuePool<float> floats_;
    ValuePool<engine::Vec2> points_;
    ValuePool<engine::Vec3> triples_;
    std::map<int, engine::ActionPtr> prototypes_;
};

} // namespace varnCore
