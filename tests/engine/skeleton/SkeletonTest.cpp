/*
 * Tests skeleton animation from its JSON files to the quads and pixels drawn. The fixture writes a
 * small atlas and skeleton, loads them, and puts a node with recording listeners on the stage; a
 * test then starts animations on tracks, advances time by frames or by direct updates, and
 * compares the listener log and the quad positions. It runs over two bases, one for quads and one
 * for rendered pixels. At 60 frames a second, 30 frames are half a second.
 */
#include "engine/base/Log.h"
#include "engine/skeleton/SkeletonNode.h"
#include "tests/support/PixelTest.h"

namespace engine {
namespace {

using support::isNear;
using support::looksLike;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr Vec2 kOrigin{300, 600};

// A region gives its page's index, its rectangle on that page, and then the offset and size it is
// drawn with. The dot is 20 wide and centred on its bone, while the bar is 100 wide and starts at
// it, so the drawn width tells them apart.
constexpr const char* kAtlas = R"({"pages": ["page.png"], "regions": {
    "dot": [0, 0, 0, 8, 8, -10, -10, 20, 20], "bar": [0, 8, 0, 8, 8, 0, -2, 100, 4]}})";

// A key holds its time in seconds, mostly followed by a curve name and the values; image keys have
// no curve. "still" and "glow" have no duration, which the tests below use for animations that
// complete at once.
constexpr const char* kSkeleton = R"({"animations": {
    "still": {"bones": [{"x": 50}], "slots": [{"bone": 0, "image": "dot"}]},
    "slide": {"duration": 0.5, "bones": [{}], "slots": [{"bone": 0, "image": "dot"}],
              "timelines": [{"bone": 0, "type": "translate", "keys": [[0, "linear", 0, 0], [0.5, "linear", 30, 0]]}]},
    "arm": {"duration": 1, "bones": [{"y": 10, "rotation": 30}, {"parent": 0, "x": 40}],
            "slots": [{"bone": 1, "image": "dot"}],
            "timelines": [{"bone": 0, "type": "rotate", "keys": [[0, "linear", 0], [1, "in", 240]]},
                          {"bone": 0, "type": "scale", "keys": [[0, "step", 2, 2]]},
                          {"bone": 0, "type": "scale", "keys": [[0, "step", 1.5, 1.5]]},
                          {"bone": 1, "type": "translate", "start": 0.1, "period": 0.3,
                           "keys": [[0, "linear", 0, 0], [0.3, "linear", 30, 0]]}]},
    "blink": {"duration": 1, "bones": [{}, {"parent": 0}], "slots": [{"bone": 1, "image": "dot"}],
              "timelines": [{"slot": 0, "type": "image", "keys": [[0.1, "bar"], [0.2, ""], [0.3, "dot"]]},
                            {"bone": 0, "type": "color", "keys": [[0, "step", 1, 1, 1, 1], [0.4, "step", 1, 1, 1, 0]]}]},
    "glow": {"bones": [{"color": [1, 0, 0, 1]}, {"x": 10, "color": [0, 1, 0, 0.5]}],
             "slots": [{"bone": 0, "image": "dot"}, {"bone": 1, "image": "dot", "additive": true}]}}})";

template <class Base>
class SkeletonFixture : public Base {
protected:
    // The base class depends on the template parameter, so its members are reached through this.
    // The files have to be written before the data is loaded from them.
    SkeletonFixture() {
        this->writeImage("page.png", 16, 8);
        this->writeFile("s.atlas", kAtlas);
        this->writeFile("s.json", kSkeleton);
        data = SkeletonData::load("s.json", Atlas::load("s.atlas"));
        node = addListenedTo(create<SkeletonNode>(data));
    }

    SkeletonNode* addListenedTo(SkeletonNode* skeleton) {
        skeleton->setPosition(kOrigin);
        // Completions are noted by name and endings with "end " in front. An entry without a real
        // animation has an empty name and leaves "" and "end ".
        skeleton->setCompleteListener(
            [this](const TrackEntry& entry) { heard.push_back(entry.animation->name); });
        skeleton->setEndListener(
            [this](const TrackEntry& entry) { heard.push_back("end " + entry.animation->name); });
        this->scene().addChild(skeleton);
        return skeleton;
    }

