/*
 * Creates a video player the size of the element, gives it a URL or a file name, and starts it
 * during construction. The box lists itself in UIVideoPlayBoxCache for as long as it lives. When
 * the player reports completion, onCompleted runs the end action and then either rewinds or stops.
 */
#include "varnCore/component/ui/pictures/UIVideoPlayBox.h"

#include "engine/widgets/VideoPlayer.h"
#include "varnCore/component/editorData/TovoActionDataManager.h"
#include "varnCore/component/ui/data/ElementData.h"
#include "varnCore/component/ui/pictures/UIVideoPlayBoxCache.h"

#include <utility>

namespace varnCore {

using namespace engine;

namespace {

enum class Property { IsUrl, Path, Loop, EnterAction, OutAction, EndAction };

} // namespace

UIVideoPlayBox::UIVideoPlayBox(const std::string& formName, const std::string& elementName,
                               const UISourceControlData& control) {
    initWith({formName, elementName, control});
}

UIVideoPlayBox::~UIVideoPlayBox() {
    // The cache is keyed by raw pointers, so the entry must go before this address becomes
    // invalid.
    UIVideoPlayBoxCache::getInstance()->remove(this);
}

void UIVideoPlayBox::initWith(const ElementData& data) {
    initLayout(data);
    initActions(data, Property::EnterAction, Property::OutAction);
    loops_ = data.isOn(Property::Loop);
    pendingEndAction_ = data.getInt(Property::EndAction);

    player_ = engine::create<VideoPlayer>();
    player_->setContentSize(getContentSize());
    addChild(player_);
    if (data.isOn(Property::IsUrl)) {
        player_->setUrl(data.getString(Property::Path));
    } else {
        player_->setFileName(data.getString(Property::Path));
    }
    // The weak reference lets an event that arrives after the box is gone be ignored. The callback
    // is set before play() so that no completion is missed.
    player_->setEventCallback([box = Weak(this)](VideoPlayer::Event event) {
        if (box != nullptr && event == VideoPlayer::Event::Completed) {
            box->onCompleted();
        }
    });
    player_->play();
    UIVideoPlayBoxCache::getInstance()->add(this);
}

void UIVideoPlayBox::onCompleted() {
    // The exchange leaves kNoAction behind, so a looping video runs its end action after the first
    // pass only.
    TovoActionDataManager::getInstance()->runActionByNode(this, std::exchange(pendingEndAction_, kNoAction));
    if (loops_) {
        player_->seekTo(0);
        player_->play();
    } else {
        player_->stop();
    }
}

} // namespace varnCore
