/*
 * Builds the scrolling path and keeps four map segments alive however far it is scrolled. buildMap
 * picks the window by the frontier level, buildSegments stacks and fills it, buildScrollView puts
 * it on screen, and the pin's arrival comes last. On scrolling, segments go from one end of
 * segments_ to the other and updateMapInfo gives them new level numbers. segments_ always runs
 * from bottom to top, and a segment's tag is its place in the whole path; level numbers, template
 * and cloud follow from that tag.
 */
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonNode.h"
#include "engine/tilemap/TileMap.h"
#include "game/board/Effects.h"
#include "game/screens/FormGameMapUI.h"
#include "game/screens/ScreenTools.h"
#include "game/state/GameManager.h"
#include "game/state/Milestones.h"
#include "game/state/RunDataManager.h"
#include "varnCore/component/animation/AniPlayer.h"
#include "varnCore/component/ui/UIManager.h"
#include "varnCore/component/ui/buttons/UIButton.h"
#include "varnCore/component/ui/containers/UIScrollView.h"
#include "varnCore/component/ui/text/UILabelBase.h"

#include <algorithm>

namespace varn {

using namespace engine;
using namespace varnCore;

namespace {

constexpr int kLevelsPerSegment = 10;
constexpr int kLiveSegments = 4;
// The lowest segment of the topmost window: 200 levels would make 20 segments and a last window
// from 16 to 19.
constexpr int kLastWindow = kLevelCount / kLevelsPerSegment - kLiveSegments;
constexpr Size kSegmentSize{960, 1500};

/// How far a segment's buttons, boxes and weather may reach beyond it.
constexpr float kSegmentOverhang = 150;

/// The countdown gift flies up to its level, which must be in view.
constexpr float kGiftFlightRoom = 300;

constexpr int kLevelIconZ = 1;
constexpr int kFeatureBoxZ = 20;
constexpr int kPinZ = 50;
constexpr int kCloudZ = 1000;

constexpr float kCloudLift = 300;
constexpr Vec2 kCloudScale{2, 4};
constexpr float kDecorationSpeed = 0.5F;

// The boxes on the levels that unlock something.
constexpr int kChainAction = 31;
constexpr float kChainScale = 1.2F;
constexpr float kBagScale = 0.3F;
constexpr Vec2 kBagOffset{0, -10};
constexpr float kCountDownBoxSpeed = 0.8F;
constexpr Vec2 kCountDownBoxOffset{0, -15};

struct Decoration {
    const char* animation = nullptr;
    float scale = 1;
};

struct Landscape {
    // The first entry stands on the map object "ani1", the next on "ani2" and so on; entries left
    // out have no animation and are passed over.
    std::array<Decoration, 5> decorations;
    const char* weather;
};

constexpr Landscape kLandscapes[] = {
    {{{{"goupai"}, {"sangefangkuai"}, {"heye"}, {"dafengche", 0.7F}, {"suibowen"}}}, "snow"},
    {{{{"sangefangkuai"}, {"yeshu"}}}, nullptr},
    {{{{"hehua"}, {"yigefangkuai"}, {"yeshu"}}}, "yinghuochong"},
    {{{{"ludeng"}, {"xiaofengche"}}}, "leaf"},
};

TileMap* loadTemplate(int number) {
    return create<TileMap>("ScrollMap/map0" + std::to_string(number) + ".tmx");
}

int levelOf(const TileMap& segment, std::size_t index) {
    // With ten levels in a segment, tag 2 and index 4 give 2 * 10 + 4 + 1 = level 25.
    return segment.getTag() * static_cast<int>(segment.getObjects("level").size()) + static_cast<int>(index) +
           1;
}

float heightOf(const TileMap* segment) {
    return segment->getContentSize().height;
}

float footOf(const TileMap* segment) {
    return segment->getPosition().y;
}

float topOf(const TileMap* segment) {
    return footOf(segment) + heightOf(segment);
}

/// The clouds close the path where the scrolling ends. They go by the design height: a tall screen's own
/// would lift them out of sight.
void addCloud(TileMap& segment) {
    auto* cloud = create<Sprite>("src/cloud.png");
    const float lift = designCentre().y + kCloudLift;
    cloud->setPosition(segment.getContentSize().centre() + Vec2{0, lift});
    cloud->setScale(kCloudScale);
    segment.addChild(cloud, kCloudZ, "cloud");
}

/// Whether the feature of that level is still to be opened.
bool isAhead(int level, std::string_view openedFlag) {
    // A level counts as ahead until the highest level is greater than it, so the player standing
    // on it still has it ahead. The flag ends that early.
    return runData().getMaxLevelNum() <= level && !gameManager().getFlag(openedFlag);
}

/// Whether the box on that level shows: from the discovery of its feature until the feature opens. A segment
/// that is built and one that is recycled go by this one rule, so no box comes or goes with scrolling.
bool showsFeatureBox(int level) {
    switch (level) {
    case milestone::kChain:
        // The second half waits for the discovery: either its flight has begun or the player is
        // past its level.
        return isAhead(level, flag::kChainIsOpen) &&
               !isAhead(milestone::kMapDiscovery, flag::kTwoLevelMapFly);
    case milestone::kGiftBag:
        return isAhead(level, flag::kEightBoxTouched) && gameManager().getFlag(flag::kBoxIsOpen);
    case milestone::kCountDownGift:
        return isAhead(level, flag::kCountDownIsOpen) &&
               !isAhead(milestone::kCountDownGiftDiscovery, flag::kNineLevelCountDownFly);
    default: return false;
    }
}

} // namespace

// Building

void FormGameMapUI::buildMap(UIBase& host) {
    // The stored level may lie beyond the last one, so it is clamped before anything is looked up
    // by it.
    frontierLevel_ = std::clamp(runData().getMaxLevelNum(), 1, kLevelCount);
    // One segment below the quotient, because the tens belong to the segment before: level 30
    // gives 3 - 1 = 2, and the segment with tag 2 holds levels 21 to 30. Level 25 gives 1, so its
    // own segment is the second in the window.
    const int first = std::clamp(frontierLevel_ / kLevelsPerSegment - 1, 0, kLastWindow);
    windowEnd_ = first + kLiveSegments;
    for (int number = 1; number <= kTemplateCount; ++number) {
        // These copies are never put on the path. They are kept to look up stands by template
        // number.
        templates_[number] = loadTemplate(number);
    }
    iconContainer_ = engine::create<Node>();
    // buildSegments runs first, as an argument, and finds frontierY_, which buildScrollView needs
    // for the first scroll position.
    buildScrollView(host, buildSegments(first));

    // Stays null when no button was made for the frontier level; then there is no pin and no
    // arrival step.
    if (frontierSegment_ != nullptr) {
        pin_ = playLoop(*iconContainer_, Skeleton::Character, "dibiao1", {0, 0}, kPinZ);
        pin_->setName("icon");
        judgeIsOutOfMaxLevel(frontierIndex_, frontierSegment_, pin_);
    }
}

/// Gives the height of the path up to the top of the last one.
float FormGameMapUI::buildSegments(int first) {
    // Heights count from the foot of the whole path, not of the window, so segments can be added
    // below later without moving the others.
    float height = static_cast<float>(first) * kSegmentSize.height;
    for (int index = first; index < windowEnd_; ++index) {
        const int number = templateOf(index);
        TileMap* segment = loadTemplate(number);
        segment->setPosition(0, height);
        segment->setName(std::to_string(number));
        // The tag has to be set before createMapItem, which works out the level numbers from it.
        // The z order falls from 0 to -3, which keeps lower segments in front.
        iconContainer_->addChild(segment, first - index, index);
        segments_.push_back(segment);
        createMapItem(number, segment);
        initMapAni(number - 1, segment);
        height = topOf(segment);
    }
    addCloud(*segments_.back());
    return height;
}

void FormGameMapUI::buildScrollView(UIBase& host, float height) {
    const Size screen = gameManager().getVisibleDesignSize();
    scrollView_ = UIScrollView::create(screen, UIScrollView::Direction::Vertical);
    scrollView_->setAutoLayout(false);
    scrollView_->setScrollBarEnabled(false);
    scrollView_->setInnerContainerSize({screen.width, height});
    iconContainer_->setPosition((screen.width - kSegmentSize.width) / 2, 0);
    scrollView_->addChild(iconContainer_);
    host.addChild(scrollView_, 0);

    const bool giftFlies = runData().getOutOfMax() && frontierLevel_ == milestone::kCountDownGiftDiscovery &&
                           runData().getLevelNum() == frontierLevel_;
    // Centres the frontier level but keeps within the path. With a screen of 1700 and the level at
    // 3200 the start is 3200 - 850 = 2350; near the foot it is 0.
    const float start = std::min(height - screen.height, std::max(0.0F, frontierY_ - screen.height / 2));
    lastScrollY_ = -start - (giftFlies ? kGiftFlightRoom : 0);
    // The container moves down as the view goes up, so scroll positions are 0 or negative.
    scrollView_->setInnerContainerPosition({0, lastScrollY_});
    hideDistantSegments();
    ScrollView& view = scrollView_->getScrollView();
    // Set last, so that placing the container at the start does not run the recycling.
    view.setContainerMovedCallback([this, &view] { scrollViewDidScroll(view); });
}

// Makes one button for each "level" object of the map and keeps them under the template number.
// updateMapInfo finds them there again, so two live segments must not share a template.
void FormGameMapUI::createMapItem(int templateNumber, TileMap* segment) {
    std::vector<MapItem> items;
    for (const MapObject& place : segment->getObjects("level")) {
        auto* icon = UIManager::getInstance()->createUIControlByName<UIButton>("map", "or4", true);
        if (icon == nullptr) {
            break;
        }
        const MapItem item{icon,
                           AniPlayer::create("mainUI", kLockedAction),
                           {icon->find<UILabelBase>("tb5"), icon->find<UILabelBase>("tb9"),
                            icon->find<UILabelBase>("tb10")}};
        icon->addChild(item.state);
        icon->settleAt(place.position);
        segment->addChild(icon, kLevelIconZ);

        // The item is not in the list yet, so the size of the list is its index.
        const int level = levelOf(*segment, items.size());
        showLevel(item, level);
        addSmallMapBox(level, place.position, segment);
        if (level == frontierLevel_) {
            // Remembered for the pin, which buildMap sets up after the scroll view.
            frontierSegment_ = segment;
            frontierIndex_ = static_cast<int>(items.size());
            frontierY_ = footOf(segment) + place.position.y;
        }
        items.push_back(item);
    }
    itemsByTemplate_[templateNumber] = std::move(items);
}

// Gives a button the look and the tap of one level. It runs when a segment is built and again
// whenever it is recycled, so it has to set everything that depends on the number.
void FormGameMapUI::showLevel(const MapItem& item, int level) {
    const bool unpaid = level == runData().getMaxLevelNum() && isPowerDue();
    if (unpaid) {
        // Kept for unlockWaitingLevel, which changes the look once the heart has landed.
        waiting_ = item;
    }
    const int reached = level == frontierLevel_ ? kCurrentAction : kPassedAction;
    // An unpaid frontier level looks locked although it has been reached.
    showAction(item.state, unpaid || level > frontierLevel_ ? kLockedAction : reached);

    const std::size_t digits = std::to_string(level).size();
    // There is one label for up to two digits, one for three and one for four: level 7 takes the
    // first, 120 the second and 1000 the third.
    UILabelBase* fitting = item.labels[std::clamp<std::size_t>(digits, 2, 4) - 2];
    for (UILabelBase* label : item.labels) {
        setShown(label, label == fitting);
    }
    if (fitting != nullptr) {
        fitting->setString(level);
    }

    // The number is captured by value, and the new callback takes the place of the one for the
    // level this button stood for before.
    item.icon->setTouchEndCallback([level](UIBase*) {
        runData().setLevelNum(level);
        gameManager().setFlag(flag::kIsMapOrStage, false);
        offerCurrentLevel();
    });
}

void FormGameMapUI::initMapAni(int templateIndex, TileMap* segment) {
    const Landscape& landscape = kLandscapes[templateIndex];
    int number = 0;
    for (const Decoration& decoration : landscape.decorations) {
        // The number goes up even for an empty entry, so each decoration keeps its own place.
        const MapObject* place = segment->findObject("ani", "ani" + std::to_string(++number));
        if (place != nullptr && decoration.animation != nullptr) {
            SkeletonNode* node = playLoop(*segment, Skeleton::Map, decoration.animation, place->position);
            node->setScale(decoration.scale);
            node->setTimeScale(kDecorationSpeed);
        }
    }
    const MapObject* place = segment->findObject("plist", "plist1");
    if (place != nullptr && landscape.weather != nullptr) {
        addParticles(*segment, landscape.weather, place->position);
    }
}

/// A box may be built hidden, to be shown when the arrival step has flown its feature there.
void FormGameMapUI::addSmallMapBox(int level, Vec2 position, TileMap* segment) {
    // Boxes are built just for features still ahead, and handed to the game manager so that the
    // arrival step and the unlocks can show or discard them. The child names let updateMapInfo
    // find them after a recycling.
    GameManager& game = gameManager();
    if (level == milestone::kChain && isAhead(level, flag::kChainIsOpen)) {
        Node* chain = addAnimation(*segment, "actUI", kChainAction, position, kFeatureBoxZ, kChainScale);
        chain->setName("chainMap");
        chain->setVisible(showsFeatureBox(level));
        game.setChainAni(dynamic_cast<AniPlayer*>(chain));
    } else if (level == milestone::kGiftBag && isAhead(level, flag::kEightBoxTouched)) {
        SkeletonNode* bag =
            playLoop(*segment, Skeleton::Pieces, "dalibao_zi_", position + kBagOffset, kFeatureBoxZ);
        bag->setName("giftBox");
        bag->setScale(kBagScale);
        bag->setVisible(showsFeatureBox(level));
        game.setBoxSpine(bag);
    } else if (level == milestone::kCountDownGift && isAhead(level, flag::kCountDownIsOpen)) {
        SkeletonNode* box =
            playLoop(*segment, Skeleton::Pieces, "libao_", position + kCountDownBoxOffset, kFeatureBoxZ);
        box->setName("countDownBox");
        box->setTimeScale(kCountDownBoxSpeed);
        box->setVisible(showsFeatureBox(level));
        game.setCountDownSpine(box);
    }
}

// Scrolling

void FormGameMapUI::scrollViewDidScroll(ScrollView& view) {
    // There is nothing to show beyond either end, so the path does not bounce.
    const float furthest = view.getContentSize().height - view.getInnerContainerSize().height;
    // With a view of 1700 and a path of 7500 the position stays between -5800 and 0.
    const float y = std::clamp(view.getInnerContainerPosition().y, furthest, 0.0F);
    if (view.getInnerContainerPosition() != Vec2{0, y}) {
        view.setInnerContainerPosition({0, y});
        // lastScrollY_ is left as it was, so the next move is still compared with the last
        // position that was dealt with.
        return;
    }
    // One move may pass several segments, but none goes beyond the window's last.
    while (y < lastScrollY_ && topOf(segments_.front()) + y < 0 &&
           segments_.back()->getTag() < windowEnd_ - 1) {
        // The lowest segment has dropped out below the view and is used again at the top. Its tag
        // rises each time, so the loop ends at the window's last segment at the latest.
        bottomToTopTmxMap();
    }
    // The other way round: a gap opens under the lowest segment, and the topmost one fills it,
    // until tag 0 is reached.
    while (y > lastScrollY_ && footOf(segments_.front()) + y > 0 && segments_.front()->getTag() > 0) {
        topTobottomTmxMap();
    }
    lastScrollY_ = y;
    hideDistantSegments();
}

// Position and tag are taken from the topmost segment before the rotation, while back() still
// means that one. updateMapInfo then reads the new tag. The tag grows by the number of live
// segments, and templateOf has to give the same template for both tags, since the map itself is
// not reloaded.
void FormGameMapUI::bottomToTopTmxMap() {
    TileMap* segment = segments_.front();
    segment->setPositionY(topOf(segments_.back()));
    segment->setTag(segments_.back()->getTag() + 1);
    std::rotate(segments_.begin(), segments_.begin() + 1, segments_.end());
    updateMapInfo(segment);
    restackSegments();
}

void FormGameMapUI::topTobottomTmxMap() {
    TileMap* segment = segments_.back();
    // A segment's position is its foot, so going below the lowest one takes off its own height.
    segment->setPositionY(footOf(segments_.front()) - heightOf(segment));
    segment->setTag(segments_.front()->getTag() - 1);
    std::rotate(segments_.begin(), segments_.end() - 1, segments_.end());
    updateMapInfo(segment);
    restackSegments();
}

/// What reaches over a segment's top edge stands in front of the next.
void FormGameMapUI::restackSegments() {
    int z = 0;
    for (TileMap* segment : segments_) {
        // The lowest segment gets -1 and each one above it one less.
        segment->setLocalZOrder(--z);
    }
}

// Hides what lies more than 150 units outside the view. At scroll position -3000 with a view of
// 1700 the band runs from 2850 to 4850, so a segment whose top is at 3000 still shows.
void FormGameMapUI::hideDistantSegments() {
    const float low = -lastScrollY_ - kSegmentOverhang;
    const float high = -lastScrollY_ + scrollView_->getContentSize().height + kSegmentOverhang;
    for (TileMap* segment : segments_) {
        segment->setVisible(topOf(segment) > low && footOf(segment) < high);
    }
}

void FormGameMapUI::updateMapInfo(TileMap* segment) {
    const std::vector<MapItem>& items = itemsByTemplate_[templateOf(segment->getTag())];
    for (std::size_t index = 0; index < items.size(); ++index) {
        showLevel(items[index], levelOf(*segment, index));
    }
    const auto showBox = [&](std::string_view name, int level) {
        // The upper bound is the first level of the next segment: with ten items, tag 0 covers 1
        // to 10 and 11 is out.
        const bool here = level >= levelOf(*segment, 0) && level < levelOf(*segment, items.size());
        // The box travels with its segment, so it is hidden while the segment stands for other
        // levels. Segments that never got a box pass null here.
        setShown(segment->getChildByName(name), here && showsFeatureBox(level));
    };
    showBox("chainMap", milestone::kChain);
    showBox("giftBox", milestone::kGiftBag);
    showBox("countDownBox", milestone::kCountDownGift);
    // One segment carries the cloud and may be reused further down, where the cloud must not cover
    // the path.
    setShown(segment->getChildByName("cloud"), segment->getTag() == windowEnd_ - 1);
}

} // namespace varn
