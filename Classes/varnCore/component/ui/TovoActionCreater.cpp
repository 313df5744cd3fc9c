/*
 * Turns action nodes from the editor data into runnable actions. init() registers one function per
 * entry of kCreators, and an entry's place in that table is the kind number it is registered
 * under. For a request, a Source wraps the node and its finished child actions, and the creator
 * reads the values it wants by position. Up to kind 42 the entries build motions, curves and
 * groupings; later ones mostly build calls that act on screens, sounds or the node when the action
 * reaches them.
 */
#include "varnCore/component/ui/TovoActionCreater.h"

#include "engine/actions/Actions.h"
#include "varnCore/component/core/SoundManager.h"
#include "varnCore/component/editorData/TovoActionDataManager.h"
#include "varnCore/component/ui/UIManager.h"

namespace varnCore {

using namespace engine;

namespace {

// A form whose enter action pops the form up again would otherwise pile up without end.
constexpr std::size_t kMaxScriptedPopUps = 32;

TovoActionDataManager& actions() {
    return *TovoActionDataManager::getInstance();
}

UIManager& screens() {
    return *UIManager::getInstance();
}

/// An action node's values by position, and its children. A value that is not there reads as zero.
struct Source {
    // The Source lives for one creator call, so an action that runs later has to copy its values
    // out.
    const ActionData& node;
    std::vector<ActionPtr> children;

    // Values are read in two steps: the position gives an index, and the index picks the entry in
    // the table of the wanted type. With value indices {7, 2}, number(1) reads entry 2 of the
    // integers, while number(2) passes -1.
    int index(int position) const {
        return hasIndex(node.valueIndices, position) ? itemOrEmpty(node.valueIndices, position) : -1;
    }
    int number(int position) const { return actions().getIntDataByFindIndex(index(position)); }
    float decimal(int position) const { return actions().getFloatDataByFindIndex(index(position)); }
    Vec2 point(int position) const { return actions().getVec2DataByFindIndex(index(position)); }
    Vec3 angles(int position) const { return actions().getVec3DataByFindIndex(index(position)); }
    std::string text(int position) const { return actions().getStringDataByFindIndex(index(position)); }

    float duration() const { return decimal(0); }
    Vec2 decimals(int position) const { return {decimal(position), decimal(position + 1)}; }
    std::uint8_t channel(int position) const { return toChannel(static_cast<float>(number(position))); }
    // Moves the first child out, so a creator can take it once. Without children it gives null,
    // and further children are dropped.
    ActionPtr child() { return children.empty() ? nullptr : std::move(children.front()); }

