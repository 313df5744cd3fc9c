#pragma once

#include "game/app/AppDelegate.h"
#include "tests/game/support/Drawing.h"
#include "tests/support/EngineTest.h"

namespace support {

/// The real game with its real content, playing a drawn board through real touches:
///
///     play("r r g");
///     turn({0, 0});
///     EXPECT_EQ(picture(), "* * g");
class BoardTest : public EngineTest {
protected:
    using Level = varn::RunDataManager::LevelData;

    /// Has no introduction, and falls downwards.
    static constexpr int kPlainLevel = 7;
    static constexpr int kSlidingLevel = 30;

    BoardTest() { launch(); }

    /// Starts the game afresh on a screen of that size and waits until its data is loaded.
    void launch(engine::Size frameSize = {720, 1280});

    /// Enters the level; false when it is refused.
    bool enter(const Level& level, int number = kPlainLevel);

    /// The same, waiting until the board takes taps.
    void play(const Level& level, int number = kPlainLevel);
    void play(std::string_view drawing) { play(parseLevel(drawing)); }

    /// The same with a ball on a cell of its own beyond the picture, so that the board is never reshuffled.
    void playUnshuffled(Level level, int number = kPlainLevel);

    static Level withGoal(std::string_view drawing, int code, int count);

    static varn::GameMainScene& board() { return *varn::GameMainScene::mainScene; }
    std::string picture() const { return drawBoard(board(), drawnSize_); }
    static varn::ContainerObject& pieceOn(varn::Cell cell);
    static bool isPoppedUp(const std::string& screen);

    int countPlays(const std::string& effect) const;

    void tapCell(varn::Cell cell) { tap(board().screenPointOf(cell)); }

    /// Fills the entry slot and switches booster mode on.
    static void arm(int booster);

    /// In seconds.
    float timeUntil(const std::function<bool()>& done);

    /// Runs until the board takes taps again or the level is over. Gives the seconds that took.
    float settle();

    /// The seconds until the picture changes.
    float waitForChange();

    /// A tap that must cost one move, or with a booster none, and that leaves the board in order.
    void turn(varn::Cell cell, int booster = varn::booster::kNone);

    /// Lets the animations end, then expects every listed piece at its cell and no other left on the board.
    void expectInOrder();

private:
    varn::AppDelegate game_;
    varn::Cell drawnSize_;
};

} // namespace support
