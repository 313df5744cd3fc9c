#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Object.h"
#include "game/state/Flags.h"
#include "varnCore/component/core/SingletonT.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {
class Node;
class SkeletonNode;
} // namespace engine

namespace varnCore {
class AniPlayer;
class ParticleGroup;
class UIBase;
class UILabelBase;
} // namespace varnCore

namespace varn {

/// The layout kinds, chosen at launch by the shape of the screen.
inline constexpr std::string_view kAndroidLayout = "android";
inline constexpr std::string_view kFullScreenLayout = "fullScreen";
inline constexpr std::string_view kPadLayout = "pad";

/// The two booster slots of a level.
inline constexpr std::string_view kEnterSlot = "enter";
inline constexpr std::string_view kCountDownSlot = "countdown";

/// The blackboard through which scenes, screens and the board share the game's situation:
///
///     if (gameManager().getFlag(flag::kGameWin)) { ... }
class GameManager : public varnCore::SingletonT<GameManager> {
public:
    static constexpr int kNoGift = -1;

    /// Fills the flag map, applies the sound settings and preloads the sounds.
    void init();

    // Flags

    /// A key that is not in the map is added as false.
    bool getFlag(std::string_view key) { return flagEntry(key); }

    /// A stored flag is also written to the settings.
    void setFlag(std::string_view key, bool value);
    const auto& getFlags() const { return flags_; }

    // The shape of the screen

    const std::string& getGlimboName() const { return layoutKind_; }
    void setGlimboName(std::string_view layoutKind) { layoutKind_ = layoutKind; }
    bool getIsFullScreen() const { return isFullScreen_; }
    void setIsFullScreen(bool isFullScreen) { isFullScreen_ = isFullScreen; }

    /// Takes the size of the visible area; the getter answers its margin on each side of the design size.
    void setReduceScreenSize(engine::Size visibleDesignSize);
    engine::Size getReduceScreenSize() const { return reduceScreenSize_; }
    engine::Size getVisibleDesignSize() const { return visibleDesignSize_; }

    // Boosters

    /// The booster won from the gift bag before the level.
    int giftItemType = kNoGift;

    /// The slot whose booster is about to be used.
    const std::string& getItemType() const { return itemType_; }
    void setItemType(std::string_view slot) { itemType_ = slot; }

    /// Leaves booster mode and empties the dimming backgrounds.
    void clearControl();

    // Services

    /// The delay is an action of `node`, so stopping or removing the node cancels the call.
    static void doDelayFuction(engine::Node* node, float seconds, std::function<void()> function);
    static void shakeScreen(engine::Node* node);

    /// The goal icon of an object code; null for a code that has none.
    static varnCore::AniPlayer* getTargetAni(int code);

    // Nodes that one screen builds and another uses. Each reads as null once its node is gone.

    varnCore::ParticleGroup* getParticle() const { return particle_; }
    void setParticle(engine::Weak<varnCore::ParticleGroup> particle) { particle_ = std::move(particle); }
    engine::SkeletonNode* getBoxSpine() const { return boxSpine_; }
    void setBoxSpine(engine::Weak<engine::SkeletonNode> box) { boxSpine_ = std::move(box); }
    engine::SkeletonNode* getCountDownSpine() const { return countDownSpine_; }
    void setCountDownSpine(engine::Weak<engine::SkeletonNode> box) { countDownSpine_ = std::move(box); }
    varnCore::AniPlayer* getChainAni() const { return chainAni_; }
    void setChainAni(engine::Weak<varnCore::AniPlayer> chain) { chainAni_ = std::move(chain); }
    varnCore::UILabelBase* getMoveCount() const { return moveCountLabel_; }
    void setMoveCount(engine::Weak<varnCore::UILabelBase> label) { moveCountLabel_ = std::move(label); }
    engine::Node* getBlankBgBig() const { return blankBgBig_; }
    engine::Node* getBlankBgSmall() const { return blankBgSmall_; }
    void setTwoBlankBg(engine::Node* big, engine::Node* small);

private:
    bool& flagEntry(std::string_view key);

    std::map<std::string, bool, std::less<>> flags_;
    std::string layoutKind_;
    std::string itemType_;
    engine::Weak<varnCore::ParticleGroup> particle_;
    engine::Weak<engine::SkeletonNode> boxSpine_;
    engine::Weak<engine::SkeletonNode> countDownSpine_;
    engine::Weak<varnCore::AniPlayer> chainAni_;
    engine::Weak<engine::Node> blankBgBig_;
    engine::Weak<engine::Node> blankBgSmall_;
    engine::Weak<varnCore::UILabelBase> moveCountLabel_;
    bool isFullScreen_ = false;
    engine::Size visibleDesignSize_;
    engine::Size reduceScreenSize_;
};

inline GameManager& gameManager() {
    return *GameManager::getInstance();
}

} // namespace varn
