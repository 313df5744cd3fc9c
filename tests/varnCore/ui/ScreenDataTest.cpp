/*
 * Builds the two binary screen files byte by byte, loads them and checks what can be looked up
 * afterwards. One file holds forms with their elements and father names, the other holds controls
 * with their properties. The good files contain awkward entries on purpose, such as repeated
 * names, unknown fathers and fathers in a circle. The last test feeds in shortened and
 * inconsistent versions, each of which must give one log line and leave no data behind.
 */
#include "varnCore/component/ui/data/ScreenData.h"

#include "tests/support/ByteLayout.h"
#include "tests/support/EngineTest.h"

namespace varnCore {
namespace {

using Block = ScreenData::FormDataType;
using support::ByteLayout;
using testing::ElementsAre;
using testing::Key;

/// Block value i is `base` + i, but for the first.
void addElement(ByteLayout& file, const char* name, const char* father, int base, bool isLong = false) {
    // The long kind starts with 3 and carries three values more than the short one, 25 in place of
    // 22.
    file.text(name).text(father).i16(isLong ? 3 : 0);
    for (int i = 1; i < (isLong ? 25 : 22); ++i) {
        file.i16(base + i);
    }
}

// The 8 before "shop" must equal the number of elements added below. Among them are a second
// "bt2", a father that does not exist, and "hen" and "egg", which name each other.
ByteLayout formFile() {
    ByteLayout file;
    file.i16(2).text("hero").text("coin");
    file.i16(1).i16(2, 7, 8).text("unused group");
    file.i16(1).i16(8).text("shop");
    addElement(file, "shop", "", 0);
    addElement(file, "panel", "", 100, true);
    addElement(file, "bt2", "panel", -200);
    addElement(file, "bt10", "panel", 300);
    addElement(file, "stray", "pnael", 400);
    addElement(file, "bt2", "panel", 500);
    addElement(file, "hen", "egg", 600);
    addElement(file, "egg", "hen", 700);
    return file;
}

// Only 7 fits the type declared at the start; other counts make the file inconsistent, which the
// last test uses.
ByteLayout controlFile(int valueCount = 7) {
    ByteLayout file;
    file.i16(1).text("every kind").i16(7).i16(1, 0, 2, 3, 4, 5, 6);
    file.i16(1).text("shop").i16(3);
    // A control of type -1 has no properties and does not appear among the form's controls.
    file.text("skipped").i16(-1);
    // The value -5 occurs twice, to show that equal values share one place in the pool.
    file.text("full").i16(0, valueCount).text("hello").i32(0x10002).i16(-5).i32(0xFF112233, 50).i16(-5);
    return file.text("short").i16(0, 1).text("hello");
}

class ScreenFiles : public support::EngineTest {
protected:
    ScreenData data;
};

TEST_F(ScreenFiles, GiveBlockValuesAndTrees) {
    writeFile("forms", formFile().bytes);
    data.initUIDataWithFile("forms");

    // Value 23 exists only in the long kind: 100 + 23 = 123. The short "bt10" has none and gives
    // -1.
    EXPECT_EQ(data.getBlockDataByType("shop", "panel", Block::ThirdAction), 123);
    EXPECT_EQ(data.getBlockDataByType("shop", "bt10", Block::ThirdAction), -1);
    // The rectangle is made of values 9 to 12, so -200 + 9 = -191 and so on. The base of -200
    // shows that the first "bt2" wins over the later one with 500.
    EXPECT_EQ(data.getBlockRect("shop", "bt2"), (engine::Rect{-191, -190, -189, -188}));
    EXPECT_EQ(data.getBlockDataByType("shop", "absent", Block::X), 0);
    // The elements are numbered 0 to 7, so 8 is just past the end and gives 0, like an unknown
    // name.
    EXPECT_EQ(data.getBlockDataByType(0, 8, Block::X), 0);
    EXPECT_EQ(data.getAniFileNameByUIAniID(1), "coin");
    EXPECT_EQ(data.getAniFileNameByUIAniID(-1), "unknownFile");

    // Children are ordered as text, which puts "bt10" before "bt2", and the repeated name appears
    // once.
    EXPECT_THAT(data.getBlockTreeDataByName("shop", "panel")->children, ElementsAre(Key("bt10"), Key("bt2")));
    EXPECT_EQ(data.getBlockTreeDataByName("shop", "bt2")->fatherName, "panel");
    for (const char* unlinked : {"shop", "stray", "hen"}) {
        EXPECT_EQ(data.getBlockTreeDataByName("shop", unlinked), nullptr) << unlinked;
    }
    // An element left out of the tree can still be found by its place in the file.
    EXPECT_EQ(data.getUIDataIndexByName("shop", "stray").elementIndex, 4);
}

TEST_F(ScreenFiles, GivePropertiesThroughSharedPools) {
    writeFile("controls", controlFile().bytes);
    data.initUIControlDataWithFile("controls");

    EXPECT_THAT(*data.getFormControls("shop"), ElementsAre(Key("full"), Key("short")));
    // Each number is a place in the pool for that kind of value. The last 1 points at the same -5
    // as the third entry, and "short" shares "hello" with "full".
    EXPECT_THAT(data.getControl("shop", "full")->valueIndices, ElementsAre(0, 0, 1, 0, 0, 1));
    EXPECT_THAT(data.getControl("shop", "short")->valueIndices, ElementsAre(0));
    EXPECT_EQ(data.getControlStringDataByFindIndex(0), "hello");
    EXPECT_EQ(data.getControlIntDataByFindIndex(0), 0x10002);
    EXPECT_EQ(data.getControlIntDataByFindIndex(1), -5);
    // Only two whole numbers are stored, so place 2 is past the end and gives 0.
    EXPECT_EQ(data.getControlIntDataByFindIndex(2), 0);
    EXPECT_EQ(data.getControlUIntDataByFindIndex(0), 0xFF112233);
    // Stored as 50 and read as hundredths.
    EXPECT_EQ(data.getControlFloatDataByFindIndex(0), 0.5F);
}

TEST_F(ScreenFiles, ThatAreMissingOrDamagedAreLoggedOnceAndNotUsed) {
    data.initUIDataWithFile("absent");
    EXPECT_THAT(logLines(), ElementsAre("LoadFile :absent Failed!"));

    const auto expectRefused = [this](std::span<const std::uint8_t> bytes, auto read) {
        // Cleared before each attempt, so that exactly one line must come from this load alone.
        log.clear();
        writeFile("damaged", bytes);
        (data.*read)("damaged");
        EXPECT_EQ(logLines().size(), 1) << bytes.size();
        EXPECT_EQ(data.getFormTree("shop"), nullptr);
        EXPECT_EQ(data.getFormControls("shop"), nullptr);
    };
    const auto expectEveryCutRefused = [&](const ByteLayout& file, auto read) {
        // Tries every length from nothing to one byte short of the whole, so the data breaks off
        // once inside or between all the fields.
        for (std::size_t size = 0; size < file.bytes.size(); ++size) {
            expectRefused(std::span(file.bytes).first(size), read);
        }
    };
    expectEveryCutRefused(formFile(), &ScreenData::initUIDataWithFile);
    expectEveryCutRefused(controlFile(), &ScreenData::initUIControlDataWithFile);
    // One value more than the type has, and then a negative count.
    expectRefused(controlFile(8).bytes, &ScreenData::initUIControlDataWithFile);
    expectRefused(controlFile(-1).bytes, &ScreenData::initUIControlDataWithFile);
}

} // namespace
} // namespace varnCore
