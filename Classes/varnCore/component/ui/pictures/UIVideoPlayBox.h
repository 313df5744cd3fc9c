#pragma once

#include "varnCore/component/ui/UIBase.h"

namespace engine {
class VideoPlayer;
}

namespace varnCore {

/// Plays a video, from a file or a URL, over its rectangle as soon as it is built.
class UIVideoPlayBox : public CreateT<UIVideoPlayBox, UIBase> {
public:
    UIVideoPlayBox(const std::string& formName, const std::string& elementName,
                   const UISourceControlData& control);
    ~UIVideoPlayBox() override;

    engine::VideoPlayer* getVideoPlayer() const { return player_; }

private:
    void initWith(const ElementData& data);
    void onCompleted();

    engine::Ref<engine::VideoPlayer> player_;
    bool loops_ = false;
    int pendingEndAction_ = kNoAction;
};

} // namespace varnCore
