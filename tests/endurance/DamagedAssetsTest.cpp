/*
 * Damages the game's assets one file at a time and runs the whole game on each damaged set, to see
 * that it reaches the end of the tour and logs what it ought to. The fixture fills a temporary
 * folder with links to the built assets, and Tour plays the game on that folder in a child process
 * whose exit code tells whether anything was logged. For each file the order is damage(),
 * expectOfTour(), mend(); without the last step the damage would pile up and no log line could be
 * pinned to one file.
 */
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Settings.h"
#include "engine/skeleton/SkeletonNode.h"
#include "engine/text/Label.h"
#include "game/app/AppDelegate.h"
#include "game/board/GameMainScene.h"
#include "game/screens/FormGameFailUI.h"
#include "game/state/GameState.h"
#include "game/state/Tutorials.h"
#include "tests/game/support/Drawing.h"
#include "tests/support/EngineTest.h"
#include "varnCore/component/teach/TeachManager.h"
#include "varnCore/component/ui/UIManager.h"

#include <unistd.h>

#include <filesystem>
#include <set>

namespace varn {
namespace {

namespace fs = std::filesystem;
using namespace engine;
using namespace varnCore;

enum class Damage { Missing, Empty, CutShort };
// Looked up by the index of the test parameter, so this list, the enum and the values given at the
// foot of the file must keep one order.
constexpr const char* kDamageNames[] = {"Missing", "Empty", "CutShort"};
// Used as exit codes of the child process. They start at 10 to stay apart from the usual 0 and 1
// of a process that ended in some other way.
enum Outcome { kSilent = 10, kLogged };

bool isPicture(const fs::path& file) {
    return file.extension() == ".png" || file.extension() == ".jpg";
}

/// Starts the game on a folder of assets, and passes through every scene whatever fails on the way.
class Tour {
public:
    Tour(const std::string& assets, bool decodesPictures)
        : engine_(platform_.get(), {.assetFolders = {assets}}) {
        platform_.graphics.setDecodingImages(decodesPictures);
    }

    void take() {
        settings().setInt("maxLevel", 30);
        engine_.launch(game_);
        wait(130);
        playLevel();
        for (const GameState state : {GameState::Loading, GameState::PowerRefill, GameState::MiniGameEntry,
                                      GameState::MiniGame, GameState::Map}) {
            enterState(state);
            wait(10);
            tap({360, 400});
        }
        showRarities();
        popUp("target2");
    }

private:
    void wait(int frames) {
        // All frames but the last go undrawn: wait(10) runs nine unseen and one in full. Even
        // wait(0) runs one frame.
        for (int frame = 1; frame < frames; ++frame) {
            engine_.runFrameUnseen();
        }
        engine_.runFrame();
    }

    void tap(Vec2 point) {
        director().getInput().feedTap(point);
        wait(10);
    }

    void playLevel() {
        // The small board must be in place before the level is entered.
        runData().levels[0] = support::parseLevel("r r r+timer / r r r / r r g");
        runData().setLevelNum(1);
        enterState(GameState::Level);
        wait(180);
        UIManager::getInstance()->removePopUpFormByName("teach 3");
        wait(120);
        // The scene is looked up anew before each tap, so the loop ends as soon as there is none.
        for (int x = 0; x < 3 && GameMainScene::mainScene; ++x) {
            tap(GameMainScene::mainScene->screenPointOf({x, 0}));
        }
        popUp("victory");
        if (auto* failure = UIManager::screenOf<FormGameFailUI>(popUp("fail"))) {
            failure->refreshMainScene([] {}, false);
        }
        wait(10);
    }

    UIBase* popUp(const std::string& screen) {
        // The form may be destroyed during the frames that follow. The weak handle then turns
        // null, and the caller gets null instead of a dangling pointer.
        const Weak<UIBase> form = UIManager::getInstance()->popUpFormByName(screen);
        wait(10);
        return form;
    }

