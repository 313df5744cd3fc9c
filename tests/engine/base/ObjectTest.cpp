/*
 * Checks how long created objects live and what weak handles show meanwhile. An object lasts until
 * releaseFrameObjects() unless a Ref holds it, and onDestroy lets a test act from within the
 * destructor.
 */
#include "engine/base/Object.h"

#include <gtest/gtest.h>

#include <functional>

namespace engine {
namespace {

struct Thing : Object {
    ~Thing() override {
        if (onDestroy) {
            onDestroy();
        }
    }
    std::function<void()> onDestroy;
};

TEST(Lifetime, ACreatedObjectLastsTheFrameUnlessKept) {
    const Weak<Thing> dropped = create<Thing>();
    Ref<Thing> kept = create<Thing>();
    const Weak<Thing> watched = kept;
    EXPECT_NE(dropped, nullptr);

    releaseFrameObjects();
    EXPECT_EQ(dropped, nullptr);
    EXPECT_EQ(watched, kept.get());

    kept = nullptr;
    EXPECT_EQ(watched, nullptr);
}

TEST(Lifetime, ADestructorFindsItsObjectGoneAndMayCreateMore) {
    const Weak<Thing> dying = create<Thing>();
    Weak<Thing> heir;
    bool wasGone = false;
    dying->onDestroy = [&] {
        wasGone = dying == nullptr;
        // Created in the midst of a release, the heir is released by that same call and does not
        // wait for the next one.
        heir = create<Thing>();
    };

    releaseFrameObjects();
    EXPECT_TRUE(wasGone);
    EXPECT_EQ(heir, nullptr);
}

TEST(Lifetime, AHandleTakenDuringDestructionDoesNotDangle) {
    Weak<Thing> late;
    auto* dying = create<Thing>();
    // This handle is made when the object's others are already null, and it must end up null as
    // well.
    dying->onDestroy = [&] { late = dying; };
    releaseFrameObjects();
    EXPECT_EQ(late, nullptr);
}

} // namespace
} // namespace engine