    const std::vector<Quad>& quads() const { return this->platform.graphics.getQuads(); }

    /// From the skeleton's origin.
    Vec2 centreOf(std::size_t index = 0) const {
        // The midpoint of two opposite corners is the centre even when the quad is turned or
        // flipped.
        return (quads().at(index).topLeft.position + quads().at(index).bottomRight.position) / 2.0F - kOrigin;
    }

    std::shared_ptr<SkeletonData> data;
    // The scene owns the node; the weak reference turns null once it is freed.
    Weak<SkeletonNode> node;
    std::vector<std::string> heard;
};

using Skeletons = SkeletonFixture<support::EngineTest>;
using SkeletonPixels = SkeletonFixture<support::PixelTest>;

TEST_F(Skeletons, TimelinesCombineWithTheRestPoseAndBonesFollowTheirParents) {
    // After half a second the "in" curve has reached a quarter. The two scale timelines multiply,
    // 2 * 1.5 = 3, and the translation starts at 0.1 and repeats every 0.3, so it stands at 0.4 -
    // 0.3 = 0.1, or 10. That puts the dot 3 * 50 = 150 from the first bone.
    node->setAnimation(0, "arm", false);
    step(30);
    // A quarter of 240 degrees and 30 more, clockwise; 40 and a third of 30, three times enlarged.
    EXPECT_THAT(centreOf(), isNear({0, 10 - 150}, 0.1F));
}

TEST_F(Skeletons, ImagesChangeAtTheirKeysAndAClearBoneHidesAllItCarries) {
    node->setAnimation(0, "blink", false);
    std::vector<float> widths;
    // The looks are at frames 5, 6, 12, 18 and 24. Before the first key at 0.1 s the slot's own
    // image shows; at 0.4 s the dot is still set, but the parent bone has turned transparent.
    for (const int frames : {5, 1, 6, 6, 6}) {
        step(frames);
        widths.push_back(quads().empty() ? 0
                                         : quads()[0].topRight.position.x - quads()[0].topLeft.position.x);
    }
    EXPECT_THAT(widths, ElementsAre(20, 100, 0, 20, 0));
}

TEST_F(Skeletons, APlayedAnimationCompletesOnTimeOnceAndHoldsItsLastPose) {
    EXPECT_TRUE(node->setAnimation(0, "slide", false));
    // Half a second is 30 frames, so one frame earlier nothing may have completed.
    step(29);
    EXPECT_THAT(heard, IsEmpty());
    step();
    EXPECT_THAT(heard, ElementsAre("slide", "end slide"));
    step(60);
    EXPECT_THAT(centreOf(), isNear({30, 0}));
    node->clearTrack(0);
    step();
    EXPECT_THAT(quads(), IsEmpty());
    // The track had already ended, so clearing it removes the picture without a second ending.
    EXPECT_EQ(heard.size(), 2);
}

TEST_F(Skeletons, ALoopCompletesEveryRoundAndEndsWhenReplaced) {
    node->setAnimation(0, "slide", true);
    node->setTimeScale(2);
    // At double speed 35 frames play 35 / 30 = 1.17 s: two full rounds of 0.5 s and a third of the
    // next, so x is 30 / 3 = 10.
    step(35);
    EXPECT_THAT(centreOf(), isNear({10, 0}));
    node->addAnimation(0, "arm", false);
    // Setting an animation drops the queued "arm", which is therefore never heard. "still" has no
    // duration and completes once even though it loops, yet it remains the track's animation.
    node->setAnimation(0, "still", true);
    step(60);
    EXPECT_THAT(heard, ElementsAre("slide", "slide", "end slide", "still", "end still"));
    EXPECT_EQ(node->getAnimationName(), "still");
}

