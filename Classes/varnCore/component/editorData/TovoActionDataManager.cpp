/*
 * Reads trees of action descriptions and turns them into engine actions. A first table tells which
 * value types each kind of node carries; the nodes that follow can be read only with its help.
 * Values go into pools by type, and a node keeps just their indices. To build a tree, the creator
 * registered for each kind receives the node and its finished children, and the result is kept as
 * a prototype from which callers get clones.
 */
#include "varnCore/component/editorData/TovoActionDataManager.h"

#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "varnCore/component/editorData/RecordReading.h"

#include <algorithm>

namespace varnCore {

using namespace engine;

namespace {

// The root has depth 0 and a node at depth 32 is still read, so a tree may have 33 levels.
constexpr int kMaxTreeDepth = 32;

// A control action that runs itself twice over would double the node's actions in every frame.
constexpr int kMaxActionsOnNode = 64;

} // namespace

void TovoActionDataManager::initWithFile(const std::string& path) {
    InputStream stream(path);
    if (!stream.checkLoaded()) {
        return;
    }
    // Prototypes are kept by id, and after a new load an id may stand for another tree.
    prototypes_.clear();
    sourceTypes_ = readList(stream, 4, readSourceType<SourceActionType>);
    controlActions_ = readList(stream, 3, [this](InputStream& from) { return readControlAction(from); });
}

ControlActionData TovoActionDataManager::readControlAction(InputStream& stream) {
    ControlActionData data{.hasInitialState = stream.ReadBool()};
    // These fields are in the stream only when the flag is set; reading them regardless would
    // shift all that follows.
    if (data.hasInitialState) {
        data.offset = readPoint32(stream);
        data.scale = readDecimalPoint(stream);
        const auto [x, y, z] = readInt16s<3>(stream);
        data.rotation = {x, y, z};
        data.color = Color::fromArgb(stream.ReadJUInt32());
    }
    data.hasAction = stream.ReadJInt16() == 1;
    if (data.hasAction) {
        data.action = readNode(stream, 0);
    }
    return data;
}

ActionData TovoActionDataManager::readNode(InputStream& stream, int depth) {
    const int kind = stream.ReadJInt16();
    // A negative kind is an empty node: it has neither values nor children, and nothing more is
    // read for it.
    if (kind < 0) {
        return {};
    }
    const SourceActionType* type = findItem(sourceTypes_, kind);
    if (type == nullptr || depth > kMaxTreeDepth) {
        // Without the type the length of the node's values is unknown, so the start of the next
        // record cannot be found.
        stream.abandon();
        return {};
    }

    // Values beyond those of the type are counted but not stored.
    ActionData node{.kind = kind};
    // The smaller count decides: 2 values for a type of 3 elements give 2 indices, and a negative
    // count gives none.
    const auto count = std::min<std::ptrdiff_t>(stream.ReadJInt16(), std::ssize(type->elementTypes));
    for (std::ptrdiff_t position = 0; position < count; ++position) {
        node.valueIndices.push_back(readValue(stream, itemOrEmpty(type->elementTypes, position)));
    }
    node.children =
        readList(stream, 2, [this, depth](InputStream& from) { return readNode(from, depth + 1); });
    return node;
}

// The index returned means something only together with the type, which selects the pool. Both
// integer widths share ints_, and both kinds of point share points_, so a creator must use the
// getter that fits the element.
int TovoActionDataManager::readValue(InputStream& stream, SourceActionType::BaseElementType type) {
    using enum SourceActionType::BaseElementType;
    switch (type) {
    case Int32: return ints_.add(stream.ReadJInt32());
    case Int16: return ints_.add(stream.ReadJInt16());
    case Decimal: return floats_.add(readHundredths(stream));
    case Point: return points_.add(readPoint32(stream));
    case DecimalPoint: return points_.add(readDecimalPoint(stream));
    case Triple: {
        const Vec2 xy = readPoint32(stream);
        return triples_.add({xy, stream.ReadJInt32()});
    }
    case Text: return strings_.add(stream.ReadStringUTF8());
    }
    // Reached for a type number outside the enum, whose width in the stream is unknown.
    stream.abandon();
    return -1;
}

void TovoActionDataManager::registActionCreaterFunc(int kind, Creator creator) {
    // Registering a kind again replaces its creator, but prototypes already built keep what the
    // old one made.
    creators_[kind] = std::move(creator);
}

ActionPtr TovoActionDataManager::getGameActionBy(int id) {
    if (!hasControlAction(id)) {
        return nullptr;
    }
    ActionPtr& prototype = prototypes_[id];
    // A tree that gave no action is tried again at the next request, so a creator for its root may
    // still be registered later. A prototype that was built without some of its children stays
    // that way.
    if (prototype == nullptr) {
        prototype = createGameActionBy(itemOrEmpty(controlActions_, id).action);
    }
    return prototype != nullptr ? prototype->clone() : nullptr;
}

ActionPtr TovoActionDataManager::getGameActionBy(GameActionID id) {
    if (id.value == -1) {
        // The value is only logged; the lookup below still decides the result.
        logLine("InvalidValue Used");
    }
    return getGameActionBy(id.value);
}

ActionPtr TovoActionDataManager::createGameActionBy(const ActionData& node) const {
    const auto creator = creators_.find(node.kind);
    if (creator == creators_.end()) {
        return nullptr;
    }
    std::vector<ActionPtr> children;
    for (const ActionData& child : node.children) {
        // Children that yield no action are left out, so the creator may get fewer than
        // node.children holds, and positions in the two lists need not agree.
        if (ActionPtr action = createGameActionBy(child)) {
            children.push_back(std::move(action));
        }
    }
    return creator->second(node, std::move(children));
}

bool TovoActionDataManager::setInitDataTo(Node* node, int id) const {
    const ControlActionData& data = itemOrEmpty(controlActions_, id);
    if (node == nullptr || !data.hasInitialState) {
        return false;
    }
    // The offset is added while the other properties are replaced, so applying the same state
    // twice moves the node twice.
    node->setPosition(node->getPosition() + data.offset);
    node->setColor(data.color);
    node->setOpacity(data.color.a);
    node->setScale(data.scale);
    node->setRotation3D(data.rotation);
    return true;
}

void TovoActionDataManager::runActionByNodeBy(Node* node, int id, const Wrapper& wrap, int tag) {
    // Tested before the initial state is applied, so that a refused run leaves the node untouched.
    if (node == nullptr || !hasControlAction(id) || node->getActionCount() >= kMaxActionsOnNode) {
        return;
    }
    setInitDataTo(node, id);
    ActionPtr action = getGameActionBy(id);
    node->runAction(wrap ? wrap(std::move(action)) : std::move(action), std::max(tag, kNoTag));
}

} // namespace varnCore