    /// Of ten places for points, those with a coordinate of -1 are unused.
    std::vector<Vec2> path(int first) const {
        // Reading also stops where the node's values end: from position 2 with five values, places
        // 2 to 4 are looked at.
        constexpr int kPlaces = 10;
        std::vector<Vec2> points;
        for (int position = first; position < first + kPlaces && hasIndex(node.valueIndices, position);
             ++position) {
            if (const Vec2 next = point(position); next.x != -1 && next.y != -1) {
                points.push_back(next);
            }
        }
        return points;
    }
};

ActionPtr orbit(Source& from) {
    // The values come in pairs: 1, 3 and 5 form the first group and 2, 4 and 6 the second.
    return act::orbitCamera(from.duration(), {from.decimal(1), from.decimal(3), from.decimal(5)},
                            {from.decimal(2), from.decimal(4), from.decimal(6)});
}

// The curve is a template argument, so each instance has the plain signature that kCreators
// stores.
template <EaseFunction Curve>
ActionPtr eased(Source& from) {
    return act::ease(Curve, from.child());
}

/// A call that is given the node's first value.
template <void (*Call)(Node&, int)>
ActionPtr withNumber(Source& from) {
    return act::callWithNode([value = from.number(0)](Node& node) { Call(node, value); });
}

template <void (*Call)(Node&, const std::string&)>
ActionPtr withText(Source& from) {
    return act::callWithNode([value = from.text(0)](Node& node) { Call(node, value); });
}

void runControlAction(Node& node, int id) {
    // The id is looked up when the call runs and not when the action is built, so an action may
    // name its own id without endless building.
    actions().runActionByNode(&node, id);
}

void setUserTouch(Node& node, int value) {
    // Values other than 0 and 1, and nodes that are not UI elements, leave the touch setting as it
    // is.
    if (auto* element = dynamic_cast<UIBase*>(&node); element != nullptr && (value == 0 || value == 1)) {
        element->setEnableUserTouch(value == 1);
    }
}

void setZOrder(Node& node, int z) {
    node.setLocalZOrder(z);
}

void closeForm(Node& /*node*/, const std::string& name) {
    // The root, not its first child: that is the whole form only when a screen class has built it.
    UIBase* form = screens().getFormRootByName(name);
    // The lookup above has to come first, since it goes by the name that is dropped here.
    screens().removeExistFormFromMapByName(name);
    if (form != nullptr) {
        form->removeFromParent();
    }
}

void showForm(Node& /*node*/, const std::string& name) {
    screens().runWithFormByName(name);
}

void popUp(Node& /*node*/, const std::string& name) {
    // With 31 popups open one more is let in; from 32 on the request is dropped without notice.
    if (screens().getPopUpForms().size() < kMaxScriptedPopUps) {
        screens().popUpFormByName(name);
    }
}

void removePopUp(Node& /*node*/, const std::string& name) {
    screens().removePopUpFormByName(name);
}

// Starts the popup's out action, where the remove kinds take the popup away through UIManager. A
// null popup is skipped.
void runOutActionOf(UIBase* popup) {
    if (popup != nullptr) {
        popup->runOutAction();
    }
}

void dismissPopUp(Node& /*node*/, const std::string& name) {
    runOutActionOf(screens().getPopUpFormByName(name));
}

void removeOwnPopUp(Node& node) {
    // The node's own form name picks the popup, whichever one is on top. A node that is not a UI
    // element has no such name and falls back to the call without one.
    if (const auto* element = dynamic_cast<UIBase*>(&node)) {
        screens().removePopUpFormByName(element->getFormName());
    } else {
        screens().removePopUpForm();
    }
}

void dismissOwnPopUp(Node& node) {
    const auto* element = dynamic_cast<UIBase*>(&node);
    // The same choice as in removeOwnPopUp(), with the top popup as the fallback.
    runOutActionOf(element != nullptr ? screens().getPopUpFormByName(element->getFormName())
                                      : screens().getTopPopUpForm());
}

void playSound(Node& node, const std::string& file) {
    // Visibility is tested when the action gets here, so a node hidden earlier in a sequence stays
    // silent.
    if (node.isVisible()) {
        SoundManager::getInstance()->playSound(file);
    }
}

void playMusic(Node& node, const std::string& file) {
    // A hidden node changes nothing, so it does not stop the music either.
    if (!node.isVisible()) {
        return;
    }
    if (file.empty()) {
        SoundManager::getInstance()->setMusicStop();
    } else {
        SoundManager::getInstance()->playMusic(file);
    }
}

UIBase* findForm(int where, const std::string& name) {
    constexpr int kMainLayer = 0;
    constexpr int kPopUps = 1;
    // A `where` other than 0 and 1 gives null, and runOnElement() then does nothing.
    if (where == kPopUps) {
        return screens().getPopUpFormByName(name);
    }
    return where == kMainLayer ? screens().getFormRootByName(name) : nullptr;
}

ActionPtr runOnElement(Source& from) {
    // The form is looked up at run time, so the action can be built before that form is open.
    return act::call(
        [where = from.number(0), formName = from.text(1), name = from.text(2), id = from.number(3)] {
            if (UIBase* form = findForm(where, formName)) {
                actions().runActionByNode(form->findChildByName(form->getFormName(), name), id);
            }
        });
}

// A kind's number is its place here.
// clang-format off
constexpr ActionPtr (*kCreators[])(Source&) = {
    /*  0 */ [](Source& s) { return act::sequence(std::move(s.children)); },
    /*  1 */ [](Source& s) { return act::spawn(std::move(s.children)); },
    /*  2 */ [](Source& s) { return act::repeatForever(s.child()); },
    /*  3 */ [](Source& s) { return act::repeat(s.child(), s.number(0)); },
    /*  4 */ [](Source& s) { return act::moveTo(s.duration(), s.point(1)); },
    /*  5 */ [](Source& s) { return act::moveBy(s.duration(), s.point(1)); },
    /*  6 */ [](Source& s) { return act::scaleTo(s.duration(), s.decimals(1)); },
    /*  7 */ [](Source& s) { return act::scaleBy(s.duration(), s.decimals(1)); },
    /*  8 */ [](Source& s) { return act::rotateTo(s.duration(), s.angles(1)); },
    /*  9 */ [](Source& s) { return act::rotateBy(s.duration(), s.angles(1)); },
    /* 10 */ [](Source& s) { return act::skewTo(s.duration(), s.decimals(1)); },
    /* 11 */ [](Source& s) { return act::skewBy(s.duration(), s.decimals(1)); },
    /* 12 */ [](Source& s) { return act::jumpTo(s.duration(), s.point(1), s.decimal(2), s.number(3)); },
    /* 13 */ [](Source& s) { return act::jumpBy(s.duration(), s.point(1), s.decimal(2), s.number(3)); },
    /* 14 */ [](Source& s) { return act::bezierTo(s.duration(), s.point(1), s.point(2), s.point(3)); },
    /* 15 */ [](Source& s) { return act::bezierBy(s.duration(), s.point(1), s.point(2), s.point(3)); },
    /* 16 */ [](Source& s) { return act::fadeIn(s.duration()); },
    /* 17 */ [](Source& s) { return act::fadeOut(s.duration()); },
    /* 18 */ [](Source& s) { return act::fadeTo(s.duration(), s.channel(1)); },
    /* 19 */ [](Source& s) { return act::tintTo(s.duration(), {s.channel(1), s.channel(2), s.channel(3)}); },
    /* 20 */ [](Source& s) { return act::tintBy(s.duration(), s.number(1), s.number(2), s.number(3)); },
    /* 21 */ [](Source& s) { return act::blink(s.duration(), s.number(1)); },
    /* 22 */ [](Source& s) { return act::delay(s.duration()); },
    /* 23 */ orbit,
    /* 24 */ [](Source& s) { return act::splineTo(s.duration(), s.path(2), s.decimal(1)); },
    /* 25 */ [](Source& s) { return act::splineBy(s.duration(), s.path(2), s.decimal(1)); },
    /* 26 */ [](Source& s) { return act::splineTo(s.duration(), s.path(1)); },
    /* 27 */ [](Source& s) { return act::splineBy(s.duration(), s.path(1)); },
    /* 28 */ eased<easing::bounceIn>, eased<easing::bounceOut>, eased<easing::bounceInOut>,
    /* 31 */ eased<easing::backIn>, eased<easing::backOut>, eased<easing::backInOut>,
    /* 34 */ eased<easing::elasticIn>, eased<easing::elasticOut>, eased<easing::elasticInOut>,
    /* 37 */ eased<easing::exponentialIn>, eased<easing::exponentialOut>, eased<easing::exponentialInOut>,
    /* 40 */ eased<easing::sineIn>, eased<easing::sineOut>, eased<easing::sineInOut>,
    /* 43 */ [](Source&) { return act::call({}); },
    /* 44 */ withNumber<runControlAction>,
    /* 45 */ withText<closeForm>,
    /* 46 */ withText<showForm>,
    /* 47 */ [](Source&) { return act::callWithNode(removeOwnPopUp); },
    /* 48 */ [](Source&) { return act::callWithNode(dismissOwnPopUp); },
    /* 49 */ withText<popUp>,
    /* 50 */ [](Source&) { return act::hide(); },
    /* 51 */ [](Source&) { return act::show(); },
    /* 52 */ withText<playSound>,
    /* 53 */ [](Source&) { return act::removeSelf(); },
    /* 54 */ withText<removePopUp>,
    /* 55 */ withText<dismissPopUp>,
    /* 56 */ withText<playMusic>,
    /* 57 */ withNumber<setUserTouch>,
    /* 58 */ runOnElement,
    /* 59 */ withNumber<setZOrder>,
};
// clang-format on

} // namespace

void TovoActionCreater::init() {
    int kind = 0;
    for (const auto create : kCreators) {
        // The kind comes from the loop order, so a new entry belongs at the end: one put in at
        // place 5 would shift every later kind by one.
        actions().registActionCreaterFunc(kind++,
                                          [create](const ActionData& node, std::vector<ActionPtr> children) {
                                              Source source{node, std::move(children)};
                                              return create(source);
                                          });
    }
}

} // namespace varnCore
