/*
 * Exercises the smaller widgets through the input a user would give and the quads, texts, events
 * and log lines that come out. Widgets are added to the scene, frames are stepped, and quads()
 * then shows what the last frame drew. The shared image of 200 by 40 is centred on the position
 * given to addAt(), so at (200, 200) it covers x from 100 to 300 and y from 180 to 220; most
 * expected coordinates follow from that.
 */
#include "engine/widgets/LoadingBar.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/SimpleParticleSystem.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/TextInput.h"
#include "engine/widgets/VideoPlayer.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

using support::isNear;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Widgets : public support::EngineTest {
protected:
    Widgets() { writeImage("bar.png", 200, 40); }

    template <class T, class... Args>
    static T* addAt(Vec2 position, Args&&... args) {
        T* widget = add<T>(std::forward<Args>(args)...);
        widget->setPosition(position);
        return widget;
    }

    void type(const std::string& text) {
        director().getInput().feedText(text);
        step();
    }

    const std::vector<Quad>& quads() const { return platform.graphics.getQuads(); }
};

TEST_F(Widgets, ABarShowsTheStartOfItsImageFromItsOrigin) {
    const struct {
        LoadingBar::Origin origin;
        Vec2 imageStart;
        Vec2 opposite;
        Vec2 oppositeUv;
    } cases[] = {
        {LoadingBar::Origin::Left, {100, 220}, {150, 180}, {0.25F, 1}},
        {LoadingBar::Origin::Right, {300, 220}, {250, 180}, {0.25F, 1}},
        {LoadingBar::Origin::Top, {100, 220}, {300, 210}, {1, 0.25F}},
        {LoadingBar::Origin::Bottom, {100, 180}, {300, 190}, {1, 0.25F}},
    };
    auto* bar = addAt<LoadingBar>({200, 200}, "bar.png", 25.0F);
    for (const auto& [origin, imageStart, opposite, oppositeUv] : cases) {
        bar->setOrigin(origin);
        step();
        ASSERT_EQ(quads().size(), 1);
        EXPECT_THAT(quads()[0].topLeft.position, isNear(imageStart));
        EXPECT_THAT(quads()[0].bottomRight.position, isNear(opposite));
        EXPECT_THAT(quads()[0].bottomRight.uv, isNear(oppositeUv));
    }
}

TEST_F(Widgets, ABarWithCapsKeepsTheEndOfItsImage) {
    addAt<LoadingBar>({200, 200}, "bar.png", 50.0F)->setCapLength(20);
    step();
    ASSERT_EQ(quads().size(), 3);
    // Half of the bar ends at x = 200, and the closing cap of 20 starts at 180. It still shows the
    // last 20 pixels of the image, from 180 / 200 = 0.9, instead of what lies at the halfway mark.
    EXPECT_THAT(quads()[2].topLeft.position, isNear({180, 220}));
    EXPECT_THAT(quads()[2].topLeft.uv, isNear({0.9F, 0}));
}

TEST_F(Widgets, ASliderFollowsItsFingerAndKeepsItFromAScrollView) {
    auto* view = add<ScrollView>();
    view->setContentSize({720, 1280});
    view->setBounceEnabled(true);
    auto* slider = create<Slider>(Slider::Images{"bar.png", "bar.png", ""});
    slider->setPosition(200, 200);
    slider->setMaxPercent(10);
    view->addChild(slider);
    std::vector<int> values;
    slider->setChangeCallback([&values](int value) { values.push_back(value); });

    // 160 is 60 of 200 along the slider, which is 3 of 10. 163 gives 3.15, still 3, so no second
    // call follows. 700 is held to 10, and that finger's climb of 400 must not scroll the view,
    // although bounce is on.
    touch(TouchPhase::Began, {160, 200});
    touch(TouchPhase::Moved, {163, 200});
    touch(TouchPhase::Moved, {700, 600});
    EXPECT_EQ(view->getInnerContainerPosition().y, 0);
    touch(TouchPhase::Ended, {700, 600});
    // This tap misses the slider, which ends at y = 220, and the next one finds it disabled.
    tap({200, 400});
    slider->setEnabled(false);
    tap({200, 200});
    EXPECT_THAT(values, ElementsAre(3, 10));
}