TEST_F(Skeletons, AQueuedAnimationWaitsForTheRoundAndGetsTheTimeLeftOver) {
    node->addAnimation(0, "blink", true);
    node->addAnimation(0, "slide", true);
    node->update(0.9F);
    EXPECT_EQ(node->getAnimationName(), "blink");
    // The round of "blink" ends at 1 s of the 1.1 s played, and the 0.1 s left over moves "slide"
    // to 30 * 0.1 / 0.5 = 6.
    node->update(0.2F);
    // With time stopped, the step draws the pose without advancing it.
    node->setTimeScale(0);
    step();
    EXPECT_THAT(heard, ElementsAre("blink", "end blink"));
    EXPECT_THAT(centreOf(), isNear({6, 0}));
}

TEST_F(Skeletons, TracksAreDrawnInOrderScaledAndFlipped) {
    auto* doubled = addListenedTo(create<SkeletonNode>("s.json", "s.atlas", 2.0F));
    // The higher track is filled first, so the drawing order must come from the track number. The
    // fixture's own node plays nothing and adds no quads.
    doubled->setAnimation(2, "still", true);
    doubled->setAnimation(0, "slide", true);
    doubled->setFlippedX(true);
    step(10);
    // Ten frames move "slide" by 10, which is doubled and mirrored to -20; the 50 of "still"
    // becomes -100.
    EXPECT_THAT(centreOf(0), isNear({-20, 0}));
    EXPECT_THAT(centreOf(1), isNear({-100, 0}));
    EXPECT_FALSE(doubled->setAnimation(-1, "still", true));
}

TEST_F(Skeletons, OneThatEntersAgainRunsAgain) {
    // Keeps the node alive while it is off the stage.
    const Ref<SkeletonNode> kept = node.get();
    node->setAnimation(0, "slide", false);
    step(5);
    node->removeFromParent();
    step(5);
    scene().addChild(node);
    step(5);
    // The five frames off the stage do not count: ten frames played give 10, where fifteen would
    // give 15. Removal cleans up the node, yet it resumes without being asked.
    EXPECT_THAT(centreOf(), isNear({10, 0}));
}

TEST_F(Skeletons, AListenerMayRestartReplaceItselfAddTracksAndRemoveTheNode) {
    node->setCompleteListener(
        [this, next = std::string("a name too long for a short string")](const TrackEntry&) {
            // This replaces the function that is running, and its captured string is still read on
            // the next line. The string is long enough to live on the heap.
            node->setCompleteListener([this](const TrackEntry&) { node->removeFromParent(); });
            heard.push_back(next);
            node->setAnimation(0, "slide", false);
            node->setAnimation(SkeletonNode::kTrackCount - 1, "arm", true);
        });
    node->setAnimation(0, "slide", false);
    // The restarted "slide" completes at frame 60. Its listener then removes the node, whose
    // ending is still heard although the node is gone after the step.
    step(59);
    ASSERT_NE(node, nullptr);
    step();
    EXPECT_EQ(node, nullptr);
    EXPECT_THAT(heard, ElementsAre(HasSubstr("too long"), "end slide", "end slide"));
}

TEST_F(Skeletons, ACustomTimelineHearsEveryStepAndTheWrap) {
    std::vector<Vec2> steps;
    EXPECT_TRUE(
        data->addCustomTimeline("slide", [&](float before, float now) { steps.emplace_back(before, now); }));
    EXPECT_FALSE(data->addCustomTimeline("absent", {}));
    node->setAnimation(0, "slide", true);
    for (int i = 0; i < 3; ++i) {
        node->update(0.2F);
    }
    // The first step starts from -1, before time 0. The third reaches 0.6 and wraps at 0.5 to 0.1,
    // so the later time is then the smaller one.
    EXPECT_THAT(steps, ElementsAre(isNear({-1, 0.2}), isNear({0.2, 0.4}), isNear({0.4, 0.1})));
}

TEST_F(Skeletons, AMissingAnimationShowsNothingIsLoggedOnceAndStillCompletes) {
    node->setAnimation(0, "still", false);
    // Something is drawn first, so the empty frames below show that a missing animation replaces
    // the old picture.
    step();
    for (const bool loop : {false, true}) {
        heard.clear();
        EXPECT_FALSE(node->setAnimation(0, "absent", loop));
        step(3);
        EXPECT_THAT(heard, ElementsAre("", "end "));
        EXPECT_THAT(quads(), IsEmpty());
    }
    // The second request for the same missing name adds no line.
    EXPECT_THAT(logLines(), ElementsAre(HasSubstr("absent in s.json")));
}

