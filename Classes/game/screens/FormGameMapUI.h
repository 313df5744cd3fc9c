#pragma once

#include "varnCore/component/ui/UICustomBase.h"

#include <array>
#include <map>
#include <vector>

namespace engine {
class ScrollView;
class SkeletonNode;
class TileMap;
} // namespace engine

namespace varnCore {
class AniPlayer;
class UIScrollView;
} // namespace varnCore

namespace varn {

/// "map": the winding path of levels, with the player's pin on it and the power, mini-game and settings
/// buttons over it. Four segments of ten levels serve the whole path: the one that scrolls out at one end is
/// relabelled and put back at the other.
///
/// Built after a new highest level was reached, it takes that level's power, walks the pin there and shows
/// what the level unlocks. It takes no touches until then.
class FormGameMapUI : public varnCore::CreateSimpleT<FormGameMapUI, varnCore::UICustomBase> {
public:
    explicit FormGameMapUI(varnCore::CustomControlCreateFuncParameters&& parameters);
    ~FormGameMapUI() override;

    void onExit() override;

private:
    /// A level's button. Its labels are for up to two digits, for three, and for more.
    struct MapItem {
        varnCore::UIButton* icon = nullptr;
        varnCore::AniPlayer* state = nullptr;
        std::array<varnCore::UILabelBase*, 3> labels{};
    };

    static constexpr int kTemplateCount = 4;

    /// Actions of "mainUI".
    static constexpr int kLockedAction = 30;
    static constexpr int kCurrentAction = 31;
    static constexpr int kPassedAction = 32;

    static int templateOf(int segmentIndex) { return segmentIndex % kTemplateCount + 1; }

    /// A level without a record has no dialog.
    static void offerCurrentLevel();

    // The buttons: FormGameMapUI.cpp

    void alignWithTutorials();
    void initPowerButton();
    void initMiniGameButton();
    void flyMiniGameReward();
    void showPower();
    void showAppetite();
    engine::Vec2 getPowerButtonCentre();

    // The path: MapSegments.cpp

    void buildMap(varnCore::UIBase& host);
    float buildSegments(int first);
    void buildScrollView(varnCore::UIBase& host, float height);
    void createMapItem(int templateNumber, engine::TileMap* segment);
    void showLevel(const MapItem& item, int level);
    static void initMapAni(int templateIndex, engine::TileMap* segment);
    static void addSmallMapBox(int level, engine::Vec2 position, engine::TileMap* segment);
    void scrollViewDidScroll(engine::ScrollView& view);
    void bottomToTopTmxMap();
    void topTobottomTmxMap();
    void restackSegments();
    void hideDistantSegments();
    void updateMapInfo(engine::TileMap* segment);

    // The way to a new level: MapArrival.cpp

    static bool isPowerDue();
    void judgeIsOutOfMaxLevel(int index, engine::TileMap* segment, engine::Node* icon);
    engine::Vec2 getPreviousStand(int index, const engine::TileMap& segment) const;
    void sendFood(engine::Node* icon, engine::TileMap* segment, engine::Vec2 target);
    void sendHeart(engine::Node* icon, engine::TileMap* segment, engine::Vec2 target);
    void unlockWaitingLevel();
    void moveIconAndPopUI(engine::Node* icon, engine::TileMap* segment, engine::Vec2 target);
    void arrive(engine::TileMap& segment);
    void discoverMap(engine::TileMap& segment);
    void discoverCountDownGift(const engine::TileMap& segment);
    void begForFood();
    void teachPower();
    void teachMiniGame();
    void catchUpOnCountDownGift();
    void finishArrival();

    /// The live segments, lowest first. A segment's tag is its index along the path.
    std::vector<engine::TileMap*> segments_;
    std::map<int, engine::Ref<engine::TileMap>> templates_;
    std::map<int, std::vector<MapItem>> itemsByTemplate_;
    varnCore::UIScrollView* scrollView_ = nullptr;
    engine::Node* iconContainer_ = nullptr;
    engine::SkeletonNode* powerAnimation_ = nullptr;
    engine::SkeletonNode* pin_ = nullptr;
    float lastScrollY_ = 0;

    /// The path can be scrolled up to the foot of this segment.
    int windowEnd_ = 0;

    /// The highest level reached, brought within the path, and where its button is.
    int frontierLevel_ = 1;
    engine::TileMap* frontierSegment_ = nullptr;
    int frontierIndex_ = 0;
    float frontierY_ = 0;

    /// The highest level's button, while it stays locked until its power is paid.
    MapItem waiting_;
};

} // namespace varn
