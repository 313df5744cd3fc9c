/*
 * Finds the value of a time line at a given percent. The constructor notes whether the values
 * differ at all; if not, the constant answers without a search. Otherwise valueAt interpolates
 * within the segment that ends at cachedIndex_.
 */
#include "varnCore/component/particle/ExtendParticleData.h"

#include <algorithm>

namespace varnCore {
namespace {

// Far beyond any sensible value, and small enough that no sum or product of them overflows.
constexpr float kLimit = 1e7F;

float bounded(float value) {
    return std::clamp(value, -kLimit, kLimit);
}

} // namespace

ExtendParticleData::TimeLineChecker::TimeLineChecker(const TimeLine* line) : line_(line) {
    if (line == nullptr || line->points.empty()) {
        return;
    }
    const float first = line->points.front().value;
    constant_ = bounded(first);
    // Values can differ only if there are two points or more, so valueAt may rely on a first
    // segment.
    varies_ = std::any_of(line->points.begin(), line->points.end(),
                          [first](const TimeLinePropertyData& point) { return point.value != first; });
}

float ExtendParticleData::TimeLineChecker::valueAt(float percent) {
    const auto& points = line_->points;
    if (percent < points.front().percent) {
        return constant_;
    }
    if (percent < points[cachedIndex_ - 1].percent || percent >= points[cachedIndex_].percent) {
        // Leaving out both end points keeps the index on a real segment: with points at 0, 50 and
        // 100, percent 120 gives index 2 and a share of 1.4.
        const auto next =
            std::upper_bound(points.begin() + 1, points.end() - 1, percent,
                             [](float at, const TimeLinePropertyData& point) { return at < point.percent; });
        cachedIndex_ = static_cast<std::size_t>(next - points.begin());
    }
    const TimeLinePropertyData& from = points[cachedIndex_ - 1];
    const TimeLinePropertyData& to = points[cachedIndex_];
    const float width = to.percent - from.percent;
    const float share = width > 0 ? bounded((percent - from.percent) / width) : 1;
    return bounded(from.value + (to.value - from.value) * share);
}

} // namespace varnCore
