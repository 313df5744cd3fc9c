/*
 * Turns the text of a level file, a JSON array, into a list of LevelData. parseLevelFile parses
 * the text, and toList runs toLevel on each element, which reads its fields through memberOf and
 * toInt. A missing or mistyped field raises no error but becomes zero or an empty list.
 */
#include "game/state/LevelFile.h"

#include "engine/base/Json.h"
#include "engine/base/Log.h"

#include <rapidjson/document.h>

#include <algorithm>

namespace varn {
namespace {

using Json = rapidjson::Value;
using LevelData = RunDataManager::LevelData;

const Json& memberOf(const Json& object, const char* name) {
    // A shared null value stands for anything absent, so lookups can be nested: memberOf on it
    // gives it back again.
    static const Json kAbsent;
    if (!object.IsObject()) {
        return kAbsent;
    }
    const auto member = object.FindMember(name);
    return member != object.MemberEnd() ? member->value : kAbsent;
}

int toInt(const Json& value) {
    // A number written as 3.0 or outside the range of int also gives 0.
    return value.IsInt() ? value.GetInt() : 0;
}

template <class Item>
std::vector<Item> toList(const Json& array, Item (*toItem)(const Json&)) {
    std::vector<Item> items;
    if (array.IsArray()) {
        items.reserve(array.Size());
        for (const Json& element : array.GetArray()) {
            items.push_back(toItem(element));
        }
    }
    return items;
}

std::array<int, 3> toCell(const Json& cell) {
    return {toInt(memberOf(cell, "boxID")), toInt(memberOf(cell, "r1")), toInt(memberOf(cell, "r2"))};
}

void pairUpGoals(LevelData& level) {
    // Zeros leave each list separately, so they must stand at the same places in both: IDs 5, 0, 7
    // with counts 10, 0, 3 pair up as 5 with 10 and 7 with 3. The longer list is then cut to the
    // shorter.
    std::erase(level.targetBoxID, 0);
    std::erase(level.targetBoxCount, 0);
    const std::size_t goals = std::min(level.targetBoxID.size(), level.targetBoxCount.size());
    level.targetBoxID.resize(goals);
    level.targetBoxCount.resize(goals);
}

LevelData toLevel(const Json& json) {
    const Json& target = memberOf(json, "target");
    LevelData level{
        .boardSize = toList(memberOf(json, "boardSize"), toInt),
        .fallingBox = toList(memberOf(json, "fallingBox"), toInt),
        .targetBoxID = toList(memberOf(target, "targetBoxID"), toInt),
        .targetBoxCount = toList(memberOf(target, "targetBoxCount"), toInt),
        .topHole = toList(memberOf(memberOf(json, "topHoleBox"), "topHole"), toInt),
        .candyBox = toList(memberOf(json, "candyBox"), toCell),
        .moveCount = toInt(memberOf(target, "moveCount")),
        .time = toInt(memberOf(target, "time")),
    };
    pairUpGoals(level);
    return level;
}

} // namespace

std::vector<LevelData> parseLevelFile(const std::string& json) {
    rapidjson::Document document;
    if (!engine::parseJson(json, document)) {
        engine::logLine("get json data err!");
        return {};
    }
    // A root that is not an array also gives an empty list, but without the log line.
    return toList(document, toLevel);
}

} // namespace varn
