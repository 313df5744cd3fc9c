/*
 * Lays out particle files byte by byte for the versions 100 to 106, reads them back and compares
 * the records. `Layout` writes the parts in the order the reader takes them and leaves out what
 * its version does not hold; `layOut` joins them into a whole file. `read` also demands that no
 * byte is left over, so a field too many shows up even where no test looks at it. The later tests
 * feed the same reader with values over its bounds, endless nesting and files cut short.
 */
#include "EffectTest.h"
#include "tests/support/ByteLayout.h"
#include "varnCore/component/core/InputStream.h"

namespace varnCore {
namespace {

using namespace engine;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

/// A particle file of one version, laid out by hand.
struct Layout : support::ByteLayout {
    // The version comes first in the file and also steers the branches below, so it is fixed
    // before anything else is written.
    explicit Layout(int fileVersion) : version(fileVersion) { i16(version); }

    /// With one decimal place.
    Layout& tenths(std::initializer_list<int> values) {
        for (const int value : values) {
            // The byte gives the number of decimal places and the integer the value without its
            // point: 25 is read as 2.5.
            i8(1).i32(value);
        }
        return *this;
    }
    // Older versions get no bytes at all here. An empty text would still take up room and shift
    // all that follows.
    void textFrom(int first, std::string_view value) {
        if (version >= first) {
            text(value);
        }
    }
    // The child count comes last, so the caller must write exactly that many children straight
    // after it.
    void place(int z, int childCount) {
        tenths({15, -20}).i32(z);
        textFrom(103, "path");
        i32(childCount);
    }

    /// One layer "l", with an emitter "e" that carries "c".
    void group(int z) {
        text("g").text("note");
        place(z, 1);
        text("l").text("note");
        place(0, 1);
        text("e");
        place(0, 1);
        text("c");
        place(0, 0);
    }

    void settings(std::string_view namePath, int capacity) {
        text("shown").text(namePath).text("").text("a.png").text("dead");
        textFrom(101, "zone");
        i8(1, 0, 1, 2).i32(capacity);
        // The pair 0x302 and 1 is what the test reads back as kBlendAdditive.
        tenths({25}).i32(3).i8(1, 1, 1, 0).i16(0x302, 1).i8(0);
        if (version >= 101) {
            i8(2);
        }
        // The blocks stand in file order, not in order of version: the part for 105 comes before
        // the part for 102.
        if (version >= 105) {
            i8(0, 0, 0, 1, 0, 0, 1);
        }
        if (version >= 102) {
            text("book").i32(0).i32(1).i32(1);
            tenths({500}).text("one").i32(5);
            tenths({5}).text("two");
        }
        // Two time lines of one point each. The first value, 70, comes back as 7 for `life`; 80
        // tells the second line apart from it.
        i16(2);
        for (const int value : {70, 80}) {
            i16(1);
            tenths({0, 0}).i32(1);
            tenths({0, value});
        }
    }

    void tables() {
        if (version >= 101) {
            // With the low byte first, the last four bytes give 16 and 32. The point is read as
            // (32, 16), so y is stored before x.
            i16(1).text("zone").i16(3, 4).i32(1).i8(0x10, 0, 0x20, 0);
        }
        if (version >= 102) {
            i16(1).text("clip").text("b.png").i32(0, 2);
            i16(1).text("book").text("clip").i8(1, 1).i32(1).i16(5, 3);
        }
        if (version >= 103) {
            i16(1).text("path");
            path();
        }
    }

    void path() {
        tenths({10, 20, 30, 0, 0, 0}).i8(0).i32(runs).i8(7);
        if (version >= 104) {
            i8(1);
        }
        i32(1).i8(1);
        tenths({10, 0}).i8(3);
        // The values all differ, so a vector read from the wrong place gives other numbers: 130,
        // 140 and 150 come back as control2 (13, 14, 15).
        tenths({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 130, 140, 150, 16, 17, 18}).i8(1, 1, 0);
        tenths({0, 0, 900, 0, 0, 0}).i8(0, 0, 0);
        tenths({0, 0, 0, 0, 0, 0}).i8(0, 1, 0);
        // 30 and 40 are read as skewVar (3, 4). The event's integer is spelled out in four bytes,
        // low byte first, and gives 5.
        tenths({10, 20, 30, 40}).i16(1).i32(1).text("one").i8(5, 0, 0, 0);
        tenths({0}).text("two");
    }

