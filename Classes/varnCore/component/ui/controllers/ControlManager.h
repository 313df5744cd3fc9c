#pragma once

#include "varnCore/component/core/SingletonT.h"

#include <array>
#include <cstddef>
#include <vector>

namespace varnCore {

/// Where buttons and joysticks report their touches by index, for game logic that polls its controls:
///
///     controls->setControlCounts(1, 2);
///     if (controls->getButtonState(0, ControlState::Began)) { jump(); }
///
/// It starts without records, and a report for an index that has none is dropped.
class ControlManager : public SingletonT<ControlManager> {
public:
    /// The first three are pulses, which show from one main-thread pass to the next. Released is for buttons
    /// only, and follows from the others.
    enum class ControlState { DoubleTap, Began, Ended, Holding, Released };

    struct JoyState {
        bool set = false;
        /// Clockwise from straight up.
        int degree = 0;
        /// The square of the share of the radius that is pulled, 0 to 100.
        int strength = 0;

        bool operator==(const JoyState&) const = default;
    };

    /// While inactive, reports are dropped.
    void setActive(bool active) { active_ = active; }
    void setControlCounts(std::size_t joysticks, std::size_t buttons);

    void setJoyState(int index, ControlState state, bool set, int degree, int strength);
    void setButtonState(int index, ControlState state, bool set);

    JoyState getJoyState(int index, ControlState state) const;
    bool getButtonState(int index, ControlState state) const;

private:
    static constexpr std::size_t kStateCount = 5;

    void write(int index, ControlState state, JoyState value);
    void write(int index, ControlState state, bool set);
    void raiseButtonState(int index, ControlState state, bool set);
    void endButtonPulse(int index, ControlState state);

    bool active_ = true;
    std::vector<std::array<JoyState, kStateCount>> joysticks_;
    std::vector<std::array<bool, kStateCount>> buttons_;
};

using ControlState = ControlManager::ControlState;

} // namespace varnCore
