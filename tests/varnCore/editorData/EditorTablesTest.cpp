/*
 * Feeds small hand-made binary files to the managers of the editor's data and checks the tables
 * they build. The sample functions lay out the bytes, and the fixture ties them to a path and a
 * loader, so the same list serves whole, cut, missing and compiled files. Values are kept once in
 * pools, and records hold their index there. A change to a sample therefore shifts the expected
 * indexes too.
 */
#include "tests/support/ByteLayout.h"
#include "tests/support/EngineTest.h"
#include "varnCore/component/core/InputStream.h"
#include "varnCore/component/editorData/AIDataManager.h"
#include "varnCore/component/editorData/EditorDataManager.h"
#include "varnCore/component/editorData/ParticleDataManager.h"
#include "varnCore/component/editorData/SceneCommonDataManager.h"

namespace varnCore {
namespace {

using namespace ::testing;
using engine::Bytes;
using support::ByteLayout;

Bytes gameData() {
    ByteLayout file;
    // The five elements are pairs whose first number is the kind. Kind 99 is unknown: it takes no
    // bytes in a record and gets no value id, so five elements yield four ids.
    file.i16(2).text("item").i16(5, /*elements*/ 0, 0, 1, 0, 99, 0, 3, 0, 6, 0).text("unused").i16(0);
    file.i16(0, /*records*/ 2);
    // Kind 1 takes four bytes and kind 6 two, yet both go into the integer pool: 70000 gets id 0
    // and this 7 gets id 1, which the 7 of the next record shares.
    file.i16(1, /*link*/ 1, 2, 3, 4, /*values*/ 5).text("bone").i32(70000).i16(3, -4, 7);
    file.i16(0, 5).text("bone").i32(7).i16(5, 6, -1);
    return file.i16(0).bytes;
}

Bytes variates() {
    // Pairs of index and kind, out of order. Index 3 lies past the three variates and is dropped,
    // and index 1 is not named, so its kind stays 0.
    return ByteLayout().i16(3).i8(2, 9, 0, 4, 3, 8).bytes;
}

Bytes behaviours() {
    ByteLayout file;
    // Type 7 is defined twice and the later one holds: a text, an unknown kind that takes no
    // bytes, and a number.
    file.i16(2, /*replaced*/ 7, 1, 0, /*by*/ 7, 3, 1, 99, 2);
    file.i16(1, 3, 3, 0, 5, 6);
    file.i16(1).text("dog").i16(1).text("idle").i16(1, /*conditions, actions, else*/ 2, 1, 1);
    // Type 8 has no definition, so no values follow it and the reader must go straight on to the
    // actions.
    file.i8(1).i16(7).text("near").i16(-5).i8(0).i16(/*undefined*/ 8);
    file.i16(3).i32(70000, 1, 2, /*list*/ 2, 8, 9);
    // -5 and the pair 1, 2 occurred before and reuse their ids, while the empty list is new and
    // becomes id 1.
    return file.i16(3).i32(-5, 1, 2, 0).bytes;
}

Bytes flyers() {
    ByteLayout file;
    // After the reserved numbers come two groups, the first with no units and the second with one.
    file.i16(1, 2, 1, 1, 1, 2, 2, 2, /*groups*/ 2, 0, 1);
    // The name stands between the first number and the other sixteen, which are stored together
    // with it.
    return file.i16(100).text("spark").i16(2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17).bytes;
}

Bytes sceneConfig() {
    ByteLayout file;
    file.i16(1, 2, 3, 4, /*classes*/ 3);
    // The first byte decides whether a class is flagged: 1 for dog and cat, but 2 for ui, which
    // stays out.
    file.i8(2, 0, 0, 0).text("ui").i8(1, 5, 0, 0).text("dog").i8(1, 0, 0, 0).text("cat");
    // One count serves all four lists, so d is the only entry of the fourth.
    file.i16(1).text("a").text("b").text("c").text("d");
    return file.i16(2).text("glow.png").i8(1).text("plain.png").i8(0).bytes;
}

class EditorTables : public support::EngineTest {
protected:
    struct Table {
        Bytes (*sample)();
        std::string path;
        std::function<void(const std::string&)> load;
    };

    EditorDataManager& editor = *EditorDataManager::getInstance();
    AIDataManager& ai = *AIDataManager::getInstance();
    ParticleDataManager& particles = *ParticleDataManager::getInstance();
    SceneCommonDataManager& config = *SceneCommonDataManager::getInstance();

    // The loaders take the addresses of the managers above, and members are initialised in the
    // order they are declared, so this list must stay below those references.
    const std::vector<Table> tables{
        {gameData, "gamedata.bin", std::bind_front(&EditorDataManager::initGameDataWithFile, &editor)},
        {variates, "Scene/questvar.bin",
         std::bind_front(&EditorDataManager::initSystemVariatesAndQuestVarWithFile, &editor)},
        {behaviours, "AIData.bin", std::bind_front(&AIDataManager::initWithFile, &ai)},
        {flyers, "Scene/flyer.bin", std::bind_front(&ParticleDataManager::initWithFile, &particles)},
        {sceneConfig, "Scene/scene.config", std::bind_front(&SceneCommonDataManager::initWithFile, &config)},
    };

