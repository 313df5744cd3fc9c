/*
 * Carries results from whatever thread reports them to the main thread. Each method posts a task
 * to the engine's scheduler; the task owns copies of the arguments and looks its slot up only when
 * it runs, so a slot filled or emptied in between is seen as it then stands. The reward result
 * also wakes a one-time listener.
 */
#include "game/host/VarnSDK.h"

#include "engine/Services.h"
#include "engine/scene/Scheduler.h"

namespace varn {
namespace {

// The pointer belongs to the posted task's copy of the text and is good only during the call, so a
// callback that keeps the text must copy it.
const char* toSlotArgument(const std::string& text) {
    return text.c_str();
}

template <class Number>
Number toSlotArgument(const Number& number) {
    return number;
}

// The slot is read on the main thread, and copied because it may refill itself.
template <class Slot, class... Args>
void postToSlot(const Slot& slot, Args... args) {
    engine::scheduler().post([&slot, ... args = std::move(args)] {
        if (const Slot callback = slot) {
            callback(toSlotArgument(args)...);
        }
    });
}

} // namespace

void VarnSDK::rr(bool ok, int id) {
    engine::scheduler().post([ok, id] {
        if (const auto callback = rewardAdCallback_) {
            callback(ok, id);
        }
        // Taken out before the call, so the listener may register again under the same id. A
        // refusal drops it uncalled.
        const auto listener = rewardListeners_.extract(id);
        if (ok && listener && listener.mapped()) {
            listener.mapped()();
        }
    });
}

void VarnSDK::sns(int type, bool ok, int extra) {
    postToSlot(snsCallback_, type, ok, extra);
}

void VarnSDK::lb(bool submit, bool ok, std::string board, std::string data) {
    postToSlot(leaderBoardCallback_, submit, ok, std::move(board), std::move(data));
}

void VarnSDK::sr(int type, bool ok, std::string data) {
    postToSlot(serverCallback_, type, ok, std::move(data));
}

void VarnSDK::url(int tag, bool ok, std::string path) {
    postToSlot(cacheCallback_, tag, ok, std::move(path));
}

void VarnSDK::aws(int type, std::string tag) {
    postToSlot(adshowdCallback_, type, std::move(tag));
}

void VarnSDK::awc(int type, std::string tag) {
    postToSlot(adclickedCallback_, type, std::move(tag));
}

void VarnSDK::awd(int type, std::string tag) {
    postToSlot(adclosedCallback_, type, std::move(tag));
}

void VarnSDK::lar(std::string tag, bool ok) {
    postToSlot(adloadCallback_, std::move(tag), ok);
}

} // namespace varn
