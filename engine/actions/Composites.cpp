// The actions that arrange other actions in time.

#include "engine/actions/Actions.h"
#include "engine/base/Time.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::act {
namespace {

// The tolerance lets a time that rounding left a hair short of the deadline count as there.
bool hasReached(double time, double deadline) {
    return time >= deadline - kTimeTolerance;
}

std::vector<ActionPtr> cloneAll(const std::vector<ActionPtr>& actions) {
    std::vector<ActionPtr> clones;
    clones.reserve(actions.size());
    for (const ActionPtr& action : actions) {
        clones.push_back(action->clone());
    }
    return clones;
}

// Plays steps end to end. Step i begins at starts_[i], and the last entry is the whole duration:
// steps of 0.5, 1 and 0 seconds give {0, 0.5, 1.5, 1.5}. The list must not be empty, which
// makeGroup() sees to.
class Sequence final : public Action {
public:
    explicit Sequence(std::vector<ActionPtr> steps) : steps_(std::move(steps)) {
        for (const ActionPtr& step : steps_) {
            starts_.push_back(starts_.back() + step->getDuration());
        }
    }

    double getDuration() const override { return starts_.back(); }

    void start(Node& node) override {
        current_ = 0;
        furthest_ = 0;
        steps_.front()->start(node);
    }

    // Seeking to 0.7 with the steps above finishes the first, starts the second and shows it at
    // 0.2. When the time goes back, each step left behind is first shown at its own start, latest
    // first, so the node unwinds in order.
    void seek(const ActionRun& run, double time) override {
        while (current_ > 0 && !hasReached(time, starts_[current_]) && !run.stopped) {
            steps_[current_--]->seek(run, 0);
        }
        while (current_ + 1 < steps_.size() && hasReached(time, starts_[current_ + 1]) && !run.stopped) {
            finishStep(run);
        }
        if (!run.stopped) {
            Action& step = *steps_[current_];
            // At the very end the step gets its own duration, since the subtraction could round to
            // slightly less or more.
            step.seek(run, time == getDuration() ? step.getDuration() : time - starts_[current_]);
        }
    }

    ActionPtr clone() const override { return std::make_unique<Sequence>(cloneAll(steps_)); }

private:
    void finishStep(const ActionRun& run) {
        // The step must show its end before the next one starts, because start() reads the node as
        // this step left it.
        steps_[current_]->seek(run, steps_[current_]->getDuration());
        // An ease may pass the same border again; a step starts only the first time.
        if (++current_ > furthest_) {
            furthest_ = current_;
            steps_[current_]->start(run.node);
        }
    }

    std::vector<ActionPtr> steps_;
    std::vector<double> starts_{0};
    std::size_t current_ = 0;
    std::size_t furthest_ = 0;
};

class Spawn final : public Action {
public:
    explicit Spawn(std::vector<ActionPtr> parts) : parts_(std::move(parts)) {
        for (const ActionPtr& part : parts_) {
            duration_ = std::max(duration_, part->getDuration());
        }
    }

    double getDuration() const override { return duration_; }

    void start(Node& node) override {
        ended_.assign(parts_.size(), false);
        for (const ActionPtr& part : parts_) {
            part->start(node);
        }
    }

    void seek(const ActionRun& run, double time) override {
        for (std::size_t index = 0; index < parts_.size() && !run.stopped; ++index) {
            Action& part = *parts_[index];
            // A short part shows its end once and then leaves the node alone; the longest may overshoot.
            const bool ends = part.getDuration() < duration_ && hasReached(time, part.getDuration());
            // With parts of 0.5 and 2 seconds, time 0.6 shows the first at 0.5 and marks it ended,
            // and later frames skip it. Should an ease take the time back to 0.3, the mark is
            // cleared and it plays again.
            if (!ends || !ended_[index]) {
                part.seek(run, ends ? part.getDuration() : time);
            }
            ended_[index] = ends;
        }
    }

    ActionPtr clone() const override { return std::make_unique<Spawn>(cloneAll(parts_)); }

private:
    std::vector<ActionPtr> parts_;
    std::vector<bool> ended_;
    double duration_ = 0;
};

class Repeat final : public Action {
public:
    /// `times` may be infinite.
    Repeat(ActionPtr action, double times) : action_(std::move(action)), times_(times) {}

