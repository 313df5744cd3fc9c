/*
 * Loads small tile maps from text and checks the quads they draw and the objects they report.
 * makeMap() and makeLayer() assemble a map of 2 by 2 cells; show() writes it to a file, puts it
 * alone in the scene and steps a frame, after which quads() holds what was drawn. Map files count
 * y downwards and nodes count it upwards, so expected heights are subtracted from the map's 20.
 * Texture coordinates are multiplied by the side of the sheet, which lets them be compared in
 * pixels.
 */
#include "engine/tilemap/TileMap.h"

#include "engine/base/Log.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

using support::isNear;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Four tiles of 10 pixels, with a margin of 1 and a spacing of 2.
constexpr const char* kTileset =
    R"(<tileset firstgid="1" tilewidth="10" tileheight="10" margin="1" spacing="2">
                                      <image source="../tiles.png"/></tileset>)";
// 1 + 10 + 2 + 10 + 1: two tiles, the spacing between them and a margin on both sides. The second
// column and row therefore start at 1 + 10 + 2 = 13.
constexpr float kSheetSide = 24;

std::string makeMap(const std::string& body) {
    return R"(<map orientation="orthogonal" width="2" height="2" tilewidth="10" tileheight="10">)" + body +
           "</map>";
}

// The line breaks around the text are deliberate input: every encoding has to cope with white
// space at both ends.
std::string makeLayer(const std::string& text, const std::string& encoding = "csv",
                      const std::string& compression = "") {
    return "<layer><data encoding='" + encoding + "' compression='" + compression + "'>\n" + text +
           "\n</data></layer>";
}

class TileMaps : public support::EngineTest {
protected:
    TileMaps() { writeImage("tiles.png", kSheetSide, kSheetSide); }

    TileMap* show(const std::string& text) {
        scene().removeAllChildren();
        // The map sits in a folder of its own, so the tileset's "../tiles.png" leads back to the
        // image written by the constructor.
        writeFile("maps/a.tmx", text);
        auto* map = add<TileMap>("maps/a.tmx");
        step();
        return map;
    }

    const std::vector<Quad>& quads() const { return platform.graphics.getQuads(); }
};

TEST_F(TileMaps, EveryEncodingPutsTheFirstRowOnTop) {
    const std::string layers[] = {
        makeLayer("1,0,\n0,4"),
        makeLayer("AQAAAAAAAAAAAAAABAAAAA==", "base64"),
        makeLayer("eJxjZEAAFiAGAAAwAAY=", "base64", "zlib"),
        makeLayer("H4sIAAAAAAACA2NkQAAWIAYAk02xzRAAAAA=", "base64", "gzip"),
    };
    // An id of 0 is an empty cell, so 1, 0, 0, 4 draws two quads: tile 1 with its top left at (0,
    // 20) and tile 4 with its bottom right at (20, 0). The packed layers must give the same result
    // as the plain numbers.
    for (const std::string& layer : layers) {
        SCOPED_TRACE(layer);
        EXPECT_EQ(show(makeMap(kTileset + layer))->getContentSize(), (Size{20, 20}));
        ASSERT_EQ(quads().size(), 2);
        EXPECT_THAT(quads()[0].topLeft.position, isNear({0, 20}));
        EXPECT_THAT(quads()[0].topLeft.uv * kSheetSide, isNear({1, 1}));
        EXPECT_THAT(quads()[1].bottomRight.position, isNear({20, 0}));
        EXPECT_THAT(quads()[1].topLeft.uv * kSheetSide, isNear({13, 13}));
    }
}

TEST_F(TileMaps, FlippedTilesShowOtherCorners) {
    // Mirrored across, mirrored down, mirrored diagonally, and turned a quarter clockwise.
    show(makeMap(kTileset + makeLayer("2147483649,1073741825,536870913,2684354561")));
    // All four cells hold tile 1, whose image spans 1 to 11 both ways; unflipped, its top corners
    // would be (1, 1) and (11, 1). The flags are the three highest of 32 bits: 2147483649 is 2^31
    // + 1, so ids must not pass through a signed 32-bit number. The last cell combines the
    // diagonal and the sideways flag; its corners come out right only if the diagonal is applied
    // first.
    const std::pair<Vec2, Vec2> topCorners[] = {
        {{11, 1}, {1, 1}}, {{1, 11}, {11, 11}}, {{1, 1}, {1, 11}}, {{1, 11}, {1, 1}}};
    ASSERT_EQ(quads().size(), std::size(topCorners));
    for (std::size_t i = 0; i < quads().size(); ++i) {
        EXPECT_THAT(quads()[i].topLeft.uv * kSheetSide, isNear(topCorners[i].first)) << i;
        EXPECT_THAT(quads()[i].topRight.uv * kSheetSide, isNear(topCorners[i].second)) << i;
    }
}

