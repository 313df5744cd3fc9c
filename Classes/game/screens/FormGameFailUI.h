#pragma once

#include "varnCore/component/ui/UICustomBase.h"

#include <functional>

namespace varnCore {
class AniPlayer;
}

namespace varn {

/// "fail": the failed screen. It is empty until whoever popped it calls refreshMainScene().
class FormGameFailUI : public varnCore::CreateSimpleT<FormGameFailUI, varnCore::UICustomBase> {
public:
    explicit FormGameFailUI(varnCore::CustomControlCreateFuncParameters&& parameters);

    /// Unless `noRevive`, offers for five seconds to call `revive` in return for a rewarded video.
    void refreshMainScene(std::function<void()> revive, bool noRevive);

private:
    void offerRevive();
    void withdrawOffer();
    void showDefeat();
    void playVideo();
    void grantRevive();
    void leave(int level, bool retries);

    std::function<void()> revive_;
    bool awaitsReward_ = false;
    engine::Weak<varnCore::AniPlayer> reviveAni_;
    engine::Weak<engine::Node> countdown_;
};

} // namespace varn