    int version;
    /// Of the path, which is drawn afresh for each run.
    int runs = 2;
};

Bytes layOut(int version, int capacity = 7, int runs = 2) {
    Layout file(version);
    file.runs = runs;
    file.textFrom(105, "header");
    file.i32(2);
    file.group(1);
    // Has the same name as the group before it. The tests expect z order 1, so the first of two
    // namesakes stays.
    file.group(2);
    file.i32(2);
    file.settings("g\\l\\e", capacity);
    file.settings("g\\l\\e\\c", 2);
    file.tables();
    return file.bytes;
}

ParticleFile read(Bytes bytes) {
    // The bytes are a copy of the caller's, which lets a test shorten its own array and read it
    // again. Even a damaged file must leave nothing in the stream.
    InputStream stream(std::move(bytes), "hand-laid");
    ParticleFile file = readParticleFile(stream);
    EXPECT_EQ(stream.getRemaining(), 0);
    return file;
}

using ParticleFiles = support::EngineTest;

TEST_F(ParticleFiles, EveryVersionIsReadWithWhatItHolds) {
    // No branch of `Layout` asks for 106, so that file differs from one of 105 in its version
    // number alone.
    for (int version = 100; version <= 106; ++version) {
        SCOPED_TRACE(version);
        const ParticleFile file = read(layOut(version));
        const ParticleGroupEditorData& group = file.groupRecords.at("g");
        const ExtendParticleData& settings = file.emitterSettings.at("g\\l\\e");

        EXPECT_EQ(group.zOrder, 1);
        EXPECT_EQ(group.position, Vec2(1.5F, -2));
        EXPECT_EQ(group.layers.at("l").emitters.at("e").children.at("c").namePath, "g\\l\\e\\c");
        EXPECT_EQ(settings.duration, 2.5F);
        EXPECT_EQ(settings.blendFunc, kBlendAdditive);
        EXPECT_EQ(settings.timeLines.at(ExtendParticleData::life).points.at(0).value, 7);
        // Comparing two conditions checks both directions: the field is set from its version on
        // and is not set before.
        EXPECT_EQ(settings.colorMode == ExtendParticleData::ColorMode::AlphaOnly, version >= 101);
        EXPECT_EQ(settings.particleEvents.size(), version >= 102 ? 1 : 0);
        EXPECT_EQ(group.pathName == "path", version >= 103);
        // Versions below 103 have no paths, and `at` would throw for them; the test of the version
        // in front keeps it from being called.
        EXPECT_EQ(version >= 103 && file.paths.at("path").reRandomizeEachRun, version >= 104);
        EXPECT_EQ(settings.fanAngles && settings.inheritParentColor, version >= 105);
    }
    EXPECT_THAT(logLines(), ElementsAre());
}

TEST_F(ParticleFiles, ZonesAndPathEventsAreLittleEndian) {
    const ParticleFile file = read(layOut(105));
    EXPECT_THAT(file.customZones.at("zone").zonePoints, ElementsAre(Vec2(32, 16)));
    // The file gives 0 and 2 for this clip, so a count of 1 is not simply what was stored.
    EXPECT_EQ(file.clipTextures.at("clip").columns, 1);

    const PathPointData& point = file.paths.at("path").points.at(0);
    EXPECT_EQ(point.events.at(0).intValue, 5);
    EXPECT_EQ(point.control2, Vec3(13, 14, 15));
    EXPECT_EQ(point.skewVar, Vec2(3, 4));
}

TEST_F(ParticleFiles, WhatIsOverABoundIsLoggedAndLeftOut) {
    const ParticleFile file = read(layOut(105, 1000000, 1000000));
    EXPECT_EQ(file.emitterSettings.at("g\\l\\e").totalParticles, ExtendParticleData::kMaxParticles);
    // The child goes although its own capacity is still 2; its parent's is the one that was
    // raised.
    EXPECT_TRUE(file.groupRecords.at("g").layers.at("l").emitters.at("e").children.empty());
    EXPECT_EQ(file.paths.at("path").repeatCount, 256);
    EXPECT_THAT(logLines(),
                ElementsAre(HasSubstr("is cut"), HasSubstr("path is cut to 256"), HasSubstr("left out")));

    Layout bottomless(100);
    bottomless.i32(1).text("g").text("");
    bottomless.place(0, 1);
    bottomless.text("l").text("");
    // Each round gives the node named last one child and then names that child, so the nesting
    // never closes. A reader that recursed without a limit would run out of stack.
    for (int depth = 0; depth < 100000; ++depth) {
        bottomless.place(0, 1);
        bottomless.text("e");
    }
    EXPECT_TRUE(read(bottomless.bytes).groupRecords.empty());
}

TEST_F(ParticleFiles, AFileCutAnywhereIsLoggedOnce) {
    Bytes bytes = layOut(105);
    // Drops one byte before each reading, so the whole file is not among those tried and the
    // shortest has a single byte. The log is cleared each time, or the lines would add up.
    for (bytes.pop_back(); !bytes.empty(); bytes.pop_back()) {
        log.clear();
        read(bytes);
        ASSERT_EQ(logLines().size(), 1) << bytes.size();
    }
}

} // namespace
} // namespace varnCore
