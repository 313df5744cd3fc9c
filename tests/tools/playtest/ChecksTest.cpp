// Each check is shown a game that has been sabotaged in the way that it should notice.

#include "PlaytestTest.h"
#include "game/screens/ScreenTools.h"
#include "tools/playtest/driver/BoardChecks.h"
#include "tools/playtest/driver/Guide.h"
#include "tools/playtest/driver/Workers.h"
#include "varnCore/component/ui/UIBase.h"

#include <dlfcn.h>

#include <csignal>
#include <sstream>

namespace playtest {
namespace {

using namespace varn;
using testing::HasSubstr;

using Lists = GameMainScene::GameObjectData;

// Each test enters a level, damages the running game by hand, and expects the referee or the guide
// to find exactly that damage.
class Checks : public PlaytestTest {
protected:
    // Casts away const so that a test can change the board's own lists of pieces without the game
    // taking part.
    static Lists& lists() { return const_cast<Lists&>(board().getObjects()); }

    // Turns the referee's optional verdict into one string: its name and reason if there is one,
    // or "goes on" if there is none.
    std::string settle() {
        const auto verdict = referee.settle();
        return verdict ? verdict->getName() + ": " + verdict->why : "goes on";
    }
};

// Sets the cell and the position together, so that a moved piece still stands on its cell and the
// check for that stays quiet.
void moveTo(ContainerObject& piece, Cell cell) {
    piece.setCoord(cell);
    piece.setPosition(GameMainScene::mainScene->cellCentre(cell));
}

TEST_F(Checks, NoticeABoardInDisorder) {
    const std::pair<const char*, void (*)(Lists&)> cases[] = {
        {"1101 at 1,0 shares its cell",
         [](Lists& lists) {
             moveTo(*lists.candyList[0], {1, 0});
         }},
        {"1601 at 1,0 shares its cell",
         [](Lists& lists) {
             moveTo(*lists.bubbleList[0], {1, 0});
         }},
        {"1101 at 3,0 is not on a playable cell",
         [](Lists& lists) {
             moveTo(*lists.candyList[0], {3, 0});
         }},
        {"has left the board", [](Lists& lists) { lists.candyList[0]->removeFromParent(); }},
        {"does not stand on its cell", [](Lists& lists) { lists.candyList[0]->setPosition(1, 1); }},
        {"is hidden", [](Lists& lists) { lists.candyList[0]->setVisible(false); }},
        {"1102 at 2,0 and its web are out of step", [](Lists& lists) { lists.webbedList.clear(); }},
    };
    for (const auto& [complaint, sabotage] : cases) {
        // Entering anew for each case undoes the sabotage of the one before. The # is column 3,
        // the unplayable cell that a candy is moved to.
        ASSERT_EQ(enter("r+bubble r+bubble y+web # g"), std::nullopt);
        sabotage(lists());
        EXPECT_THAT(settle(), testing::AllOf(HasSubstr("broken"), HasSubstr(complaint)));
    }
}

TEST_F(Checks, NoticeAWrongCost) {
    // Takes one more move than the action did, so a tap that costs 1 is seen as 2, and a booster
    // that costs none as 1.
    const auto overcharge = [] { runData().setTempTarget(runData().getTempTarget() - 1); };
    enter("r r y y");
    referee.tapCell({0, 0});
    overcharge();
    EXPECT_EQ(settle(), "broken: a tap cost 2 moves");

    // The complaint about the booster names 1 move, not 2, so the move stolen after the tap must
    // not be counted again.
    referee.useBooster(booster::kShovel, {0, 0});
    overcharge();
    EXPECT_EQ(settle(), "broken: booster 0 cost 1 moves");

    // Nothing is overcharged here: this booster must not be mistaken for a wrong cost.
    referee.useBooster(booster::kFiveMoves, {0, 0});
    EXPECT_EQ(settle(), "goes on");
}

TEST_F(Checks, NoticeATurnThatNeverEnds) {
    enter("r r y y");
    referee.tapCell({0, 0});
    // Freezes the turn that the tap has begun, so settle() has to give up instead of waiting for
    // its end.
    board().stopAllActions();
    EXPECT_EQ(settle(), "stuck: the turn did not end");
}

TEST_F(Checks, TellAMissedReshuffleFromAHopelessBoard) {
    enter("r r y y");
    // Swapping the middle two candies turns r r y y into r y r y. No neighbours match, yet a
    // rearrangement would give a pair, so the game is at fault.
    moveTo(*lists().candyList[1], {2, 0});
    moveTo(*lists().candyList[2], {1, 0});
    EXPECT_THAT(settle(), HasSubstr("broken: no move is offered"));

    // Four different colours make no pair in any order, so this counts as a loss and not as a
    // fault.
    enter("r y g b");
    EXPECT_THAT(settle(), HasSubstr("lost: no arrangement"));
}

TEST_F(Checks, NoticeADialogThatCannotBeClosed) {
    // The round without sabotage shows that the guide can close this dialog, so the failure in the
    // other round is due to the moved button.
    for (const bool isSabotaged : {false, true}) {
        enter("r r y y");
        varnCore::UIBase* dialog = popUp("option2");
        game.step(engine::kFramesPerSecond);
        if (isSabotaged) {
            dialog->find("bt4")->setPosition(-1000, 0);
        }
        EXPECT_EQ(Guide(game).reachNewLevel(), !isSabotaged);
    }
}

TEST_F(Checks, NoticeANodeThatOutlivesItsScene) {
    enter("r r y y");
    // This extra reference keeps the candy alive when the stage is emptied. Once it is dropped,
    // the second call has nothing to report.
    engine::Ref<engine::Node> kept = lists().candyList[0];
    EXPECT_THAT(game.emptyStage(), testing::Optional(HasSubstr("nodes outlived")));
    kept = nullptr;
    EXPECT_EQ(game.emptyStage(), std::nullopt);
}

TEST_F(Checks, NoticeALeakInAWorker) {
    // Looks for the sanitizer's entry point in the running process. Without it the extra reference
    // below would go unnoticed and the test would fail.
    if (dlsym(RTLD_DEFAULT, "__asan_init") == nullptr) {
        GTEST_SKIP() << "Only the sanitizer can tell";
    }
    const Workers workers{
        .work = [this](int index) -> Report {
            enter("r r y y");
            // Only the second worker keeps a reference that is never released. It still returns
            // "tight", but "leaked" must be printed in its place, so a report counts only if its
            // process also ends well.
            if (index == 1) {
                lists().candyList[0]->retain();
            }
            game.emptyStage();
            return {"tight"};
        },
        .explainLoss =
            [](int, bool, const std::string&) {
                return Report{"leaked", false};
            },
    };
    std::ostringstream out;
    EXPECT_FALSE(workers.run(2, out));
    EXPECT_EQ(out.str(), "tight\nleaked\n");
}

// Worker 0 hangs, 1 is killed, 2 exits early and 3 succeeds. The output must follow the index,
// although the hung worker takes its whole second to be given up.
TEST(Workers, ReportInOrderAndOutliveThoseThatDie) {
    const Workers workers{
        .work = [](int index) -> Report {
            if (index == 0) {
                // Reading a volatile keeps the loop in place, as C++ lets a compiler assume that a
                // loop without side effects ends.
                for (volatile bool forever = true; forever;) {
                }
            } else if (index == 1) {
                std::raise(SIGKILL);
            } else if (index == 2) {
                // Ends the process at once, before the report below can be returned.
                std::_Exit(3);
            }
            return {"done"};
        },
        .explainLoss =
            [](int, bool hung, const std::string& why) {
                return Report{hung ? "hung" : why, false};
            },
        .jobs = 2,
        .secondsEach = 1,
    };
    std::ostringstream out;
    EXPECT_FALSE(workers.run(4, out));
    EXPECT_EQ(out.str(), "hung\nKilled\nexit status 3\ndone\n");
}

} // namespace
} // namespace playtest