TEST_F(Widgets, AFieldTakesTypingOnlyWhileItIsTheOneLastTapped) {
    auto* lower = addAt<TextInput>({200, 200}, Size{300, 60}, "bar.png", TextInput::Options{.maxLength = 3});
    auto* upper = addAt<TextInput>({200, 400}, Size{300, 60}, "bar.png", TextInput::Options{});
    type("nobody");
    tap({200, 200});
    // The limit counts characters and not bytes: the three that fit take 1 + 2 + 3 = 6 bytes, and
    // the final e is refused. Backspace then removes the euro sign whole.
    type("né€e");
    EXPECT_EQ(lower->getText(), "né€");
    pressKey(Key::Backspace);

    tap({200, 400});
    type("up");
    // Editing ends in both ways shown here, by Enter and by a tap elsewhere, and text typed
    // afterwards reaches neither field.
    pressKey(Key::Enter);
    type("nobody");
    tap({200, 400});
    tap({600, 900});
    type("nobody");
    EXPECT_EQ(lower->getText(), "né");
    EXPECT_EQ(upper->getText(), "up");
}

TEST_F(Widgets, AFieldFiltersWhatIsTyped) {
    const std::pair<TextInput::Options, const char*> cases[] = {
        {{}, "-1a .2-.\n"},
        {{.inputMode = TextInput::InputMode::Integer}, "-12"},
        {{.inputMode = TextInput::InputMode::Decimal}, "-1.2"},
        {{.inputMode = TextInput::InputMode::Address, .inputFlag = TextInput::InputFlag::Uppercase},
         "-1A.2-."},
    };
    // The pair is taken by value because the array is const and the return type is still to be
    // filled in. It follows from the expected text: where that ends in a line break, Enter has to
    // insert one; elsewhere Enter adds nothing.
    for (auto [options, expected] : cases) {
        options.returnType =
            std::string_view(expected).ends_with('\n') ? TextInput::ReturnType::NewLine : options.returnType;
        auto* field = add<TextInput>(Size{300, 60}, "bar.png", options);
        field->setEditing(true);
        // The tab is dropped in all modes. Integer keeps a minus only at the front, Decimal also
        // the first point, and Address loses just the space.
        type("-1a \t.2-.");
        pressKey(Key::Enter);
        EXPECT_EQ(field->getText(), expected);
    }
}

TEST_F(Widgets, APasswordShowsOneSignForAllItsLetters) {
    addAt<TextInput>({200, 200}, Size{300, 60}, "bar.png",
                     TextInput::Options{.placeholder = "Word", .inputFlag = TextInput::InputFlag::Password})
        ->setText("aé");
    step();
    const std::vector<Quad> letters = platform.graphics.getQuadsOf("glyphs");
    // Two letters in three bytes give two quads, so signs are counted by character. The
    // placeholder would add more quads if it were drawn too.
    ASSERT_EQ(letters.size(), 2);
    // Equal texture coordinates mean that both letters use the same glyph.
    EXPECT_EQ(letters[0].topLeft.uv, letters[1].topLeft.uv);
}

TEST_F(Widgets, AVideoPlaysPausesCompletesAndCanLoopFromItsCallback) {
    using enum VideoPlayer::Event;
    writeFile("second.mp4", "any bytes last a second");
    auto* video = addAt<VideoPlayer>({200, 200});
    video->setContentSize({100, 100});
    video->setFileName("second.mp4");
    std::vector<VideoPlayer::Event> events;
    video->setEventCallback([&](VideoPlayer::Event event) {
        events.push_back(event);
        if (event == Completed) {
            video->play();
        }
    });

    video->play();
    step(50);
    video->pause();
    step(50);
    EXPECT_EQ(quads().size(), 1);
    video->play();
    // 50 + 9 frames are one short of the second that the video lasts. Had the paused frames
    // counted, Completed would be among the events.
    step(9);
    EXPECT_THAT(events, ElementsAre(Playing, Paused, Playing));
    events.clear();
    // 59 + 65 = 124 frames of play pass the end at 60 and at 120, and the callback starts the
    // video again both times, so stop() meets a running one.
    step(65);
    video->stop();
    step();
    EXPECT_THAT(events, ElementsAre(Completed, Playing, Completed, Playing, Stopped));
    EXPECT_THAT(quads(), IsEmpty());
}

