#pragma once

#include "engine/base/Object.h"
#include "varnCore/component/core/SingletonT.h"
#include "varnCore/component/teach/TeachStep.h"

#include <functional>
#include <map>

namespace varnCore {

/// Runs one tutorial at a time, step by step, on an overlay above the screens:
///
///     TeachManager::getInstance()->runTeachByIndex(kPowerTutorial);
///     TeachManager::getInstance()->endCallback = [] { ... };
///
/// A tutorial whose scene has been left is no longer running.
class TeachManager : public SingletonT<TeachManager> {
public:
    static constexpr int kNone = -1;

    TeachManager();

    void registerTeachSourceTypeCallBack(int kind, TeachSourceTypeCallBackData&& callbacks);

    /// A tutorial that was running is dropped, without the end callback.
    void runTeachByIndex(int tutorial);
    void runNextTeachData();
    void setTeachEnd();
    /// For a call that was put off: goes on only if that step of that overlay is still the current one.
    void endStep(const UITeachLayerBase* overlay, int step);

    bool isRunning() const { return getOverlay() != nullptr; }
    int getCurrentTutorial() const { return isRunning() ? tutorial_ : kNone; }
    int getCurrentStep() const { return step_; }
    UITeachLayerBase* getOverlay() const;

    /// Called when a tutorial's overlay has left. It stays in force for later tutorials until it is replaced.
    std::function<void()> endCallback;

    // For the overlay

    bool doTouchBegan(UITeachLayerBase& overlay, const engine::Touch& touch);
    void doTouchMoved(UITeachLayerBase& overlay, const engine::Touch& touch);
    void doTouchEnded(UITeachLayerBase& overlay, const engine::Touch& touch);
    void update(UITeachLayerBase& overlay, float dt);

private:
    /// Null unless the overlay is the running one and its step's kind is registered.
    const TeachSourceTypeCallBackData* findKind(const UITeachLayerBase& overlay) const;
    bool isLastStep() const;
    void enterStep();
    void reportEnd() const;

    int tutorial_ = kNone;
    int step_ = kNone;
    std::map<int, TeachSourceTypeCallBackData> kinds_;
    engine::Weak<UITeachLayerBase> overlay_;
    bool entering_ = false;
    bool stepWaiting_ = false;
};

/// Registers the framework's step kinds, 0 to 4.
void registerUIDefaultTeachType();

} // namespace varnCore
