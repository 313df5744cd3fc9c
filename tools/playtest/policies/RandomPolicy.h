#pragma once

#include "tools/playtest/policies/Policy.h"

namespace playtest {

/// Taps any group that can be tapped, and half the time in the first frame that the board lets it.
class RandomPolicy : public Policy {
public:
    using Policy::Policy;

    bool waitsForRest() override { return dice().oneIn(2); }

private:
    varn::Cell chooseTap(const varn::GameMainScene& /*board*/, const std::vector<Group>& groups) override {
        return dice().pick(dice().pick(groups));
    }

    varn::Cell aimBooster(const varn::GameMainScene& /*board*/,
                          const std::vector<varn::Cell>& cells) override {
        return dice().pick(cells);
    }
};

} // namespace playtest
