#include "varnCore/component/ui/ScreenData.h"

#include "tests/support/EngineTest.h"

namespace varnCore {
namespace {

using Block = ScreenData::FormDataType;
using testing::ElementsAre;
using testing::Key;

/// Spells out a file: numbers are 16 bits wide, texts have their length in front.
class FileBytes {
public:
    FileBytes& operator<<(int number) {
        bytes.insert(bytes.end(),
                     {static_cast<std::uint8_t>(number >> 8), static_cast<std::uint8_t>(number)});
        return *this;
    }
    FileBytes& operator<<(std::string_view text) {
        *this << static_cast<int>(text.size());
        bytes.insert(bytes.end(), text.begin(), text.end());
        return *this;
    }

    /// Block value i is `base` + i, but for the first.
    FileBytes& element(std::string_view name, std::string_view father, int base, bool isLong = false) {
        *this << name << father << (isLong ? 3 : 0);
        for (int i = 1; i < (isLong ? 25 : 22); ++i) {
            *this << base + i;
        }
        return *this;
    }

    std::vector<std::uint8_t> bytes;
};

FileBytes formFile() {
    FileBytes file;
    file << 2 << "hero"
         << "coin" << 1 << 2 << 7 << 8 << "unused group" << 1 << 8 << "shop";
    return file.element("shop", "", 0)
        .element("panel", "", 100, true)
        .element("bt2", "panel", -200)
        .element("bt10", "panel", 300)
        .element("stray", "pnael", 400)
        .element("bt2", "panel", 500)
        .element("hen", "egg", 600)
        .element("egg", "hen", 700);
}

FileBytes controlFile(int valueCount = 7) {
    FileBytes file;
    file << 1 << "every kind" << 7 << 1 << 0 << 2 << 3 << 4 << 5 << 6 << 1 << "shop" << 3;
    file << "skipped" << -1;
    file << "full" << 0 << valueCount << "hello" << 1 << 2 << -5 << 0xFF11 << 0x2233 << 0 << 50 << -5;
    return file << "short" << 0 << 1 << "hello";
}

class ScreenFiles : public support::EngineTest {
protected:
    ScreenData data;
};

TEST_F(ScreenFiles, GiveBlockValuesAndTrees) {
    writeFile("forms", formFile().bytes);
    data.initUIDataWithFile("forms");

    EXPECT_EQ(data.getBlockDataByType("shop", "panel", Block::ThirdAction), 123);
    EXPECT_EQ(data.getBlockDataByType("shop", "bt10", Block::ThirdAction), -1);
    EXPECT_EQ(data.getBlockRect("shop", "bt2"), (engine::Rect{-191, -190, -189, -188}));
    EXPECT_EQ(data.getBlockDataByType("shop", "absent", Block::X), 0);
    EXPECT_EQ(data.getBlockDataByType(0, 8, Block::X), 0);
    EXPECT_EQ(data.getAniFileNameByUIAniID(1), "coin");
    EXPECT_EQ(data.getAniFileNameByUIAniID(-1), "unknownFile");

    EXPECT_THAT(data.getBlockTreeDataByName("shop", "panel")->children, ElementsAre(Key("bt10"), Key("bt2")));
    EXPECT_EQ(data.getBlockTreeDataByName("shop", "bt2")->fatherName, "panel");
    for (const char* unlinked : {"shop", "stray", "hen"}) {
        EXPECT_EQ(data.getBlockTreeDataByName("shop", unlinked), nullptr) << unlinked;
    }
    EXPECT_EQ(data.getUIDataIndexByName("shop", "stray").elementIndex, 4);
}

TEST_F(ScreenFiles, GivePropertiesThroughSharedPools) {
    writeFile("controls", controlFile().bytes);
    data.initUIControlDataWithFile("controls");

    EXPECT_THAT(*data.getFormControls("shop"), ElementsAre(Key("full"), Key("short")));
    EXPECT_THAT(data.getControl("shop", "full")->valueIndices, ElementsAre(0, 0, 1, 0, 0, 1));
    EXPECT_THAT(data.getControl("shop", "short")->valueIndices, ElementsAre(0));
    EXPECT_EQ(data.getControlStringDataByFindIndex(0), "hello");
    EXPECT_EQ(data.getControlIntDataByFindIndex(0), 0x10002);
    EXPECT_EQ(data.getControlIntDataByFindIndex(1), -5);
    EXPECT_EQ(data.getControlIntDataByFindIndex(2), 0);
    EXPECT_EQ(data.getControlUIntDataByFindIndex(0), 0xFF112233);
    EXPECT_EQ(data.getControlFloatDataByFindIndex(0), 0.5F);
}

TEST_F(ScreenFiles, ThatAreMissingOrDamagedAreLoggedOnceAndNotUsed) {
    data.initUIDataWithFile("absent");
    EXPECT_THAT(logLines(), ElementsAre("LoadFile :absent Failed!"));

    const auto expectRefused = [this](std::span<const std::uint8_t> bytes, auto read) {
        log.clear();
        writeFile("damaged", bytes);
        (data.*read)("damaged");
        EXPECT_EQ(logLines().size(), 1) << bytes.size();
        EXPECT_EQ(data.getFormTree("shop"), nullptr);
        EXPECT_EQ(data.getFormControls("shop"), nullptr);
    };
    const auto expectEveryCutRefused = [&](const FileBytes& file, auto read) {
        for (std::size_t size = 0; size < file.bytes.size(); ++size) {
            expectRefused(std::span(file.bytes).first(size), read);
        }
    };
    expectEveryCutRefused(formFile(), &ScreenData::initUIDataWithFile);
    expectEveryCutRefused(controlFile(), &ScreenData::initUIControlDataWithFile);
    expectRefused(controlFile(8).bytes, &ScreenData::initUIControlDataWithFile);
    expectRefused(controlFile(-1).bytes, &ScreenData::initUIControlDataWithFile);
}

} // namespace
} // namespace varnCore
