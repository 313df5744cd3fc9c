/*
 * Drives one tutorial from its first step to its last and routes the overlay's touches and updates
 * to the callbacks of the current step's kind. The state is overlay_, tutorial_ and step_, which
 * runTeachByIndex() sets before it enters the first step. endStep() moves on through
 * runNextTeachData(), which either enters the next step or closes the tutorial. Events from an
 * overlay that is no longer the current one on the top layer are dropped.
 */
#include "varnCore/component/teach/TeachManager.h"

#include "engine/Services.h"
#include "engine/scene/Scheduler.h"
#include "varnCore/component/teach/UITeachLayerBase.h"
#include "varnCore/component/ui/UIManager.h"

namespace varnCore {

using namespace engine;

TeachManager::TeachManager() {
    // The query captures this, so the manager has to live as long as it can be asked.
    UIManager::getInstance()->setTutorialQuery([this] { return isRunning(); });
}

void TeachManager::registerTeachSourceTypeCallBack(int kind, TeachSourceTypeCallBackData&& callbacks) {
    kinds_[kind] = std::move(callbacks);
}

UITeachLayerBase* TeachManager::getOverlay() const {
    const Node* topLayer = UIManager::getInstance()->getTopLayer();
    // overlay_ may still point to an overlay that has been taken off the layer, so its parent is
    // checked as well.
    return overlay_ != nullptr && topLayer != nullptr && overlay_->getParent() == topLayer ? overlay_.get()
                                                                                           : nullptr;
}

void TeachManager::runTeachByIndex(int tutorial) {
    Node* topLayer = UIManager::getInstance()->getTopLayer();
    if (topLayer == nullptr) {
        return;
    }
    // Comes before the index check, so an index out of range still clears away a tutorial that is
    // showing.
    topLayer->removeAllChildren();
    if (tutorial < 0 || tutorial >= TeachDataManager::getInstance()->getTeachDataCount()) {
        return;
    }
    tutorial_ = tutorial;
    step_ = 0;
    overlay_ = UITeachLayerBase::create();
    topLayer->addChild(overlay_);
    enterStep();
}

void TeachManager::endStep(const UITeachLayerBase* overlay, int step) {
    // Endings may be posted and arrive late or twice. One for step 2 that comes when step_ is
    // already 3 is ignored, or it would skip a step.
    if (overlay == nullptr || overlay != overlay_ || step != step_) {
        return;
    }
    if (isRunning()) {
        runNextTeachData();
    } else if (overlay->isRunning() && isLastStep()) {
        // The tap that finished the tutorial has started another scene. The overlay leaves with the old
        // one, too soon for setTeachEnd() to report.
        overlay_ = nullptr;
        reportEnd();
    }
}

void TeachManager::runNextTeachData() {
    if (!isRunning()) {
        return;
    }
    UIManager::getInstance()->setIgnoreScrollCheck(false);
    if (isLastStep()) {
        setTeachEnd();
        return;
    }
    ++step_;
    // Reset before the step is entered, because the kinds measure their waiting times from this
    // counter.
    overlay_->resetStepFrames();
    enterStep();
}

bool TeachManager::isLastStep() const {
    // With 3 steps, step 2 is the last. A tutorial that does not exist counts -1 steps, so any
    // step is then the last.
    return step_ + 1 >= TeachDataManager::getInstance()->getTeachDataCountByIndex(tutorial_);
}

void TeachManager::enterStep() {
    // A step may end as it begins. A long run of those is walked in a loop, not by recursion.
    stepWaiting_ = true;
    // A step that ends inside onEnter_ comes back here, finds entering_ set and leaves only
    // stepWaiting_ behind. The loop of the outer call then enters the new step.
    if (std::exchange(entering_, true)) {
        return;
    }
    // The flag is cleared before onEnter_ runs. Clearing it afterwards would lose a step requested
    // during the call.
    while (std::exchange(stepWaiting_, false) && isRunning()) {
        if (const auto* kind = findKind(*overlay_)) {
            kind->onEnter_({*overlay_, tutorial_, step_});
        }
    }
    entering_ = false;
}

void TeachManager::setTeachEnd() {
    UITeachLayerBase* overlay = getOverlay();
    // Cleared at once, so that no more touches or endings reach the finished tutorial, while the
    // node itself is removed later by the posted call.
    overlay_ = nullptr;
    scheduler().postFor(overlay, [this, overlay] {
        // If something else has removed the overlay by then, the end is not reported.
        if (overlay->getParent() == nullptr) {
            return;
        }
        overlay->removeFromParent();
        reportEnd();
    });
}

void TeachManager::reportEnd() const {
    // A copy, since the callback may start a tutorial and replace itself.
    if (const auto callback = endCallback) {
        callback();
    }
}

// Gives null both for an overlay that is not current and for a kind that nobody registered. Such a
// step gets no callbacks and does not end by itself.
const TeachSourceTypeCallBackData* TeachManager::findKind(const UITeachLayerBase& overlay) const {
    if (&overlay != getOverlay()) {
        return nullptr;
    }
    const auto found =
        kinds_.find(TeachDataManager::getInstance()->getTeachDataSourceTypeByIndex(tutorial_, step_));
    return found != kinds_.end() ? &found->second : nullptr;
}

bool TeachManager::doTouchBegan(UITeachLayerBase& overlay, const Touch& touch) {
    const auto* kind = findKind(overlay);
    // Without a kind the answer is false, so the touch is not claimed.
    return kind != nullptr && kind->onTouchBeganCallBack_({overlay, tutorial_, step_}, touch);
}

void TeachManager::doTouchMoved(UITeachLayerBase& overlay, const Touch& touch) {
    if (const auto* kind = findKind(overlay)) {
        kind->onTouchMovedCallBack_({overlay, tutorial_, step_}, touch);
    }
}

void TeachManager::doTouchEnded(UITeachLayerBase& overlay, const Touch& touch) {
    if (const auto* kind = findKind(overlay)) {
        kind->onTouchEndedCallBack_({overlay, tutorial_, step_}, touch);
    }
}

void TeachManager::update(UITeachLayerBase& overlay, float dt) {
    // Looked up again on each update, since the step may have changed since the last one.
    if (const auto* kind = findKind(overlay)) {
        kind->onUpdateCallBack_({overlay, tutorial_, step_}, dt);
    }
}

} // namespace varnCore
