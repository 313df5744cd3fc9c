#pragma once

#include "engine/scene/ClippingNode.h"
#include "varnCore/component/ui/UIBase.h"

namespace varnCore {

/// The overlay of a running tutorial. It lies above every form and popup, and hands its touches and
/// frames to TeachManager. What a step puts into the clipping node is drawn everywhere except over the
/// shapes in the stencil node.
class UITeachLayerBase : public CreateT<UITeachLayerBase, UIBase> {
public:
    UITeachLayerBase();

    virtual bool onTouchBegan(const engine::Touch& touch);
    virtual void onTouchMoved(const engine::Touch& touch);
    virtual void onTouchEnded(const engine::Touch& touch);
    void update(float dt) override;

    engine::ClippingNode& getClippingNode() const { return *clippingNode_; }
    engine::Node& getStencilNode() const { return *clippingNode_->getStencil(); }

    int getTutorialFrames() const { return tutorialFrames_; }
    int getStepFrames() const { return stepFrames_; }
    void resetStepFrames() { stepFrames_ = 0; }

    /// Set by a step while the touch under way does not count.
    bool isTouchCallBackLocked() const { return touchCallBackLocked_; }
    void setTouchCallBackLocked(bool locked) { touchCallBackLocked_ = locked; }

private:
    engine::ClippingNode* clippingNode_;
    int tutorialFrames_ = 0;
    int stepFrames_ = 0;
    bool touchCallBackLocked_ = false;
};

} // namespace varnCore