    /// What only rare moments of the game ask for.
    void showRarities() {
        Scene& scene = *director().getRunningScene();
        for (const Skeleton skeleton : {Skeleton::BigBoom, Skeleton::GiftGlow, Skeleton::Introductions,
                                        Skeleton::Stopwatch, Skeleton::Promotion}) {
            scene.addChild(makeSkeleton(skeleton));
        }
        scene.addChild(create<Label>(FontSpec::system(20), "1"));
        TeachManager::getInstance()->runTeachByIndex(tutorial::kPower);
        wait(10);
    }

    // The engine is built on the platform, so the platform has to be declared first; it is then
    // also destroyed last.
    HeadlessPlatform platform_;
    AppDelegate game_;
    Engine engine_;
};

class DamagedAssets : public testing::TestWithParam<Damage> {
protected:
    DamagedAssets() {
        for (const auto& entry : fs::recursive_directory_iterator(support::builtAssets())) {
            if (entry.is_regular_file()) {
                // The set is filled and the folder linked in one go, so names_ holds the path of
                // each asset relative to the built folder.
                mend(*names_.insert(entry.path().lexically_relative(support::builtAssets())).first);
            }
        }
    }

    /// Every data file, and a picture of each use. The headless platform opens no sound.
    std::set<std::string> chooseFiles() const {
        std::set<std::string> chosen = names_;
        std::erase_if(chosen, [](const fs::path& name) {
            return name == ".manifest.json" || name.extension() == ".mp3" || isPicture(name);
        });
        // These pictures come back by name after the filter has dropped all pictures. Each has to
        // exist among the built assets, because damage() reads it before spoiling it.
        chosen.insert({"ScrollMap/meadow.jpg", "border/blankBg.png", "fonts/diaoke.png", "src/baise.png",
                       "ui/dialog.png", "vfs/board-0.png"});
        return chosen;
    }

    /// In a process of its own, since the game starts only once in each.
    void expectOfTour(const std::string& damagedFile, Outcome outcome) const {
        const auto tour = [&] {
            Outcome heard = kSilent;
            setLogSink([&heard](std::string_view line) {
                std::cerr << line << '\n';
                // One expected line leaves the outcome as it was. Any other sets kLogged, and
                // nothing sets it back.
                heard = line == "The host has no promotion icon" ? heard : kLogged;
            });
            // Pictures are decoded only when the damaged file is one. The temporary Tour is
            // destroyed at the end of this statement, so lines logged during its teardown still
            // count.
            Tour(assets_.getPath(), isPicture(damagedFile)).take();
            _exit(heard);
        };
        EXPECT_EXIT(tour(), testing::ExitedWithCode(outcome), "") << damagedFile;
    }

    void damage(const std::string& name) const {
        const std::string whole = Files().readText(assets_.pathOf(name)).value();
        // The link has to go before anything is written, or the write would pass through it into
        // the built asset itself.
        fs::remove(assets_.pathOf(name));
        if (GetParam() != Damage::Missing) {
            // A file of 9 bytes that is cut short keeps its first 4.
            assets_.write(name, whole.substr(0, GetParam() == Damage::Empty ? 0 : whole.size() / 2));
        }
    }

    void mend(const std::string& name) const {
        // A link cannot be created over an existing file. After Damage::Missing there is nothing
        // to remove, which is no error.
        fs::remove(assets_.pathOf(name));
        fs::create_symlink(fs::path(support::builtAssets()) / name, assets_.pathOf(name));
    }

private:
    support::TempFolder assets_;
    std::set<std::string> names_;
};

TEST_P(DamagedAssets, AreLoggedAndTheGameGoesOn) {
    const std::set<std::string> optional{"Scene/flyer.bin", "Scene/music.bin", "Scene/scene.config"};
    // The undamaged assets must pass in silence first, otherwise a logged line would prove nothing
    // about the damage.
    expectOfTour("", kSilent);
    for (const std::string& name : chooseFiles()) {
        damage(name);
        // The optional files may be missing or empty without a word, but half of one must be
        // logged like any other damage.
        expectOfTour(name, GetParam() != Damage::CutShort && optional.contains(name) ? kSilent : kLogged);
        mend(name);
    }
}

INSTANTIATE_TEST_SUITE_P(Each, DamagedAssets,
                         testing::Values(Damage::Missing, Damage::Empty, Damage::CutShort),
                         [](const auto& test) { return kDamageNames[test.index]; });

} // namespace
} // namespace varn
