#pragma once

#include "engine/input/Touch.h"
#include "varnCore/component/teach/TeachDataManager.h"

#include <functional>

namespace varnCore {

class UITeachLayerBase;

/// The step that a kind's callback is called for: its overlay, and its fields by number.
struct TeachStep {
    UITeachLayerBase& overlay;
    int tutorial;
    int index;

    int number(int field) const { return data().getTeachIntDataBy(tutorial, index, field); }
    float decimal(int field) const { return data().getTeachFloatDataBy(tutorial, index, field); }
    const std::string& text(int field) const { return data().getTeachStringDataBy(tutorial, index, field); }
    engine::Rect rect(int field) const { return data().getTeachRectDataBy(tutorial, index, field); }
    engine::Vec2 point(int field) const { return data().getTeachVec2DataBy(tutorial, index, field); }
    bool isOn(int field) const { return data().getTeachListDataBy(tutorial, index, field) == 1; }
    int action(int field) const { return data().getTeachActionDataBy(tutorial, index, field); }
    TeachDataManager::Animation animation(int field) const {
        return data().getTeachAniDataBy(tutorial, index, field);
    }

    /// A call that goes on to the next step, and does nothing once this step is over or its overlay is gone.
    std::function<void()> ending() const;

private:
    static const TeachDataManager& data() { return *TeachDataManager::getInstance(); }
};

/// What the steps of one kind do.
struct TeachSourceTypeCallBackData {
    using TouchCallback = std::function<void(const TeachStep&, const engine::Touch&)>;

    int type = 0;
    std::function<bool(const TeachStep&, const engine::Touch&)> onTouchBeganCallBack_ = [](auto&&...) {
        return true;
    };
    TouchCallback onTouchMovedCallBack_ = [](auto&&...) {};
    TouchCallback onTouchEndedCallBack_ = [](auto&&...) {};
    std::function<void(const TeachStep&, float dt)> onUpdateCallBack_ = [](auto&&...) {};
    std::function<void(const TeachStep&)> onEnter_ = [](auto&&...) {};
};

} // namespace varnCore
