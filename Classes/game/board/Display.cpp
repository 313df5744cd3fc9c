// The head-up display, as far as the board drives it. The screen "stage" may lack any element, or be absent.

#include "engine/skeleton/SkeletonNode.h"
#include "game/board/Effects.h"
#include "game/board/GameMainScene.h"
#include "game/state/GameManager.h"
#include "varnCore/component/ui/UIManager.h"
#include "varnCore/component/ui/pictures/UIProgressBar.h"
#include "varnCore/component/ui/text/UILabelBase.h"

namespace varn {

using namespace engine;
using namespace varnCore;

namespace {

struct StarMark {
    const char* element;
    float score;
};

constexpr StarMark kStarMarks[] = {{"or6", 38000}, {"or5", 24000}, {"or4", 4000}};

constexpr int kFirstWarning = 10;
constexpr int kLastWarning = 5;
constexpr int kAlarmAction = 27;

void slideInAndOut(Node* notice) {
    constexpr float kStepTime = 0.5F;
    constexpr Vec2 kWay{400, 0};
    if (notice != nullptr) {
        notice->runAction(act::sequence(act::ease(easing::backOut, act::moveBy(kStepTime, kWay)),
                                        act::delay(kStepTime),
                                        act::ease(easing::backIn, act::moveBy(kStepTime, -kWay))));
    }
}

} // namespace

void GameMainScene::formGameUI(const RunDataManager::LevelData& level) {
    stage_ = UIManager::getInstance()->getFormRootByName("stage");
    bindGoals(level);
    scoreBar_ = dynamic_cast<UIProgressBar*>(findElement("tb3"));
    for (std::size_t i = 0; i < starSprites_.size(); ++i) {
        if (UIBase* star = findElement(kStarMarks[i].element)) {
            star->setVisible(false);
            starSprites_[i].element = star;
        }
    }
    bindSlots();
}

UIBase* GameMainScene::findElement(const std::string& name) const {
    return stage_ != nullptr ? stage_->findChildByName("stage", name) : nullptr;
}

/// On the board node. Elements are pinned to the screen's edges, so where one stands depends on its shape.
Vec2 GameMainScene::centreOf(const UIBase* element) const {
    if (element == nullptr) {
        return designCentre();
    }
    return boardNode_->convertToNodeSpace(element->convertToWorldSpace(element->getTouchRect().centre()));
}

// Score

/// `extraPieces` is one less than the number removed.
void GameMainScene::progressControl(std::ptrdiff_t extraPieces, Removal removal) {
    // In the order of Removal.
    constexpr int kBonuses[] = {50, 750, 2050, 1450, 2400};
    score_ += static_cast<float>((30 * extraPieces + 80) * extraPieces + kBonuses[static_cast<int>(removal)]);
    showScore();
}

void GameMainScene::showScore() {
    if (UIProgressBar* bar = scoreBar_) {
        bar->setPercent(score_, kFullScore, false);
    }
    for (std::size_t i = 0; i < starSprites_.size(); ++i) {
        Star& star = starSprites_[i];
        if (star.element != nullptr && score_ >= kStarMarks[i].score && !std::exchange(star.isShown, true)) {
            star.element->setVisible(true);
            addParticles(*star.element, "StarBlast");
        }
    }
}

// Moves

void GameMainScene::showMoves() {
    if (UILabelBase* label = gameManager().getMoveCount()) {
        label->setString(getMovesLeft());
    }
}

void GameMainScene::warnOfFewMoves() {
    if (!flags_.isPlaying) {
        return;
    }
    if (getMovesLeft() == kFirstWarning) {
        slideInAndOut(findElement("or14"));
    } else if (getMovesLeft() == kLastWarning) {
        slideInAndOut(findElement("or15"));
        if (UIBase* holder = findElement("or37")) {
            addAnimation(*holder, "actUI", kAlarmAction);
        }
    }
}

// The character, and the shade behind a pair's effect

void GameMainScene::cheer(Mood mood) {
    // The character's animations are numbered, and those for tall screens have the digit twice.
    const auto pose = [](char digit) {
        return "uizhuangtai_" + std::string(gameManager().getIsFullScreen() ? 2 : 1, digit);
    };
    if (SkeletonNode* character = runData().getSpine()) {
        playThen(*character, pose(mood == Mood::Pleased ? '2' : '3'), pose('1'));
    }
}

void GameMainScene::showOverlay(bool runsAction) {
    if (UIBase* overlay = findElement("or46")) {
        overlay->setVisible(true);
        if (runsAction) {
            overlay->runEnterAction();
        }
    }
}

void GameMainScene::hideOverlay(bool runsAction) {
    if (UIBase* overlay = findElement("or46")) {
        if (runsAction) {
            overlay->runOutAction();
        }
        overlay->setVisible(false);
    }
}

} // namespace varn