    void loadSamples() {
        for (const Table& table : tables) {
            writeFile(table.path, table.sample());
            table.load(table.path);
        }
        // The unknown kinds, the undefined type and the index out of range in the samples must
        // pass without a log line.
        EXPECT_THAT(logLines(), IsEmpty());
    }
};

TEST_F(EditorTables, KeepEachGameValueOnce) {
    loadSamples();
    const auto& data = editor.getGameData();
    ASSERT_EQ(data.types.size(), 2);
    const auto& records = data.types[0].records;
    ASSERT_EQ(records.size(), 2);
    EXPECT_THAT(records[0].links, ElementsAre(ElementsAre(1, 2, 3, 4)));
    EXPECT_THAT(records[0].valueIds, ElementsAre(0, 0, 0, 1));
    EXPECT_THAT(records[1].valueIds, ElementsAre(0, 1, 1, 2));
    EXPECT_EQ(data.strings.get(0), "bone");
    EXPECT_EQ(data.integers.get(0), 70000);
    EXPECT_EQ(data.integers.get(2), -1);
    EXPECT_EQ(data.pairs.get(0), engine::Vec2(3, -4));
}

TEST_F(EditorTables, GiveVariatesTheirKindByIndex) {
    loadSamples();
    const auto kind = [](int value) { return Field(&EditorDataManager::SystemVariate::kind, value); };
    EXPECT_THAT(editor.getSystemVariates(), ElementsAre(kind(4), kind(0), kind(9)));
    // A known variate starts at 0, so -1 tells an index out of range from a value.
    EXPECT_EQ(editor.getSystemVariateValue(2), 0);
    EXPECT_EQ(editor.getSystemVariateValue(3), -1);
    EXPECT_EQ(editor.getSystemVariateValue(-1), -1);
}

TEST_F(EditorTables, ReadBehavioursByTheirTypesElements) {
    loadSamples();
    const AICondActionBlock& block = ai.getBehaviours().at(0).states.at(0).blocks.at(0);
    EXPECT_THAT(block.conditions,
                ElementsAre(FieldsAre(1, 7, ElementsAre(0, 0)), FieldsAre(0, 8, IsEmpty())));
    EXPECT_THAT(block.actions, ElementsAre(FieldsAre(3, ElementsAre(1, 0, 0))));
    EXPECT_THAT(block.elseActions, ElementsAre(FieldsAre(3, ElementsAre(0, 0, 1))));
    EXPECT_EQ(ai.getPools().strings.get(0), "near");
    EXPECT_THAT(ai.getPools().pairs.get(0), ElementsAre(1, 2));
    EXPECT_THAT(ai.getPools().lists.get(0), ElementsAre(8, 9));
}

TEST_F(EditorTables, ReadParticleUnitsAfterTheReservedLists) {
    loadSamples();
    ASSERT_THAT(particles.getGroups(), ElementsAre(IsEmpty(), SizeIs(1)));
    const auto& unit = particles.getGroups()[1][0];
    EXPECT_EQ(unit.name, "spark");
    EXPECT_EQ(unit.numbers.front(), 100);
    EXPECT_EQ(unit.numbers.back(), 17);
}

TEST_F(EditorTables, NameActorClassesAndAdditiveImages) {
    loadSamples();
    EXPECT_EQ(config.getAniFileNameByClassID(1), "dog");
    EXPECT_EQ(config.getAniFileNameByClassID(3), "__cantFind__");
    EXPECT_EQ(config.getClassIDByName("cat"), 2);
    EXPECT_EQ(config.getClassIDByName("cow"), -1);
    EXPECT_THAT(config.getFlaggedClasses(), ElementsAre(1, 2));
    EXPECT_THAT(config.getFileLists()[3], ElementsAre("d"));
    EXPECT_TRUE(config.isImageNeedBlendAdditive("vfs/glow.png"));
    // Only the full path with its vfs/ folder matches, not the bare name from the file.
    EXPECT_FALSE(config.isImageNeedBlendAdditive("glow.png"));
    EXPECT_FALSE(config.isImageNeedBlendAdditive("vfs/plain.png"));
}

TEST_F(EditorTables, LogAFileThatIsCutAnywhereOnce) {
    for (const Table& table : tables) {
        const Bytes whole = table.sample();
        // Starts at 1 because an empty file counts as invalid, not as damaged. Every shorter
        // length must be noticed, so no byte of a sample may go unread.
        for (std::size_t length = 1; length < whole.size(); ++length) {
            // Without this the lines of earlier lengths would add up and hide a missing or doubled
            // one.
            log.clear();
            writeFile(table.path, std::span(whole).first(length));
            table.load(table.path);
            EXPECT_THAT(logLines(), ElementsAre(HasSubstr(table.path))) << length;
        }
    }
}

TEST_F(EditorTables, LogOnlySomeOfTheFilesThatAreMissing) {
    for (const Table& table : tables) {
        table.load("no/" + table.path);
    }
    // The particle and scene files may be absent in silence; the other three may not.
    EXPECT_THAT(logLines(),
                ElementsAre("LoadFile :no/gamedata.bin Failed!", "LoadFile :no/Scene/questvar.bin Failed!",
                            "LoadFile :no/AIData.bin Failed!"));
}

TEST_F(EditorTables, AreReadAsTheCompilerWritesThem) {
    addAssets(support::testAssets("varnCore"));
    for (const Table& table : tables) {
        table.load(table.path);
    }
    EXPECT_THAT(logLines(), IsEmpty());
    EXPECT_EQ(editor.getGameData().strings.get(0), "bone");
    EXPECT_EQ(editor.getGameData().pairs.get(0), engine::Vec2(3, -4));
    EXPECT_EQ(editor.getSystemVariates().at(1).kind, 2);
    EXPECT_THAT(ai.getPools().lists.get(0), ElementsAre(8, 9));
    // This is the last number of a unit, so it is right only if all fields before it were read at
    // their proper width.
    EXPECT_EQ(particles.getGroups().at(0).at(0).numbers.back(), 17);
    EXPECT_GE(config.getClassIDByName("flag"), 0);
}

} // namespace
} // namespace varnCore
