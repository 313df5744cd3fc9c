/*
 * Reads values from bytes in memory or from a file and checks the results, the damage mark and the
 * log. Reads move one shared position forward, so their order must match the layout of the bytes.
 * Once a read fails, later reads give zeros and the log gets no second line.
 */
#include "varnCore/component/core/InputStream.h"

#include "tests/support/ByteLayout.h"
#include "tests/support/EngineTest.h"

namespace varnCore {
namespace {

using support::ByteLayout;
using namespace ::testing;
using DataReader = support::EngineTest;

TEST_F(DataReader, ReadsEveryKindOfValue) {
    InputStream stream({0xFF, 0xFE, 0xFF, 0xFE, 1,    0,    0,    0,   1,   0,   0, 0, 0xFF, 0xFF, 0xFF,
                        0xFE, 0x80, 0x80, 1,    2,    0,    3,    'a', 'b', 'c', 0, 0, 2,    0,    0,
                        0,    0x96, 0,    0xFF, 0xFF, 0xFF, 0xFF, 200, 0,   0,   0, 1, 0xFF, 7},
                       "values");
    EXPECT_EQ(stream.ReadJInt16(), -2);
    EXPECT_EQ(stream.ReadJUInt16(), 65534);
    // The same bytes 1, 0, 0, 0 are read twice: lowest byte first they make 1, and highest byte
    // first, as the J methods read, 16777216.
    EXPECT_EQ(stream.ReadInt32(), 1);
    EXPECT_EQ(stream.ReadJInt32(), 16777216);
    EXPECT_EQ(stream.ReadJUInt32(), 0xFFFFFFFE);
    EXPECT_EQ(stream.ReadInt8(), -128);
    EXPECT_EQ(stream.ReadUInt8(), 128);
    EXPECT_TRUE(stream.ReadBool());
    // This byte is 2: only 1 counts as true.
    EXPECT_FALSE(stream.ReadBool());
    EXPECT_EQ(stream.ReadStringUTF8(), "abc");
    EXPECT_EQ(stream.ReadStringUTF8(), "");
    // A float is a byte of decimal places and a four-byte integer: 2 and 150 give 1.5. With 200
    // places the value shrinks to 0.
    EXPECT_EQ(stream.ReadJFloat(), 1.5F);
    EXPECT_EQ(stream.ReadJFloat(), -1.0F);
    EXPECT_EQ(stream.ReadJFloat(), 0.0F);
    std::vector<std::uint8_t> none;
    stream.ReadUInt8Array(none);
    std::vector<std::int8_t> two(2);
    stream.ReadInt8Array(two);
    EXPECT_THAT(two, ElementsAre(-1, 7));
    EXPECT_FALSE(stream.isDamaged());
}

TEST_F(DataReader, GivesZerosPastTheEndAndLogsThePathOnce) {
    InputStream stream({1, 2, 3}, "short.bin");
    // Three bytes are too few for four, and none of them may leak into the result or into later
    // reads.
    EXPECT_EQ(stream.ReadJInt32(), 0);
    EXPECT_EQ(stream.ReadUInt8(), 0);
    std::vector<std::uint8_t> bytes{9, 9};
    stream.ReadUInt8Array(bytes);
    EXPECT_THAT(bytes, Each(0));
    EXPECT_TRUE(stream.isDamaged());
    EXPECT_THAT(logLines(), ElementsAre(HasSubstr("short.bin")));
}

TEST_F(DataReader, RefusesACountThatTheFileCannotHold) {
    // Eight bytes follow the count, room for two items of four. Three would need twelve, and a
    // refused count comes back as 0.
    for (const auto& [count, accepted] : {std::pair{2, 2U}, {3, 0U}, {-1, 0U}, {32767, 0U}}) {
        InputStream stream(ByteLayout().i16(count).i32(1, 2).bytes, "counted");
        EXPECT_EQ(stream.ReadCount(4), accepted) << count;
        EXPECT_EQ(stream.isDamaged(), accepted == 0) << count;
    }
}

TEST_F(DataReader, IsInvalidForAMissingOrEmptyFile) {
    writeFile("empty.bin", "");
    writeFile("full.bin", "x");
    EXPECT_TRUE(InputStream("empty.bin").invalid());
    EXPECT_TRUE(InputStream("full.bin").checkLoaded());
    EXPECT_FALSE(InputStream("absent.bin").checkLoaded());
    // One line in all: asking whether the empty file is invalid must not log.
    EXPECT_THAT(logLines(), ElementsAre("LoadFile :absent.bin Failed!"));
}

} // namespace
} // namespace varnCore
