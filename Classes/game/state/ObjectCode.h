#pragma once

#include "engine/base/Geometry.h"
#include "game/state/Skeletons.h"

#include <array>
#include <optional>
#include <string_view>

/// An object code is the one integer that names a kind of piece, layer or goal in the level files, on the
/// board and in the goal slots. A kind owns a run of codes, one per colour or stage.
///
///     if (kindOf(code) == ObjectKind::Jar && colourOf(code) == groupColour) { ... }
///     const int blueFlower = codes::kFlower + 3;
namespace varn {

/// Red, yellow, green, blue, purple, orange.
inline constexpr int kColourCount = 6;
inline constexpr int kNoColour = -1;
inline constexpr int kFruitCount = 4;

/// The first code of each run.
namespace codes {
inline constexpr int kEmptyCell = 1001;
inline constexpr int kCandy = 1101;
inline constexpr int kInsect = 1121;
inline constexpr int kIce = 1122;
inline constexpr int kStone = 1123;
inline constexpr int kHedgehog = 1125;
inline constexpr int kWoodenBox = 1141;
inline constexpr int kColouredBox = 1146;
inline constexpr int kGreyBox = 1161;
inline constexpr int kGemCandy = 1201;
inline constexpr int kRowLine = 1401;
inline constexpr int kColumnLine = 1402;
inline constexpr int kBall = 1403;
inline constexpr int kFlower = 1411;
inline constexpr int kChick = 1501;
inline constexpr int kRabbit = 1502;
inline constexpr int kBear = 1503;
inline constexpr int kSheep = 1504;
inline constexpr int kSnowman = 1505;
inline constexpr int kBubble = 1601;
inline constexpr int kWeb = 1602;
inline constexpr int kCountdown = 1603;
inline constexpr int kAnyColouredBox = 1701;
inline constexpr int kAnyJar = 1702;
inline constexpr int kAnyMushroom = 1703;
inline constexpr int kAnyLine = 1706;
inline constexpr int kAnyFlower = 1708;
inline constexpr int kJar = 1901;
inline constexpr int kSeed = 1911;
inline constexpr int kBlackHole = 1921;
inline constexpr int kBone = 1931;
inline constexpr int kMushroom = 1941;
inline constexpr int kOpenShell = 1951;
inline constexpr int kClosedShell = 1952;
inline constexpr int kColouredBone = 1961;
inline constexpr int kSodaBottle = 1971;
inline constexpr int kBigBox = 2101;
inline constexpr int kFruit = 2102;
inline constexpr int kBigBoxPart = 2110;
inline constexpr int kColouredBigBoxPart = 2210;
inline constexpr int kColouredBigBox = 2220;
} // namespace codes

enum class ObjectKind {
    Unknown,
    Candy,
    GemCandy,
    Insect,
    Stone,
    Hedgehog,
    Animal,
    Jar,
    Seed,
    Mushroom,
    Shell,
    SodaBottle,
    Fruit,
    Ice,
    WoodenBox,
    ColouredBox,
    GreyBox,
    Snowman,
    BlackHole,
    Bone,
    BigBox,
    BigBoxPart,
    Line,
    Ball,
    Flower,
    Bubble,
    Web,
    Countdown,
};

enum class PieceClass { None, Candy, MoveBarrier, FixedBarrier, Prop, Append };

/// What tells the codes of one run apart.
enum class CodeRun { Variants, Colours, Stages };

/// Which hits cost a piece a life. Blasts are those of special pieces and boosters.
enum class HurtBy { Nothing, Blasts, BlastsAndGroups };

/// The skeleton that shows a kind at rest, if one does.
struct ObjectView {
    std::optional<Skeleton> skeleton;
    std::array<std::string_view, kColourCount> animations{};
    bool loops = true;
    float scale = 1;
    engine::Vec2 offset{0, 0};
};

struct ObjectInfo {
    int firstCode = 0;
    int codeCount = 0;
    CodeRun run = CodeRun::Variants;
    ObjectKind kind = ObjectKind::Unknown;
    PieceClass pieceClass = PieceClass::None;
    /// Of the run's first code; each further stage has one more.
    int life = 0;
    HurtBy hurtBy = HurtBy::Nothing;
    /// Heard when a piece is hit, unless empty.
    std::string_view sound;
    ObjectView view;
};

/// The row of the table that holds the code. Codes that are no piece give a row of kind Unknown.
const ObjectInfo& infoOf(int code);

inline ObjectKind kindOf(int code) {
    return infoOf(code).kind;
}

/// kNoColour for the kinds that have none.
int colourOf(int code);

/// The hits that a new piece takes to break; 0 when hits cannot break it.
int lifeOf(int code);

/// The name of the animation that shows the code at rest.
std::string_view restAnimationOf(int code);

/// "red" to "orange", as effects and animations spell them.
std::string_view colourName(int colour);

/// The code under which a hit counts for the goals: that of its other cells for a big box, that of the plain
/// bone for a coloured one.
int goalCodeOf(int code);

/// Whether a collected code counts for the goal, which may be a wildcard.
bool matchesGoal(int code, int goalCode);

} // namespace varn