TEST_F(Widgets, AVideoFromAUrlPlaysOnceItArrivesAndABadOneIsLogged) {
    platform.http.setReply("https://example.test/a.mp4", {1});
    platform.http.setReply("https://example.test/empty.mp4", {});
    for (const char* name : {"a.mp4", "empty.mp4", "absent.mp4"}) {
        auto* video = addAt<VideoPlayer>({200, 200});
        video->setContentSize({100, 100});
        video->setUrl(std::string("https://example.test/") + name);
        // play() is called before any reply has come in, so the request to play has to be
        // remembered until the file arrives.
        video->play();
    }
    step(5);
    EXPECT_EQ(quads().size(), 1);
    EXPECT_THAT(logLines(), ElementsAre(HasSubstr("empty.mp4"), HasSubstr("absent.mp4")));
}

TEST_F(Widgets, AParticleFliesGrowsAndFadesAsItsFileSays) {
    writeFile("fx/one.json", R"({"image": "../bar.png", "duration": 0, "burst": 1, "life": 2, "angle": 90,
        "speed": 100, "gravityY": -60, "startSize": 100, "endSize": 300, "endColor": "#ff0000"})");
    addAt<SimpleParticleSystem>({300, 600}, "fx/one.json");
    // One frame for the burst and 60 for a second of flight, half of the particle's life.
    step(61);
    ASSERT_EQ(quads().size(), 1);
    // The angle of 90 points to the right, so x is 300 + 100, and gravity takes 60 / 2 = 30 off y.
    // The width is halfway from 100 to 300, and 200 by 40 puts the corner 100 left of and 20 above
    // the centre.
    EXPECT_THAT(quads()[0].topLeft.position, isNear({400 - 100, 570 + 20}, 1));
    EXPECT_THAT(quads()[0].topLeft.color, support::looksLike({255, 128, 128, 255}));
}

TEST_F(Widgets, AnEmitterWaitsWhilePausedAndLeavesWhenItsLastParticleIsGone) {
    writeFile("puff.json", R"({"image": "bar.png", "duration": 0.5, "rate": 20, "life": [0.9, 1]})");
    const Weak<SimpleParticleSystem> system = add<SimpleParticleSystem>("puff.json");
    system->setAutoRemoveOnFinish(true);
    system->pauseEmissions();
    // Two seconds exceed the duration of 0.5, so the pause must stop that clock too; otherwise the
    // emitter would finish unseen and remove itself.
    stepSeconds(2);
    ASSERT_NE(system.get(), nullptr);
    EXPECT_EQ(system->getParticleCount(), 0);

    system->resumeEmissions();
    stepSeconds(0.8F);
    // 20 a second for 0.5 seconds makes 10, and with a life of at least 0.9 none has died yet. The
    // last is gone by 0.5 + 1 = 1.5 seconds, before the next check at 1.6.
    EXPECT_NEAR(static_cast<double>(system->getParticleCount()), 10, 1);
    stepSeconds(0.8F);
    // The weak handle is what makes this check possible, as a plain pointer would dangle once the
    // node has removed itself.
    EXPECT_EQ(system.get(), nullptr);
}

TEST_F(Widgets, ADamagedParticleFileGivesOneLogLineAndAnEmptyNode) {
    for (const char* json :
         {"{", "[]", R"({"burst": 5})", R"({"image": "bar.png", "burst": 5, "live": 1})",
          R"({"image": "bar.png", "burst": 5, "life": [2, 1]})", R"({"image": "bar.png", "burst": "5"})"}) {
        writeFile("bad.json", json);
        log.clear();
        const auto* system = add<SimpleParticleSystem>("bad.json");
        step(5);
        EXPECT_EQ(system->getParticleCount(), 0) << json;
        EXPECT_THAT(logLines(), ElementsAre(HasSubstr("bad.json"))) << json;
    }
}

} // namespace
} // namespace engine
