/*
 * Answers questions about an object code from one constant table, in which each row covers a run
 * of consecutive codes. infoOf() finds the row; kind, colour, life and rest animation then follow
 * from that row and the code's distance from its first code. A code in no row gets a shared
 * default row of kind Unknown, so callers need not check first. Goals use the same lookup:
 * goalCodeOf() folds several codes into the one that is counted, and matchesGoal() adds the
 * wildcards.
 */
#include "game/state/ObjectCode.h"

#include <algorithm>

namespace varn {
namespace {

using namespace codes;
using enum CodeRun;
using enum HurtBy;
using Class = PieceClass;
using Kind = ObjectKind;

constexpr Skeleton kPieces = Skeleton::Pieces;
constexpr Skeleton kMagic = Skeleton::Effects;
constexpr Skeleton kBigBoxes = Skeleton::BigBarrier;
// Rows that name neither keep the default of ObjectView::loops, which is to loop.
constexpr bool kLoop = true;
constexpr bool kOnce = false;

// In ascending order of code.
// clang-format off
constexpr ObjectInfo kObjects[] = {
    // first code, codes, run, kind, class, life, hurt by, sound,
    //     view: skeleton, animations, loop, scale, offset
    {kCandy, 6, Colours, Kind::Candy, Class::Candy, 1, Blasts, "", {}},
    {kInsect, 1, Variants, Kind::Insect, Class::MoveBarrier, 1, BlastsAndGroups, "piaochong",
        {kPieces, {"piaochong_"}, kOnce}},
    {kIce, 1, Variants, Kind::Ice, Class::FixedBarrier, 1, BlastsAndGroups, "snow1",
        {kMagic, {"bingkuai_"}, kOnce}},
    {kStone, 2, Stages, Kind::Stone, Class::MoveBarrier, 1, Blasts, "stone",
        {kPieces, {"fangshi2_", "fangshi1_"}, kOnce, 1, {0, -43}}},
    {kHedgehog, 1, Variants, Kind::Hedgehog, Class::MoveBarrier, 1, Blasts, "ciwei",
        {kPieces, {"ciwei_"}}},
    {kWoodenBox, 5, Stages, Kind::WoodenBox, Class::FixedBarrier, 1, BlastsAndGroups, "box",
        {kPieces, {"muxiang5_", "muxiang4_", "muxiang3_", "muxiang2_", "muxiang1_"}}},
    {kColouredBox, 6, Colours, Kind::ColouredBox, Class::FixedBarrier, 1, BlastsAndGroups, "box",
        {kPieces, {"he_hong_", "he_huang_", "he_lv_", "he_lan_", "he_zi_", "he_ju_"}}},
    {kGreyBox, 1, Variants, Kind::GreyBox, Class::FixedBarrier, 1, Blasts, "box",
        {kPieces, {"he_hui_"}}},
    {kGemCandy, 6, Colours, Kind::GemCandy, Class::Candy, 1, Blasts, "", {}},
    {kRowLine, 2, Variants, Kind::Line, Class::Prop, 1, Nothing, "",
        {kPieces, {"huojian2_", "huojian1_"}, kLoop, 0.9F}},
    {kBall, 1, Variants, Kind::Ball, Class::Prop, 1, Nothing, "",
        {kPieces, {"zhadan_"}, kLoop, 0.9F}},
    {kFlower, 6, Colours, Kind::Flower, Class::Prop, 1, Nothing, "",
        {kMagic, {"hua_hong_", "hua_huang_", "hua_lv_", "hua_lan_", "hua_zi_", "hua_ju_"}}},
    {kChick, 2, Variants, Kind::Animal, Class::MoveBarrier, 0, Nothing, "",
        {kPieces, {"ji", "tu"}, kLoop, 0.9F, {0, -10}}},
    {kBear, 1, Variants, Kind::Animal, Class::MoveBarrier, 0, Nothing, "",
        {kPieces, {"xiong"}, kLoop, 0.88F, {0, -10}}},
    {kSheep, 1, Variants, Kind::Animal, Class::MoveBarrier, 0, Nothing, "",
        {kPieces, {"yang"}, kLoop, 0.9F, {0, -8}}},
    {kSnowman, 1, Variants, Kind::Snowman, Class::FixedBarrier, 0, Nothing, "",
        {kPieces, {"xueren_"}, kLoop, 1, {0, -25}}},
    {kBubble, 1, Variants, Kind::Bubble, Class::Append, 1, Blasts, "bubble1",
        {kPieces, {"paopao_"}, kOnce}},
    {kWeb, 1, Variants, Kind::Web, Class::Append, 1, Blasts, "",
        {kPieces, {"zhizhuwang_"}, kOnce}},
    {kCountdown, 1, Variants, Kind::Countdown, Class::Append, 0, Nothing, "", {}},
    {kJar, 6, Colours, Kind::Jar, Class::MoveBarrier, 1, BlastsAndGroups, "bottle1",
        {kPieces, {"guanzi_hong_", "guanzi_huang_", "guanzi_lv_", "guanzi_lan_", "guanzi_zi_", "guanzi_ju_"}}},
    {kSeed, 2, Stages, Kind::Seed, Class::MoveBarrier, 1, BlastsAndGroups, "zhongzi",
        {kPieces, {"zhongzi2_", "zhongzi1_"}}},
    {kBlackHole, 1, Variants, Kind::BlackHole, Class::FixedBarrier, 0, Nothing, "",
        {kPieces, {"heidong_"}}},
    {kBone, 1, Variants, Kind::Bone, Class::FixedBarrier, 0, Nothing, "",
        {kPieces, {"gutou_"}}},
    {kMushroom, 6, Colours, Kind::Mushroom, Class::MoveBarrier, 1, BlastsAndGroups, "",
        {kPieces, {"mogu_hong", "mogu_huang", "mogu_lv", "mogu_lan", "mogu_zi", "mogu_ju"}, kLoop, 0.9F, {0, -15}}},
    {kOpenShell, 1, Variants, Kind::Shell, Class::MoveBarrier, 1, BlastsAndGroups, "shell2",
        {kPieces, {"beike_kai_"}, kLoop, 1, {0, -8}}},
    {kClosedShell, 1, Variants, Kind::Shell, Class::MoveBarrier, 2, BlastsAndGroups, "shell1",
        {kPieces, {"beike_guan_"}, kLoop, 1, {0, -8}}},
    {kColouredBone, 6, Colours, Kind::Bone, Class::FixedBarrier, 0, Nothing, "",
        {kPieces, {"gutou1_", "gutou2_", "gutou3_", "gutou4_", "gutou5_", "gutou6_"}}},
    {kSodaBottle, 1, Variants, Kind::SodaBottle, Class::MoveBarrier, 1, BlastsAndGroups, "guanzi",
        {kPieces, {"qishui_"}}},
    {kBigBox, 1, Variants, Kind::BigBox, Class::FixedBarrier, 10, BlastsAndGroups, "10xiaoguanzi",
        {kBigBoxes, {"shixiao10"}, kLoop, 1, {38, 38}}},
    {kFruit, kFruitCount, Variants, Kind::Fruit, Class::MoveBarrier, 0, Nothing, "", {}},
    {kBigBoxPart, 1, Variants, Kind::BigBoxPart, Class::FixedBarrier, 1, Nothing, "", {}},
    {kColouredBigBoxPart, 6, Colours, Kind::BigBoxPart, Class::FixedBarrier, 1, Nothing, "", {}},
    {kColouredBigBox, 6, Colours, Kind::BigBox, Class::FixedBarrier, 4, BlastsAndGroups, "10xiaoguanzi",
        {kBigBoxes, {"red_4", "yellow_4", "green_4", "blue_4", "purple_4", "orange_4"}, kLoop, 1, {38, 38}}},
};
// clang-format on

constexpr ObjectInfo kNoObject;

// A goal that accepts a whole kind. Its code has no row in kObjects, so kindOf() could not tell
// the kind.
struct Wildcard {
    int goalCode;
    ObjectKind kind;
};

// kAnyLine takes 1401 and 1402 but not the ball at 1403, and kAnyColouredBox leaves out the grey
// box, which has a kind of its own.
constexpr Wildcard kWildcards[] = {
    {kAnyColouredBox, Kind::ColouredBox}, {kAnyJar, Kind::Jar},
    {kAnyMushroom, Kind::Mushroom},       {kAnyLine, Kind::Line},
    {kAnyFlower, Kind::Flower},
};

} // namespace

const ObjectInfo& infoOf(int code) {
    // Finds the first row that ends after the code, which works only while the rows ascend without
    // overlap. Code 1904 stops at the jars, 1901 to 1906.
    const auto* row =
        std::partition_point(std::begin(kObjects), std::end(kObjects),
                             [code](const auto& info) { return info.firstCode + info.codeCount <= code; });
    // In a gap the row found starts after the code: 1907 stops at the seeds, which begin at 1911,
    // and so gives kNoObject.
    return row != std::end(kObjects) && row->firstCode <= code ? *row : kNoObject;
}

int colourOf(int code) {
    const ObjectInfo& info = infoOf(code);
    // Jar 1904 gives 3, blue. In other runs the distance is no colour: 1502 is a second variant
    // and gives kNoColour.
    return info.run == Colours ? code - info.firstCode : kNoColour;
}

int lifeOf(int code) {
    const ObjectInfo& info = infoOf(code);
    // Wooden box 1143 takes 1 + 1143 - 1141 = 3 hits.
    return info.run == Stages ? info.life + code - info.firstCode : info.life;
}

std::string_view restAnimationOf(int code) {
    const ObjectInfo& info = infoOf(code);
    // Unknown must be caught first: its firstCode is 0, so the code itself would be the index. In
    // a real row the index stays below codeCount, which must therefore not exceed kColourCount.
    return info.kind == Kind::Unknown ? "" : info.view.animations[code - info.firstCode];
}

std::string_view colourName(int colour) {
    constexpr std::string_view kNames[kColourCount] = {"red", "yellow", "green", "blue", "purple", "orange"};
    // The range check lets callers pass kNoColour straight from colourOf().
    return colour >= 0 && colour < kColourCount ? kNames[colour] : "";
}

int goalCodeOf(int code) {
    switch (kindOf(code)) {
    // The colour carries over: 2223 counts as 2210 + 3 = 2213. The other cells already hold such a
    // code and come back unchanged.
    case Kind::BigBox: return code == kBigBox ? kBigBoxPart : kColouredBigBoxPart + colourOf(code);
    case Kind::Bone: return kBone;
    default: return code;
    }
}

bool matchesGoal(int code, int goalCode) {
    const auto isWildcardFor = [&](const Wildcard& wildcard) {
        return wildcard.goalCode == goalCode && wildcard.kind == kindOf(code);
    };
    // The goal code is not folded, so a goal for bones has to be 1931. Jar 1904 meets goal 1904 by
    // the first test and goal 1702 by the second.
    return goalCodeOf(code) == goalCode || std::ranges::any_of(kWildcards, isWildcardFor);
}

} // namespace varn
