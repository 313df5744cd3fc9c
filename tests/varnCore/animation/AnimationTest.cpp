/*
 * Lays out an actor file byte by byte and sets up the assets that the animation tests share. The
 * constructor writes the actors, images, class list and sound table to the test's folder, and only
 * then has the managers read the class list and the sound table. Tests refer to an actor by its
 * place in the class list and put it on the scene with show().
 */
#include "AnimationTest.h"

#include "engine/base/Files.h"
#include "varnCore/component/core/SoundManager.h"
#include "varnCore/component/editorData/SceneCommonDataManager.h"

namespace varnCore {

using support::ByteLayout;

// Each section opens with its count and the next one follows directly. An added item therefore
// needs a new count, and new starting places in the table that points to it.
engine::Bytes sampleActor() {
    ByteLayout file;
    file.i8(0, /*images*/ 2).text("base.png").i8(2).text("red").text("blue").text("glow.png").i8(-1);
    file.i16(/*modules*/ 2).i8(0).i16(0, 0, 40, 20).i8(1).i16(1, 2, 3, 4);
    file.i16(/*reserved*/ 1).i8(9).i16(9, 9, 1).i32(9);

    // The frames draw 1, 2, 8 and 2 modules from one shared list, starting at 0, 0, 0 and 8. The
    // fifth start, 10, is the end of the list. Frames 0 and 1 thus reuse the first modules of
    // frame 2.
    file.i16(/*frames*/ 4)
        .i8(/*boxes*/ 0, 1, 9, 9, 9, 9, 9, 9)
        .i8(/*counts*/ 1, 2, 8, 2)
        .i16(/*firsts*/ 0, 0, 0, 8, 10);
    file.i16(/*frame modules*/ 10);
    for (int orientation = 0; orientation < 8; ++orientation) {
        file.i8(orientation).i16(0, orientation * 100, 0, 9, 9, -1, 9);
    }
    // These two complete the ten announced above. The second last number is the transform: 0 for
    // the one at the end of the file, -1 for none.
    file.i8(3).i16(0, 10, 5, 9, 9, 0, 9).i8(200).i16(1, 0, 0, 9, 9, -1, 9);

    // The counts add up to the six sequences: 4 + 1 + 0 + 1. Action 2 starts at 5, where action 3
    // does, and so has none.
    file.i16(/*actions*/ 4).i8(9, 9, 9, 9).i8(/*counts*/ 4, 1, 0, 1).i16(/*firsts*/ 0, 4, 5, 5, 6);
    file.i16(/*sequences*/ 6);
    // Written apart from the others as only this sequence has key-frame data: 11 as a base value,
    // -20 under key 7, and a zone under key 2.
    file.i16(0, 11, 0, 0).i8(3).i16(0, -1, 9, 9, /*values*/ 1, 7, -20, /*zones*/ 1, 2, 1, 2, 3, 4);
    for (const auto& [frame, sound] : {std::pair{1, 0}, {0, -1}, {0, -1}, {2, -1}, {3, -1}}) {
        file.i16(0, 0, 0, 0).i8(1).i16(frame, sound, 9, 9, 0, 0);
    }

    // Boxes are stored as two corners: 10, 20, 50, 60 is read as a box at (10, 20) that is 40 wide
    // and 40 high.
    file.i16(/*boxes*/ 1, 2, /*collision*/ 10, 20, 50, 60, /*attack*/ 0, 0, 0, 0, -1, -2, 3, 4);
    file.i16(/*reserved*/ 1).i8(9, 9, 9, 9, 9);
    // A turn of 30 degrees, scales of 150 and 50 percent, and red with an alpha of 0x80, which is
    // 128.
    return file.i16(/*transforms*/ 1, 30).i32(150, 50, 0x80FF0000).bytes;
}

AnimationTest::AnimationTest() {
    addAssets(support::testAssets("varnCore"));
    writeFile("ANIMATION/sample.actor", sampleActor());
    writeFile("ANIMATION/other.actor", sampleActor());
    for (const char* image : {"vfs/red.png", "vfs/blue.png", "vfs/glow.png"}) {
        writeImage(image, 40, 20);
    }
    engine::Image base(40, 20);
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 40; ++x) {
            base.getPixels()[y * 40 + x] =
                x < 20 && y < 10 ? engine::Color{255, 0, 0} : engine::Color{0, 0, 255};
        }
    }
    base.savePng(folder.pathOf("vfs/base.png"));

    ByteLayout config;
    config.i16(0, 0, 0, 0, 5);
    // The order must match the enum ActorClass, whose values are places in this list.
    for (const char* name : {"sample", "other", "glider", "twin", "absent"}) {
        config.i32(0).text(name);
    }
    writeFile("classes", config.i16(0, 1).text("glow.png").i8(1).bytes);
    SceneCommonDataManager::getInstance()->initWithFile("classes");

    writeFile("sounds/a", "sound");
    writeFile("sounds/b", "sound");
    writeFile("sound-table", ByteLayout().i16(2).text("a").text("b").bytes);
    SoundManager::getInstance()->initWithFile("sound-table");
}

AniPlayer& AnimationTest::show(const AnimationID& id) {
    // The scene keeps the player alive, so the returned reference must not be used once the player
    // has been removed.
    AniPlayer* player = AniPlayer::create(id);
    player->setPosition(100, 600);
    scene().addChild(player);
    return *player;
}

void AnimationTest::writeSkeletal(const std::string& name, const engine::Bytes& description) const {
    writeFile("ANIMATION/" + name + ".sp", description);
    writeFile("EFFECT/" + name + ".json", engine::files().readText("EFFECT/glider.json").value_or(""));
    writeFile("EFFECT/" + name + ".atlas", engine::files().readText("EFFECT/glider.atlas").value_or(""));
}

} // namespace varnCore
