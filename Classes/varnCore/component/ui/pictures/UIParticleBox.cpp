/*
 * Shows a particle effect named by the element's control, either as a particle group or as a
 * simple system from a file. initWith() picks one of the two paths, and each can hold the effect
 * back for a delay. Only the group is remembered in group_, so setVisible() restarts a group but
 * not a simple system.
 */
#include "varnCore/component/ui/pictures/UIParticleBox.h"

#include "engine/Services.h"
#include "engine/actions/Actions.h"
#include "engine/base/Files.h"
#include "engine/widgets/SimpleParticleSystem.h"
#include "varnCore/component/particle/ExtendParticleDataManager.h"
#include "varnCore/component/particle/ParticleGroup.h"
#include "varnCore/component/ui/data/ElementData.h"

namespace varnCore {

using namespace engine;

namespace {

enum class Property { EnterAction, OutAction, Delay, Effect, RemoveWhenFinished };

} // namespace

UIParticleBox::UIParticleBox(const std::string& formName, const std::string& elementName,
                             const UISourceControlData& control) {
    initWith({formName, elementName, control});
}

void UIParticleBox::initWith(const ElementData& data) {
    initLayout(data);
    initActions(data, Property::EnterAction, Property::OutAction);
    const std::string name = data.getString(Property::Effect);
    const float delay = data.getFloat(Property::Delay);
    if (name.empty()) {
        return;
    }
    ExtendParticleDataManager& groups = *ExtendParticleDataManager::getInstance();
    // A group takes precedence over a file of the same name. If neither exists, no group is
    // created and the box stays empty.
    if (!groups.hasParticleGroup(name) && files().exists(name)) {
        addSimpleSystem(name, delay, data.getInt(Property::RemoveWhenFinished) != 0);
    } else if (ParticleGroup* group = groups.createParticleGroupByName(name)) {
        adoptGroup(*group, delay);
    }
}

void UIParticleBox::adoptGroup(ParticleGroup& group, float delay) {
    group_ = &group;
    group.setPosition(0, 0);
    addChild(&group);
    if (delay > 0) {
        // The group itself is hidden, not the box, so showing the box during the delay resets the
        // group but does not reveal it early.
        group.setVisible(false);
        runAction(act::after(delay, [this] {
            if (group_ != nullptr) {
                group_->setVisible(true);
                // Starts the effect from its beginning, as it may have advanced while hidden.
                group_->reset();
            }
        }));
    }
}

void UIParticleBox::addSimpleSystem(const std::string& file, float delay, bool removeWhenFinished) {
    auto* system = engine::create<SimpleParticleSystem>(file);
    system->setAutoRemoveOnFinish(removeWhenFinished);
    addChild(system);
    if (delay > 0) {
        system->pauseEmissions();
        // The system runs this action itself, so the plain pointer it captures is its own; the
        // group's action runs on the box and has to check group_.
        system->runAction(act::after(delay, [system] {
            system->resumeEmissions();
            system->resetSystem();
        }));
    }
}

void UIParticleBox::setVisible(bool visible) {
    UIBase::setVisible(visible);
    if (visible && group_ != nullptr) {
        group_->reset();
    }
}

} // namespace varnCore
