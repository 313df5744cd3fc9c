#pragma once

#include "engine/base/Object.h"
#include "varnCore/component/core/SingletonT.h"

#include <array>
#include <optional>
#include <vector>

namespace engine {
class SkeletonNode;
}

namespace varn {

inline constexpr int kLevelCount = 800;

/// The player's progress and the level records: `runData().setStarNum(+3)`.
/// Each setter stores its value at once. Stored values are taken as they stand, so a level number
/// may be anything: look its record up with findLevel().
class RunDataManager : public varnCore::SingletonT<RunDataManager> {
public:
    struct LevelData {
        /// The third and fourth values are the columns and the rows.
        std::vector<int> boardSize;

        /// The object codes that may drop in.
        std::vector<int> fallingBox;

        /// The goals. Both lists have the same length.
        std::vector<int> targetBoxID;
        std::vector<int> targetBoxCount;

        /// Per column, the code that spawns at its top; 0 for none.
        std::vector<int> topHole;

        /// Per cell, its object code and its two layer codes.
        std::vector<std::array<int, 3>> candyBox;
        int moveCount = 0;
        int time = 0;
    };

    /// Reads the level files and the stored progress, and fills the skeleton cache.
    bool init();

    // Levels

    /// Null for a level that has no record.
    const LevelData* findLevel(int level) const;
    const LevelData* findCurrentLevel() const { return findLevel(levelNum_); }

    /// Level n is element n - 1.
    std::vector<std::optional<LevelData>> levels;

    /// The levels that open with an introduction.
    const std::vector<int> introLevels{1,  2,  3,  4,  5,  6,   8,   13,  18, 24,
                                       33, 51, 61, 75, 88, 120, 138, 160, 185};

    // Progress

    void loadProgress();

    int getLevelNum() const { return levelNum_; }
    void setLevelNum(int level);
    int getMaxLevelNum() const { return maxLevelNum_; }

    /// Raises the highest level to the current one, if that is higher and exists.
    void judgeMaxLevelNum();

    /// Stores the step to the next level, which the won screen takes a few seconds after the highest level is
    /// won. A restart in between then keeps the win, and cannot earn its stars again.
    void storeWin() const;

    /// Whether a new highest level was just reached.
    bool getOutOfMax() const { return outOfMax_; }
    void setOutOfMax(bool outOfMax);

    /// Takes the new level's unit of power, from the base part first. The map charges again after a restart
    /// while getOutOfMax() holds, so this one change is stored only with the next setOutOfMax().
    void payForNewLevel();
    bool isNewLevelPaid() const { return payment_.has_value(); }

    int getPower() const { return power_; }
    int getPowerBase() const { return powerBase_; }
    int getStarNum() const { return starNum_; }

    /// These three add a signed amount, and stop at 0.
    void setPowerBase(int change);
    void setAnotherPower(int change);
    void setStarNum(int change);

    // The running level

    /// The moves left. A negative number is ignored.
    int getTempTarget() const { return tempTarget_; }
    void setTempTarget(int moves);

    /// The character of the in-level screen; null once it is gone.
    engine::SkeletonNode* getSpine() const { return spine_; }
    void setSpine(engine::Weak<engine::SkeletonNode> spine) { spine_ = std::move(spine); }

private:
    struct Payment {
        int base = 0;
        int another = 0;
    };

    void initLevelData();
    void storePower() const;

    engine::Weak<engine::SkeletonNode> spine_;
    int levelNum_ = 1;
    int maxLevelNum_ = 1;
    int tempTarget_ = 0;
    int power_ = 0;
    int powerBase_ = 0;
    int anotherPower_ = 0;
    int starNum_ = 0;
    bool outOfMax_ = false;
    std::optional<Payment> payment_;
};

inline RunDataManager& runData() {
    return *RunDataManager::getInstance();
}

} // namespace varn
