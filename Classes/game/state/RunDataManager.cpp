/*
 * Loads the level records and the player's progress, then keeps the progress in memory and in the
 * settings together. The level files fill fixed places in levels, so a level's number alone finds
 * its record. Power is held in two parts plus their total, which is recomputed whenever a part
 * changes. The one value held back from the settings is the payment for a new level: storePower()
 * adds it back until setOutOfMax() settles it.
 */
#include "game/state/RunDataManager.h"

#include "engine/Services.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Settings.h"
#include "game/state/LevelFile.h"
#include "game/state/Skeletons.h"
#include "varnCore/component/core/Tables.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace varn {
namespace {

using engine::settings;

// kLevelCount must stay a multiple of this, or the last file could fill places past the end of
// levels.
constexpr int kLevelsPerFile = 100;
constexpr int kFirstPower = 5;

constexpr std::string_view kLevelKey = "nowLevel";
constexpr std::string_view kMaxLevelKey = "maxLevel";
constexpr std::string_view kPowerBaseKey = "PowerBase";
constexpr std::string_view kAnotherPowerKey = "AnotherPower";
constexpr std::string_view kStarsKey = "starNum";
constexpr std::string_view kOutOfMaxKey = "isOutMaxLevel";

// Stored values may be anything, so sums must not overflow.
int sumAtLeast(int least, int a, int b) {
    return static_cast<int>(
        std::clamp<std::int64_t>(std::int64_t{a} + b, least, std::numeric_limits<int>::max()));
}

std::vector<RunDataManager::LevelData> readLevelFile(int firstLevel) {
    const std::string path =
        engine::formatText("data/level-%d-%d.json", firstLevel, firstLevel + kLevelsPerFile - 1);
    if (!engine::files().exists(path)) {
        engine::logLine("json file is not find [%s]", path.c_str());
    }
    // Text that cannot be read becomes empty, which parses to no levels, so start-up goes on.
    return parseLevelFile(engine::files().readText(path).value_or(""));
}

} // namespace

bool RunDataManager::init() {
    initLevelData();
    loadProgress();
    preloadSkeletons();
    return true;
}

// Each file has its own hundred places, so one that is short or damaged moves no other file's levels.
void RunDataManager::initLevelData() {
    levels.assign(kLevelCount, std::nullopt);
    for (int first = 0; first < kLevelCount; first += kLevelsPerFile) {
        std::vector<LevelData> records = readLevelFile(first + 1);
        // Only ever shortens: surplus records would overwrite the next file's places, or run past
        // the end after the last file.
        records.resize(std::min<std::size_t>(records.size(), kLevelsPerFile));
        std::move(records.begin(), records.end(), levels.begin() + first);
    }
}

void RunDataManager::loadProgress() {
    levelNum_ = settings().getInt(kLevelKey, 1);
    maxLevelNum_ = settings().getInt(kMaxLevelKey, 1);
    powerBase_ = settings().getInt(kPowerBaseKey, kFirstPower);
    anotherPower_ = settings().getInt(kAnotherPowerKey, 0);
    starNum_ = settings().getInt(kStarsKey, 0);
    outOfMax_ = settings().getBool(kOutOfMaxKey, false);
    // The settings still hold the unit of an unsettled payment, so reloading gives it back and the
    // payment has to go.
    payment_.reset();
    power_ = sumAtLeast(std::numeric_limits<int>::min(), powerBase_, anotherPower_);
}

const RunDataManager::LevelData* RunDataManager::findLevel(int level) const {
    // Level 0 asks for index -1 and level 801 for index 800; both must come back as an empty
    // record, which gives null.
    const std::optional<LevelData>& record = varnCore::itemOrEmpty(levels, std::ptrdiff_t{level} - 1);
    return record ? &*record : nullptr;
}

void RunDataManager::setLevelNum(int level) {
    levelNum_ = level;
    settings().setInt(kLevelKey, level);
}

void RunDataManager::judgeMaxLevelNum() {
    if (levelNum_ <= kLevelCount && levelNum_ > maxLevelNum_) {
        setOutOfMax(true);
        maxLevelNum_ = levelNum_;
        settings().setInt(kMaxLevelKey, maxLevelNum_);
    }
}

void RunDataManager::storeWin() const {
    // Writes only to the settings and leaves the members alone until they catch up or are
    // reloaded. With a highest level of 12 it stores 13 as both level and highest level; at 800
    // there is no next level to store.
    if (maxLevelNum_ < kLevelCount) {
        settings().setInt(kLevelKey, maxLevelNum_ + 1);
        settings().setBool(kOutOfMaxKey, true);
        settings().setInt(kMaxLevelKey, maxLevelNum_ + 1);
    }
}

void RunDataManager::setOutOfMax(bool outOfMax) {
    outOfMax_ = outOfMax;
    settings().setBool(kOutOfMaxKey, outOfMax);
    if (isNewLevelPaid()) {
        // Cleared before storing, so that storePower() adds nothing back and the charge becomes
        // final.
        payment_.reset();
        storePower();
    }
}

void RunDataManager::payForNewLevel() {
    // Each payment is recorded before the power drops, because the setter stores at once: a base
    // of 3 becomes 2 in memory while 2 + 1 = 3 is stored. With no power left nothing is taken, yet
    // the level counts as paid.
    payment_ = Payment{};
    if (powerBase_ > 0) {
        payment_->base = 1;
        setPowerBase(-1);
    } else if (anotherPower_ > 0) {
        payment_->another = 1;
        setAnotherPower(-1);
    }
}

void RunDataManager::storePower() const {
    const Payment unstored = payment_.value_or(Payment{});
    settings().setInt(kPowerBaseKey, sumAtLeast(0, powerBase_, unstored.base));
    settings().setInt(kAnotherPowerKey, sumAtLeast(0, anotherPower_, unstored.another));
}

// The total follows its parts: where a part stops at 0, the total loses only what that part had.
void RunDataManager::setPowerBase(int change) {
    powerBase_ = sumAtLeast(0, powerBase_, change);
    power_ = sumAtLeast(0, powerBase_, anotherPower_);
    storePower();
}

void RunDataManager::setAnotherPower(int change) {
    anotherPower_ = sumAtLeast(0, anotherPower_, change);
    power_ = sumAtLeast(0, powerBase_, anotherPower_);
    storePower();
}

void RunDataManager::setStarNum(int change) {
    // Spending 15 with 10 in hand leaves 0 and reports nothing, so callers compare with
    // getStarNum() first.
    starNum_ = sumAtLeast(0, starNum_, change);
    settings().setInt(kStarsKey, starNum_);
}

void RunDataManager::setTempTarget(int moves) {
    // Kept in memory only, unlike the progress values.
    if (moves >= 0) {
        tempTarget_ = moves;
    }
}

} // namespace varn
