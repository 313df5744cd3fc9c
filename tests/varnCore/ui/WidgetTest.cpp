/*
 * Tests the single widgets: boxes, labels, bars, videos, particles and panels. Each test shows a
 * screen that holds the widget, advances the clock by frames or seconds, and reads what the widget
 * then shows. Several numbers below depend on the exact count of frames, so an added step changes
 * the expected values.
 */
#include "ScreenTest.h"
#include "engine/text/Label.h"
#include "engine/widgets/SimpleParticleSystem.h"
#include "engine/widgets/VideoPlayer.h"
#include "varnCore/component/particle/ParticleSystemQuadExtend.h"
#include "varnCore/component/ui/pictures/UIAniBox.h"
#include "varnCore/component/ui/pictures/UIProgressBar.h"
#include "varnCore/component/ui/pictures/UIVideoPlayBox.h"
#include "varnCore/component/ui/pictures/UIVideoPlayBoxCache.h"
#include "varnCore/component/ui/text/UILabelFNT.h"

namespace varnCore {
namespace {

using namespace engine;
using support::isNear;
using Widgets = ScreenTest;

TEST_F(Widgets, OfEveryTypeMakeDoWithoutProperties) {
    UIBase& form = show("other");
    // The widgets get a type but no properties. They pile up on the place of "bt10", so that one
    // tap in its middle falls on the whole pile, and entering and drawing must cope with them as
    // well.
    for (int type = 0; type < 23; ++type) {
        UIBase* widget = ui().createUIControlBySourceControlType(type, "nested", "bt10", {type, {}});
        form.addElement(widget);
        widget->onChildCreateComplete();
        EXPECT_EQ(widget->getDesignRect(), ui().getBlockRect("nested", "bt10")) << type;
    }
    form.runEnterAction();
    tap({260, 590});
    render();
}

TEST_F(Widgets, ABoxCatchesTouchesInsideItWhileItCanBeSeen) {
    show("boxes");
    listenTo(get("catcher"));
    tap({360, 640});
    tap({360, 750});
    // This drag begins inside and ends outside, so it adds a "B" without an "E". The tap before it
    // misses, and the one after it meets an invisible box.
    drag({360, 640}, {360, 750});
    get("catcher").setOpacity(0);
    tap({360, 640});
    EXPECT_EQ(heard, "BEB");
}

TEST_F(Widgets, ABoxGoesOnToItsSecondAnimation) {
    show("boxes");
    stepSeconds(0.5F);
    const AnimationID& shown = get<UIAniBox>("sequel").getAniPlayer()->getPlayer()->getAnimationID();
    EXPECT_EQ(shown.actionId,
              ui().getBlockDataByType("boxes", "sequel", UIManager::FormDataType::SecondAction));
    EXPECT_EQ(shown.playState, AniPlayState::Loop);
}

TEST_F(Widgets, AnEmptyBoxTakesAnAnimationWhereItStands) {
    useDisplay({960, 1280});
    show("boxes");
    auto& box = get<UIAniBox>("empty");
    box.setAnimationID("absent", 0, 0, true, AniPlayState::Loop);
    EXPECT_EQ(box.getAniPlayer(), nullptr);
    box.setAnimationID("pad", 3, 0, true, AniPlayState::Loop);
    EXPECT_EQ(box.getAniPlayer()->getPlayer()->getActionID(), 3);
    // The box stands in the middle of the 960 wide display, so x is 480.
    EXPECT_THAT(box.getAniPlayer()->convertToWorldSpace({0, 0}), isNear({480, 340}));
}

TEST_F(Widgets, ALabelCountsFromWhatItShows) {
    show("labels");
    auto& counter = get<UILabelFNT>("counter");
    const auto watch = [&](int frames) {
        std::string shown;
        for (; frames > 0; --frames) {
            step();
            shown += counter.getString() + " ";
        }
        return shown;
    };
    // The first number appears at once and without a sound. Later changes take ten frames: from
    // 100 to 150 the label moves by 50 / 10 = 5 a frame.
    counter.setString(100);
    EXPECT_EQ(watch(6), "100 100 100 100 100 100 ");
    EXPECT_EQ(platform.audio.countPlays("test/tick.mp3"), 0);
    counter.setString(150);
    EXPECT_EQ(watch(11), "105 110 115 120 125 130 135 140 145 150 150 ");
    EXPECT_EQ(platform.audio.countPlays("test/tick.mp3"), 2);

    counter.setString(50);
    EXPECT_EQ(watch(2), "140 130 ");
    // The label shows 130 on its way to 50. It counts on from there, by (330 - 130) / 10 = 20, and
    // so shows 150 next.
    counter.setString(330);
    EXPECT_EQ(watch(1), "150 ");
    // With two numbers the label starts from the first of them, whatever it shows: 0 to 20 makes 2
    // a frame.
    counter.setString(0, 20, [](int number) { return "x" + std::to_string(number); });
    EXPECT_EQ(watch(2), "x2 x4 ");

    get<UILabelFNT>("instant").setString(7);
    EXPECT_EQ(get<UILabelFNT>("instant").getString(), "7");
}

TEST_F(Widgets, ALabelWrapsAtItsWidthAndSurvivesADamagedFont) {
    // The file has to be damaged before the screen is shown, as the labels are built then.
    writeFile("fonts/number.fnt", "rubbish");
    show("labels");
    auto& wrapped = get<UILabelBase>("wrapped");
    EXPECT_GT(wrapped.getBaseLabel()->getLineCount(), 1);
    wrapped.updateContentSize();
    EXPECT_LT(wrapped.getContentSize().width, 160);

    get<UILabelFNT>("counter").setString(7);
    step(10);
    EXPECT_EQ(get<UILabelFNT>("counter").getString(), "");
}

TEST_F(Widgets, ATrackSlidesAfterItsBar) {
    show("bars");
    auto& bar = get<UIProgressBar>("trailing");
    step();
    EXPECT_EQ(bar.getTrackPercent(), 80);
    bar.setPercent(50, false);
    step(5);
    EXPECT_EQ(bar.getTrackPercent(), 65);
    // 2 of 4 is the same 50 percent, so the slide must go on undisturbed. The track falls by 30 /
    // 10 = 3 a frame, from 80 over 65 to 50; a slide begun anew at 65 would only have reached
    // 57.5.
    bar.setPercent(2, 4, false);
    step(5);
    EXPECT_EQ(bar.getTrackPercent(), 50);
    bar.setPercent(90, true);
    step();
    EXPECT_EQ(bar.getTrackPercent(), 90);
    // A total of zero counts as 0 percent instead of being divided by.
    bar.setPercent(1, 0, true);
    EXPECT_EQ(bar.getPercent(), 0);
}

TEST_F(Widgets, AVideoRunsItsEndActionOnlyTheFirstTime) {
    show("media");
    stepSeconds(3.5F);
    auto* looping = &get<UIVideoPlayBox>("looping");
    // This is where a single run of the end action leaves the box, while its video plays on.
    EXPECT_THAT(centreOf("looping"), isNear({370, 640}));
    EXPECT_TRUE(looping->getVideoPlayer()->isPlaying());
    EXPECT_FALSE(get<UIVideoPlayBox>("once").getVideoPlayer()->isPlaying());

    EXPECT_TRUE(UIVideoPlayBoxCache::getInstance()->contains(looping));
    looping->removeFromParent();
    step();
    // The box may be destroyed by now, so the pointer serves only as a key.
    EXPECT_FALSE(UIVideoPlayBoxCache::getInstance()->contains(looping));
}

TEST_F(Widgets, AParticleBoxWaitsForItsDelay) {
    show("media");
    const auto& system = dynamic_cast<const SimpleParticleSystem&>(*get("late").getChildren().at(0));
    // The delay ends between 0.4 and 0.8 seconds.
    stepSeconds(0.4F);
    EXPECT_EQ(system.getParticleCount(), 0);
    stepSeconds(0.4F);
    EXPECT_GT(system.getParticleCount(), 0);
    EXPECT_TRUE(get("nothing").getChildren().empty());
}

TEST_F(Widgets, AParticleBoxStartsItsGroupAfterItsDelayAndAgainWhenShown) {
    show("media");
    const Node& group = *get("group").getChildren().at(0);
    const auto& dots =
        dynamic_cast<const ParticleSystemQuadExtend&>(*group.getChildren().at(0)->getChildren().at(0));
    stepSeconds(0.4F);
    EXPECT_FALSE(group.isVisible());
    stepSeconds(0.9F);
    EXPECT_TRUE(group.isVisible());
    // The readings at 1.3 and 2.3 seconds enclose the end of the dots' one second of life. Had
    // they started unseen during the delay, they could be gone too early.
    EXPECT_EQ(dots.getParticleCount(), 5) << "they live for a second from the end of the delay";
    stepSeconds(1);
    EXPECT_EQ(dots.getParticleCount(), 0);

    get("group").setVisible(true);
    // Three frames are far shorter than the delay, so showing the box again starts the group
    // without waiting.
    step(3);
    EXPECT_EQ(dots.getParticleCount(), 5);
}

TEST_F(Widgets, AFlowPanelPacksRows) {
    // Places are relative to the middle of the screen. The third of the "a" items finds no room
    // beside the other two and stands centred in a row of its own.
    const std::pair<const char*, Vec2> places[] = {
        {"a1", {-55, 30}},   {"a2", {55, 30}},  {"a3", {0, -30}},
        {"wide", {-50, 90}}, {"tall", {0, 40}}, {"short", {100, 20}},
    };
    show("flows");
    for (const auto& [name, place] : places) {
        EXPECT_THAT(centreOf(name) - Vec2(360, 640), isNear(place)) << name;
    }
}

TEST_F(Widgets, ARelativeBoxStaysOnScreenAlsoInAScreenClass) {
    for (const bool withClass : {false, true}) {
        if (withClass) {
            // The form's own name in place of an element's puts the class in charge of the whole
            // screen.
            ui().registUICustomControlCreateFunc("relatives", "relatives", [](auto&& parameters) {
                UICustomBase::create()->initWith(parameters);
            });
        }
        useDisplay({1536, 2048});
        show("relatives");
        // The display of 1536 by 2048 shows 960 by 1280 units, so both boxes stand 50 from the
        // right edge.
        EXPECT_THAT(centreOf("corner"), isNear({910, 30}));
        EXPECT_THAT(centreOf("clamped"), isNear({910, 710}));
    }
}

} // namespace
} // namespace varnCore