TEST_F(Skeletons, ADamagedFileGivesOneLogLineAndAnEmptyNodeThatCompletes) {
    const auto animation = [](const std::string& body) { return R"({"animations": {"a": {)" + body + "}}}"; };
    const auto timeline = [&](const std::string& body) {
        return animation(R"("bones": [{}], "timelines": [{)" + body + "}]");
    };
    // The skeletons are cut short, nested far too deep, of the wrong shape, or refer to bones,
    // slots and images that do not exist. Others have a bone that is its own parent, a number
    // beyond the range of float, no keys, keys out of order, an unknown curve or too few values.
    // In the last two cases the atlas is at fault, with an absent page file or a page index past
    // the end.
    const std::pair<std::string, std::string> cases[] = {
        {std::string(kSkeleton).substr(0, 200), kAtlas},
        {std::string(100000, '['), kAtlas},
        {R"({"animations": [1]})", kAtlas},
        {animation(R"("bones": [{"parent": 0}])"), kAtlas},
        {animation(R"("bones": [{"x": 1e300}])"), kAtlas},
        {animation(R"("slots": [{"bone": 0}])"), kAtlas},
        {animation(R"("bones": [{}], "slots": [{"bone": 0, "image": "absent"}])"), kAtlas},
        {timeline(R"("bone": 0, "type": "rotate", "keys": [])"), kAtlas},
        {timeline(R"("bone": 0, "type": "rotate", "keys": [[1, "in", 0], [0, "in", 0]])"), kAtlas},
        {timeline(R"("bone": 0, "type": "rotate", "keys": [[0, "wobbly", 0]])"), kAtlas},
        {timeline(R"("bone": 0, "type": "scale", "keys": [[0, "in", 1]])"), kAtlas},
        {timeline(R"("slot": 0, "type": "image", "keys": [[0, "dot"]])"), kAtlas},
        {kSkeleton, R"({"pages": ["absent.png"]})"},
        {kSkeleton, R"({"pages": ["page.png"], "regions": {"dot": [1, 0, 0, 8, 8, 0, 0, 8, 8]}})"},
    };
    for (const auto& [skeleton, atlas] : cases) {
        // Shortened because one of the skeletons is 100000 characters long.
        SCOPED_TRACE(skeleton.substr(0, 200) + atlas);
        writeFile("bad.json", skeleton);
        writeFile("bad.atlas", atlas);
        forgetMissingThings();
        log.clear();
        heard.clear();
        auto* empty = addListenedTo(create<SkeletonNode>("bad.json", "bad.atlas"));
        empty->setAnimation(0, "a", false);
        step();
        EXPECT_EQ(empty->getData(), nullptr);
        EXPECT_EQ(logLines().size(), 1);
        EXPECT_THAT(heard, ElementsAre("", "end "));
    }
}

TEST_F(SkeletonPixels, AdditiveSlotsAddWithinOneDrawCallAndFadeWithTheNode) {
    node->setAnimation(0, "glow", true);
    step();
    // Normal and additive slots must share a single call.
    EXPECT_EQ(platform.graphics.getDrawCalls().size(), 1);
    render();
    EXPECT_THAT(pixelAt(kOrigin + Vec2(-5, 0)), looksLike({255, 0, 0, 255}));
    // The dots overlap from 0 to 10, so red 255 and half of green, 128, add up here, while at -5
    // there is only red.
    EXPECT_THAT(pixelAt(kOrigin + Vec2(5, 0)), looksLike({255, 128, 0, 255}));
    node->setOpacity(128);
    render();
    // Half opacity dims both contributions: 255 to 128 and 128 to 64.
    EXPECT_THAT(pixelAt(kOrigin + Vec2(5, 0)), looksLike({128, 64, 0, 255}));

    node->setBlendFunc(kBlendAdditive);
    step();
    EXPECT_EQ(platform.graphics.getDrawCalls().front().state.blend, kBlendAdditive);
}

} // namespace
} // namespace engine