    double getDuration() const override {
        // Infinity times a length of 0 would be NaN, so endless repeats answer without
        // multiplying.
        return std::isinf(times_) ? times_ : times_ * action_->getDuration();
    }

    void start(Node& node) override {
        round_ = 0;
        action_->start(node);
    }

    void seek(const ActionRun& run, double time) override {
        const double length = action_->getDuration();
        if (length == 0 && std::isinf(times_)) {
            // No time passes in a round, so there is one a frame.
            finishRound(run);
            return;
        }
        // The last round is not finished here but shown below, so the node rests at its end and
        // not at a new start. With 3 rounds of 2 seconds, time 5 finishes two and shows the third
        // at 1. Nested repeats draw on the same roundsLeft.
        while (round_ + 1 < times_ && hasReached(time, (round_ + 1) * length) && !run.stopped &&
               run.roundsLeft-- > 0) {
            finishRound(run);
        }
        if (!run.stopped) {
            // In round 0 nothing is multiplied, as 0 times an infinite length, from an endless
            // repeat inside this one, would be NaN.
            const double sinceStart = round_ > 0 ? time - round_ * length : time;
            action_->seek(run, time == getDuration() ? length : sinceStart);
        }
    }

    ActionPtr clone() const override { return std::make_unique<Repeat>(action_->clone(), times_); }

private:
    void finishRound(const ActionRun& run) {
        // The new round starts from the node as the last one left it, so a repeated moveBy()
        // carries on further each time.
        action_->seek(run, action_->getDuration());
        ++round_;
        action_->start(run.node);
    }

    ActionPtr action_;
    double times_;
    double round_ = 0;
};

/// Plays an action at the times that a curve gives.
class Warp final : public Action {
public:
    Warp(std::function<float(float)> curve, ActionPtr action)
        : curve_(std::move(curve)), action_(std::move(action)) {}

    double getDuration() const override { return action_->getDuration(); }
    void start(Node& node) override { action_->start(node); }

    void seek(const ActionRun& run, double time) override {
        const double duration = getDuration();
        if (duration == 0 || std::isinf(duration)) {
            action_->seek(run, time);
            return;
        }
        // Whatever rounding does to the curve, the action ends exactly on one of its ends.
        const float share = curve_(static_cast<float>(std::clamp(time / duration, 0.0, 1.0)));
        // An end of 0.99999 becomes 1, while a curve that ends at 0.5 keeps it. Before the end
        // nothing is rounded.
        const bool isOver = time >= duration && std::abs(share - std::round(share)) < kRoundingError;
        action_->seek(run, duration * (isOver ? std::round(share) : share));
    }

    ActionPtr clone() const override { return std::make_unique<Warp>(curve_, action_->clone()); }

private:
    static constexpr float kRoundingError = 1e-3F;

    std::function<float(float)> curve_;
    ActionPtr action_;
};

template <class Group>
ActionPtr makeGroup(std::vector<ActionPtr> actions) {
    // Nulls go first, because the constructors read every duration.
    std::erase(actions, nullptr);
    return actions.empty() ? nullptr : std::make_unique<Group>(std::move(actions));
}

} // namespace

ActionPtr sequence(std::vector<ActionPtr> steps) {
    return makeGroup<Sequence>(std::move(steps));
}

ActionPtr spawn(std::vector<ActionPtr> parts) {
    return makeGroup<Spawn>(std::move(parts));
}

ActionPtr repeat(ActionPtr action, int times) {
    if (action == nullptr) {
        return nullptr;
    }
    return times > 0 ? std::make_unique<Repeat>(std::move(action), times) : delay(0);
}

ActionPtr repeatForever(ActionPtr action) {
    constexpr double kForever = std::numeric_limits<double>::infinity();
    return action != nullptr ? std::make_unique<Repeat>(std::move(action), kForever) : nullptr;
}

ActionPtr ease(std::function<float(float)> curve, ActionPtr action) {
    return action != nullptr ? std::make_unique<Warp>(std::move(curve), std::move(action)) : nullptr;
}

ActionPtr backwards(ActionPtr action) {
    // For a 2-second action, time 0.5 shows it at 1.5. Seeking to 0 already takes it to its end,
    // so a sequence inside runs through its steps at once, calls included, and is then wound back.
    return ease([](float t) { return 1 - t; }, std::move(action));
}

} // namespace engine::act
