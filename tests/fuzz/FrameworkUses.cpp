/*
 * Has the framework's managers read an asset file that may be damaged, then puts the result on
 * stage for some frames, so that the data is used and not just parsed. The uses start with
 * loadFramework or loadScreens, which restart the sandbox and load the common files by fixed
 * names, one of which may be the input's. The managers are singletons and carry the data between
 * the helpers. Forms and particle groups are found by scanning a binary file for names that a
 * manager recognises, so loading must come before scanning.
 */
#include "Uses.h"
#include "game/app/GamePreloadScene.h"
#include "varnCore/component/animation/AniPlayer.h"
#include "varnCore/component/core/GlobleConfig.h"
#include "varnCore/component/core/SoundManager.h"
#include "varnCore/component/editorData/AIDataManager.h"
#include "varnCore/component/editorData/EditorDataManager.h"
#include "varnCore/component/editorData/ParticleDataManager.h"
#include "varnCore/component/editorData/SceneCommonDataManager.h"
#include "varnCore/component/editorData/TovoActionDataManager.h"
#include "varnCore/component/particle/ExtendParticleDataManager.h"
#include "varnCore/component/teach/TeachManager.h"
#include "varnCore/component/ui/TovoActionCreater.h"
#include "varnCore/component/ui/UIManager.h"
#include "varnCore/component/ui/text/UIRichTextSimple.h"

#include <set>

