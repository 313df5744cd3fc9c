// The only file of the screens that knows the level scene.

#include "game/screens/FormGameStageUI.h"

#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonNode.h"
#include "game/board/Effects.h"
#include "game/board/GameMainScene.h"
#include "game/screens/ScreenTools.h"
#include "game/state/GameManager.h"
#include "varnCore/component/particle/ParticleGroup.h"
#include "varnCore/component/ui/text/UILabelFNT.h"

#include <algorithm>

namespace varn {

using namespace engine;
using namespace varnCore;

namespace {

constexpr Vec2 kTallScreenCharacterPlace{-2, -40};

/// The goals are on show until then.
constexpr float kIntroductionDelay = 2.4F;

/// From the middle of the screen to the edge of the largest board's frame.
constexpr float kBoardReach = kMaxBoardSide * kHalfCell + 15;

constexpr float kGlowScale = 0.6F;
constexpr int kGlowZ = 400;

/// Null once the level is won or failed.
GameMainScene* undecidedLevel() {
    // Either flag settles the level. The result is also null while no level scene exists, so
    // callers need a single test for both.
    const bool isDecided = gameManager().getFlag(flag::kGameWin) || gameManager().getFlag(flag::kGameOver);
    return isDecided ? nullptr : GameMainScene::mainScene.get();
}

bool isEntrySlotChosen() {
    return gameManager().getItemType() == kEnterSlot;
}

// A missing background simply gets no shade.
void addShade(Node* background, const std::string& image) {
    if (background != nullptr) {
        background->addChild(create<Sprite>(image));
    }
}

} // namespace

FormGameStageUI::FormGameStageUI(CustomControlCreateFuncParameters&& parameters) {
    initWith(parameters);
    for (const char* name : {"display", "or14", "or15"}) {
        keepAboveBoard(find(name));
    }
    // addBlankBg() is static and has no form to search, so it gets the two backgrounds back from
    // the game manager.
    gameManager().setTwoBlankBg(find("or32"), find("or45"));
    addCharacter();
    popUp("target");
    scheduleIntroduction();
    showMoves();
    onTap("bt1", [] {
        // Once the level is decided, or without a level scene, the tap is ignored.
        if (undecidedLevel() != nullptr) {
            popUp("option2");
        }
    });
    onTap("bt2", [this] { tapCountDownSlot(); });
    onTap("bt3", [this] { tapEntrySlot(); });
}

void FormGameStageUI::keepAboveBoard(UIBase* element) {
    if (element != nullptr) {
        // The lift is the part by which the element reaches below the tallest board's top. With
        // that top at 900, an element whose rectangle starts at 860 moves up by 40, while one at
        // 920 stays, because a negative overlap is cut to zero.
        const float boardTop = gameManager().getVisibleDesignSize().centre().y + kBoardReach;
        const float overlap = std::max(boardTop - element->getRectOnScreen().y, 0.0F);
        element->settleAt(element->getPosition() + Vec2{0, overlap});
    }
}

void FormGameStageUI::addCharacter() {
    if (UIBase* holder = find("or3")) {
        // The looping character is handed to the run data. A full screen gets a different
        // animation as well as the shifted place.
        runData().setSpine(
            gameManager().getIsFullScreen()
                ? playLoop(*holder, Skeleton::Character, "uizhuangtai_11", kTallScreenCharacterPlace)
                : playLoop(*holder, Skeleton::Character, "uizhuangtai_1"));
    }
}

void FormGameStageUI::scheduleIntroduction() {
    const int level = runData().getLevelNum();
    // Only the highest level reached can introduce something, so replaying an earlier introduction
    // level shows no lesson.
    if (level == runData().getMaxLevelNum() && std::ranges::count(runData().introLevels, level) > 0) {
        // Set at once rather than with the pop-up, so that the flag already holds during the
        // delay.
        gameManager().setFlag(flag::kIsHaveTeach, true);
        GameManager::doDelayFuction(this, kIntroductionDelay, [] { popUp("teach 3"); });
    }
}

void FormGameStageUI::showMoves() {
    auto* label = find<UILabelFNT>("tb2");
    const RunDataManager::LevelData* level = runData().findCurrentLevel();
    if (label != nullptr && level != nullptr) {
        gameManager().setMoveCount(label);
        // The target is stored first, because the label's text is read back from it.
        runData().setTempTarget(level->moveCount);
        label->setString(runData().getTempTarget());
    }
}

// The booster slots

void FormGameStageUI::tapCountDownSlot() {
    // A tap has two meanings. A slot that holds a booster toggles booster mode, and one without a
    // booster touches the box if that is ready.
    GameMainScene* level = undecidedLevel();
    if (level == nullptr || !gameManager().getFlag(flag::kCountDownIsOpen)) {
        return;
    }
    if (level->countDownItemIndex != booster::kNone) {
        toggleBoosterMode(kCountDownSlot, "or28");
    } else if (level->countDownBoxReady) {
        level->touchCountDownBox();
        // Cleared after the touch, so that another tap does not touch the same box again.
        level->countDownBoxReady = false;
    }
}

void FormGameStageUI::tapEntrySlot() {
    const GameMainScene* level = undecidedLevel();
    // Unlike the countdown slot, this one has nothing to open: without a booster, or before the
    // slots are ready, the tap is ignored.
    if (level != nullptr && level->enterItemIndex != booster::kNone && level->itemSlotsReady) {
        toggleBoosterMode(kEnterSlot, "or27");
    }
}

void FormGameStageUI::toggleBoosterMode(std::string_view slot, const std::string& holderName) {
    // addBlankBg() sets this flag, so it means that booster mode is on. A tap on either slot then
    // ends the mode, whichever slot began it.
    if (gameManager().getFlag(flag::kIsCloseUseItem)) {
        removeBlank();
        return;
    }
    // Must come before addBlankBg(), which picks its shade by the chosen slot and pops the hint,
    // whose constructor asks getChosenBooster().
    gameManager().setItemType(slot);
    if (UIBase* holder = find(holderName)) {
        Node* glow = addParticles(*holder, "touchItem", {0, 0}, kGlowZ, kGlowScale);
        // The cast gives null if the glow is not a ParticleGroup.
        gameManager().setParticle(dynamic_cast<ParticleGroup*>(glow));
    }
    addBlankBg();
}

int FormGameStageUI::getChosenBooster() {
    const GameMainScene* level = GameMainScene::mainScene;
    // Does not use undecidedLevel(), so the answer stays available after the level is won or
    // failed.
    if (level == nullptr) {
        return booster::kNone;
    }
    // Whatever is not the entry slot counts as the countdown slot. The result can be kNone, so
    // callers check it before using it as an index.
    return isEntrySlotChosen() ? level->enterItemIndex : level->countDownItemIndex;
}

void FormGameStageUI::addBlankBg() {
    gameManager().setFlag(flag::kIsCloseUseItem, true);
    gameManager().setFlag(flag::kIsBuyItem, true);
    // The small background's picture depends on the slot, while the big one's is the same for
    // both.
    addShade(gameManager().getBlankBgSmall(), isEntrySlotChosen() ? "src/item_1.png" : "src/item_0.png");
    addShade(gameManager().getBlankBgBig(), "src/item_2.png");
    popUp("UseItem");
}

void FormGameStageUI::removeBlank() {
    leaveBoosterMode();
}

} // namespace varn
