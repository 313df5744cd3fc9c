/*
 * Keeps a small record for each control, which is written by reports and polled by game logic. A
 * holding report is written at once and stays until another one changes it. A pulse goes through
 * the scheduler twice, once to be set and once to be cleared, so that polling code gets a pass in
 * which to see it. Released cannot be reported; the button path derives it.
 */
#include "varnCore/component/ui/controllers/ControlManager.h"

#include "engine/Services.h"
#include "engine/scene/Scheduler.h"
#include "varnCore/component/core/Tables.h"

namespace varnCore {

using namespace engine;

namespace {

bool isPulse(ControlState state) {
    return state == ControlState::DoubleTap || state == ControlState::Began || state == ControlState::Ended;
}

} // namespace

// Records below the new count keep their state, added ones start blank, and those above it are
// dropped.
void ControlManager::setControlCounts(std::size_t joysticks, std::size_t buttons) {
    joysticks_.resize(joysticks);
    buttons_.resize(buttons);
}

void ControlManager::setJoyState(int index, ControlState state, bool set, int degree, int strength) {
    if (!active_ || !hasIndex(joysticks_, index)) {
        return;
    }
    const JoyState value{set, degree, strength};
    if (state == ControlState::Holding) {
        write(index, state, value);
    } else if (isPulse(state)) {
        // The active flag is tested when the report arrives, so a pulse already posted still runs
        // its course after setActive(false).
        scheduler().post([this, index, state, value] {
            write(index, state, value);
            if (value.set) {
                scheduler().post([this, index, state] { write(index, state, JoyState{}); });
            }
        });
    }
}

void ControlManager::setButtonState(int index, ControlState state, bool set) {
    if (!active_ || !hasIndex(buttons_, index)) {
        return;
    }
    if (state == ControlState::Holding) {
        raiseButtonState(index, state, set);
    } else if (isPulse(state)) {
        scheduler().post([this, index, state, set] {
            raiseButtonState(index, state, set);
            if (set) {
                scheduler().post([this, index, state] { endButtonPulse(index, state); });
            }
        });
    }
}

void ControlManager::raiseButtonState(int index, ControlState state, bool set) {
    write(index, state, set);
    if (set) {
        write(index, ControlState::Released, false);
    }
}

// A release takes two passes. While Ended is up, Holding keeps its value and Released is false;
// one pass later Ended falls, Holding is cleared and Released rises.
void ControlManager::endButtonPulse(int index, ControlState state) {
    if (state == ControlState::Ended) {
        write(index, ControlState::Holding, false);
        write(index, ControlState::Released, true);
    }
    write(index, state, false);
}

// The enumerator's value is the position in the record, so a further state needs a larger
// kStateCount too.
ControlManager::JoyState ControlManager::getJoyState(int index, ControlState state) const {
    return itemOrEmpty(itemOrEmpty(joysticks_, index), static_cast<int>(state));
}

bool ControlManager::getButtonState(int index, ControlState state) const {
    return itemOrEmpty(itemOrEmpty(buttons_, index), static_cast<int>(state));
}

// The lists may have shrunk since a write was posted.

void ControlManager::write(int index, ControlState state, JoyState value) {
    if (auto* record = findItem(joysticks_, index)) {
        (*record)[static_cast<std::size_t>(state)] = value;
    }
}

void ControlManager::write(int index, ControlState state, bool set) {
    if (auto* record = findItem(buttons_, index)) {
        (*record)[static_cast<std::size_t>(state)] = set;
    }
}

} // namespace varnCore