namespace fuzz {
namespace {

using namespace engine;
using namespace varnCore;

UIManager& screens() {
    return *UIManager::getInstance();
}

// The position is the middle of the 720 x 1280 design. Null is let through, as a create call may
// refuse the input.
void show(Node* node) {
    if (node != nullptr) {
        node->setPosition({360, 640});
        director().getRunningScene()->addChild(node);
    }
}

/// What in a binary file looks like a text and passes the test. The managers list no names themselves.
std::vector<std::string> namesIn(const std::string& file,
                                 const std::function<bool(const std::string&)>& test) {
    // A missing file counts as an empty one and yields no names.
    const std::string bytes = files().readText(file).value_or("");
    // The set drops repeated names and sorts the rest, so the shuffle in someOf starts from the
    // same order for the same bytes.
    std::set<std::string> names;
    for (std::size_t at = 2; at < bytes.size(); ++at) {
        // A name is taken to be a two-byte length, high byte first, and then its characters. For
        // 00 04 'm' 'a' 'i' 'n' the test holds at 'm', and the 4 before it gives "main". Names
        // whose high byte isn't zero are passed over, and substr cuts short a length that runs
        // past the end.
        if (bytes[at - 2] == 0 && bytes[at - 1] > 0 && bytes[at] > ' ') {
            if (std::string name = bytes.substr(at, bytes[at - 1]); test(name)) {
                names.insert(std::move(name));
            }
        }
    }
    return {names.begin(), names.end()};
}

std::vector<std::string> formNames() {
    return namesIn("UI/uiform.bin", [](const auto& name) { return screens().getFormTree(name) != nullptr; });
}

void loadFramework(Sandbox& sandbox, const Input& input) {
    // Comes first, because it rebuilds the managers that the lines below fill.
    sandbox.restart(input);
    GlobleConfig::getInstance()->setDesignSize({720, 1280});
    SceneCommonDataManager::getInstance()->initWithFile("Scene/scene.config");
    SoundManager::getInstance()->initWithFile("Scene/music.bin");
    EditorDataManager::getInstance()->initSystemVariatesAndQuestVarWithFile("Scene/questvar.bin");
}

void loadScreens(Sandbox& sandbox, const Input& input) {
    loadFramework(sandbox, input);
    TovoActionCreater::init();
    TovoActionDataManager::getInstance()->initWithFile("gameaction.bin");
    registerUIDefaultCreater();
    screens().initUIDataWithFile("UI/uiform.bin");
    screens().initUIControlDataWithFile("UI/uicontrol.bin");
    screens().initUISystem(director().getRunningScene());
}

void runSomeForm(Sandbox& sandbox) {
    // When the scan finds no names, someOf returns an empty list and no form is run.
    for (const std::string& name : sandbox.someOf(formNames(), 1)) {
        screens().runWithFormByName(name);
    }
}

} // namespace

void useMarkup(Sandbox& sandbox, const Input& input) {
    loadFramework(sandbox, input);
    show(UIRichTextSimple::create(input.getText(), Rect{60, 200, 300, 120}, sandbox.choose(2) == 0, 4.0F));
    sandbox.step(3);
}

void useTables(Sandbox& sandbox, const Input& input) {
    loadFramework(sandbox, input);
    EditorDataManager::getInstance()->initGameDataWithFile("gamedata.bin");
    AIDataManager::getInstance()->initWithFile("AIData.bin");
    ParticleDataManager::getInstance()->initWithFile("Scene/flyer.bin");
    // From -1 to 6, so the calls below also meet a negative index.
    const int index = sandbox.choose(8) - 1;
    EditorDataManager::getInstance()->setSystemVariateValue(index, 1);
    SoundManager::getInstance()->playSound(index);
    if (input.name.ends_with(".config")) {
        show(AniPlayer::create(AnimationID{.classIndex = index}));
    }
    sandbox.step();
}

void useActor(Sandbox& sandbox, const Input& input) {
    loadFramework(sandbox, input);
    // Takes the bare name out of the path: ANIMATION/hero.bin has start 10 and its dot at 14,
    // which leaves the four letters of hero. Without a slash, npos + 1 wraps round to 0.
    const std::size_t start = input.name.find('/') + 1;
    const std::string name = input.name.substr(start, input.name.rfind('.') - start);
    for (int count = 0; count < 6; ++count) {
        // As 3 and 2 share no factor, the six rounds pair each state from 0 to 2 with each type
        // from 0 to 1 exactly once.
        const Ref<AniPlayer> node = AniPlayer::create(name, 0, sandbox.choose(2), true,
                                                      AniPlayState(count % 3), AniPlayType(count % 2));
        if (!node) {
            return;
        }
        show(node);
        BaseAniPlayer& player = *node->getPlayer();
        // The ID may equal the action count itself: with three actions it is 0 to 3.
        player.setActionID(sandbox.choose(player.getActionCount() + 1), true);
        player.setSuitChange(sandbox.choose(2), sandbox.choose(3) - 1);
        player.setFlippedX(count == 0);
        player.setShowColAtkBoxRect(true);
        player.getKeyFrameCustomZoneData(count);
        player.getKeyFrameBaseData(BaseAniPlayer::KeyFrameBaseType(count % 4));
    }
    for (int glance = 0; glance < 6; ++glance) {
        sandbox.step(5);
    }
}

void useScreens(Sandbox& sandbox, const Input& input) {
    loadScreens(sandbox, input);
    for (const std::string& name : sandbox.someOf(formNames(), 3)) {
        // About one form in three opens as a pop-up. The removal below follows in both cases, so
        // it must cope with a form that was run instead.
        if (sandbox.choose(3) == 0) {
            screens().popUpFormByName(name);
        } else {
            screens().runWithFormByName(name);
        }
        sandbox.step();
        sandbox.fidget(4);
        screens().removePopUpForm();
    }
    sandbox.step();
}

void useControlActions(Sandbox& sandbox, const Input& input) {
    loadScreens(sandbox, input);
    runSomeForm(sandbox);
    TovoActionDataManager& actions = *TovoActionDataManager::getInstance();
    // IDs are tried from 0 upwards until the first that is missing, so actions after a gap aren't
    // run. Each gets a new node of its own, which keeps their effects on the node apart.
    for (int id = 0; actions.hasControlAction(id); ++id) {
        actions.runActionByNode(Sandbox::add<Node>(), id);
    }
    for (int glance = 0; glance < 3; ++glance) {
        sandbox.step(20);
    }
}

void useTutorials(Sandbox& sandbox, const Input& input) {
    loadScreens(sandbox, input);
    TeachDataManager& data = *TeachDataManager::getInstance();
    data.initWithFile("teachData.bin");
    registerUIDefaultTeachType();
    varn::GamePreloadScene::registerTeachForMe();
    runSomeForm(sandbox);

    std::vector<int> tutorials;
    for (int tutorial = 0; tutorial < data.getTeachDataCount(); ++tutorial) {
        // An index without steps would waste one of the two picks below.
        if (data.getTeachDataCountByIndex(tutorial) > 0) {
            tutorials.push_back(tutorial);
        }
    }
    TeachManager& teacher = *TeachManager::getInstance();
    for (const int tutorial : sandbox.someOf(tutorials, 2)) {
        teacher.runTeachByIndex(tutorial);
        // A tutorial may end before its third round, so isRunning is asked each time.
        // runNextTeachData moves it on even when the gestures didn't.
        for (int step = 0; step < 3 && teacher.isRunning(); ++step) {
            sandbox.step(step == 0 ? 62 : 2);
            sandbox.fidget(3);
            teacher.runNextTeachData();
        }
    }
    sandbox.step();
}

void useParticleGroups(Sandbox& sandbox, const Input& input) {
    loadFramework(sandbox, input);
    ExtendParticleDataManager& particles = *ExtendParticleDataManager::getInstance();
    particles.initWithFile(input.name);
    // The scan reads the same file that the manager has just loaded, and the manager's lookup
    // decides which strings count as names.
    const auto names =
        namesIn(input.name, [&](const auto& name) { return particles.hasParticleGroup(name); });
    for (const std::string& name : sandbox.someOf(names, 8)) {
        show(particles.createParticleGroupByName(name));
    }
    for (int glance = 0; glance < 4; ++glance) {
        sandbox.step(15);
    }
}

} // namespace fuzz