TEST_F(TileMaps, AnExternalTilesetFindsItsImagesBesideItselfAndTallTilesStandOnTheirCell) {
    writeImage("maps/sets/tree.png", 6, 30);
    writeFile("maps/sets/trees.tsx", R"(<tileset><tile id="2"><image source="tree.png"/></tile></tileset>)");
    // The map gives the external set its first id of 5, so its tile 2 becomes 7. No set has a tile
    // for 99, and that cell draws nothing, which leaves two quads for 7 and 4.
    show(makeMap(kTileset + std::string(R"(<tileset firstgid="5" source="sets/trees.tsx"/>)") +
                 makeLayer("0,7,4,99")));
    const std::vector<Quad> trees = platform.graphics.getQuadsOf("maps/sets/tree.png");
    ASSERT_EQ(trees.size(), 1);
    // The 7 is in the second column of the top row, whose cell starts at (10, 10). The image of 6
    // by 30 keeps its own size and grows upwards from there, past the map's top at 20.
    EXPECT_THAT(trees[0].bottomLeft.position, isNear({10, 10}));
    EXPECT_THAT(trees[0].topRight.position, isNear({16, 40}));
    EXPECT_EQ(quads().size(), 2);
}

TEST_F(TileMaps, ImageLayersHangFromTheTopWithTheirGroupsOffsetAndOpacity) {
    show(makeMap(R"(<group offsetx="1" opacity="0.5">
                      <imagelayer offsetx="2" offsety="5"><image source="../tiles.png"/></imagelayer>
                      <imagelayer visible="0"><image source="../tiles.png"/></imagelayer></group>)"));
    ASSERT_EQ(quads().size(), 1);
    // The offsets of group and layer add up: x is 1 + 2 = 3 and y is 20 - 5 = 15. The hidden layer
    // adds no quad.
    EXPECT_THAT(quads()[0].topLeft.position, isNear({3, 15}));
    // Half opacity scales the colour channels as well as the alpha.
    EXPECT_THAT(quads()[0].topLeft.color, support::looksLike({128, 128, 128, 128}));
}

TEST_F(TileMaps, ObjectsKeepTheirOrderAndTurnUpwardsEvenInAHiddenGroup) {
    const TileMap* map = show(makeMap(R"(<objectgroup name="level" visible="0">
        <object name="point" x="1.5" y="2"><point/></object>
        <object name="box" x="3" y="4" width="5" height="6">
          <properties><property name="kind" value="gift"/></properties></object>
        <object name="tile" gid="1" x="3" y="4" width="5" height="6"/></objectgroup>)"));
    std::vector<Vec2> positions;
    for (const MapObject& object : map->getObjects("level")) {
        positions.push_back(object.position);
    }
    // The point turns over to 20 - 2 = 18. The box is placed by its top left corner, so its lower
    // edge is at 20 - 4 - 6 = 10; an object with a tile is placed by its bottom left corner and
    // gets 20 - 4 = 16.
    EXPECT_THAT(positions, ElementsAre(isNear({1.5, 18}), isNear({3, 10}), isNear({3, 16})));
    EXPECT_EQ(map->findObject("level", "box")->properties.at("kind"), "gift");
    EXPECT_EQ(map->findObject("level", "absent"), nullptr);
    EXPECT_TRUE(map->getObjects("absent").empty());
}

TEST_F(TileMaps, AMissingOrDamagedMapGivesOneLogLineAndAnEmptyNode) {
    const std::string good = kTileset + makeLayer("1,1,1,1");
    // Seven of the maps contain a sound tileset, or the start of one, and most also a sound layer,
    // so an empty node proves that parts already read are dropped. The first is cut inside the
    // tileset's opening tag. In the last, 65536 * 65537 is 2^32 + 65536, which would shrink to
    // 65536 if the cells were counted in 32 bits.
    const std::string maps[] = {
        makeMap(good).substr(0, 150),
        makeMap(good + makeLayer("1,1,1")),
        makeMap(good + makeLayer("1,1,x,1")),
        makeMap(good + makeLayer("AAAA", "base64", "zlib")),
        makeMap(good + makeLayer("eJxjZEAAFiBmHOWP8kf5cD4AiD8A+w==", "base64", "zlib")),
        makeMap(good + makeLayer("AAAA", "base64", "zstd")),
        makeMap(good + R"(<tileset firstgid="9" source="absent.tsx"/>)"),
        R"(<map orientation="isometric" width="2" height="2"/>)",
        R"(<map orientation="orthogonal" width="65536" height="65537"/>)",
    };
    for (const std::string& text : maps) {
        SCOPED_TRACE(text);
        forgetMissingThings();
        // Each case must add exactly one line, so lines from the case before have to go first.
        log.clear();
        EXPECT_EQ(show(text)->getContentSize(), Size{});
        EXPECT_THAT(quads(), IsEmpty());
        EXPECT_THAT(logLines(), ElementsAre(HasSubstr("maps/a.tmx")));
    }
    log.clear();
    // A map that failed to load can still be asked for objects and answers with an empty list.
    EXPECT_TRUE(add<TileMap>("absent.tmx")->getObjects("level").empty());
    EXPECT_THAT(logLines(), ElementsAre(HasSubstr("absent.tmx")));
}

} // namespace
} // namespace engine
