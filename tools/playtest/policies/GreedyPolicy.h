#pragma once

#include "tools/playtest/policies/Policy.h"

namespace playtest {

/// Plays like a sensible person who does not plan ahead: what helps the goals most, and otherwise large
/// groups and pairs of special pieces.
class GreedyPolicy : public Policy {
public:
    using Policy::Policy;

    bool waitsForRest() override { return true; }

private:
    varn::Cell chooseTap(const varn::GameMainScene& board, const std::vector<Group>& groups) override;
    varn::Cell aimBooster(const varn::GameMainScene& board, const std::vector<varn::Cell>& cells) override;
};

} // namespace playtest
