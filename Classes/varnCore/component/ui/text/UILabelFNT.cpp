/*
 * Shows text in a bitmap font and can count from one number to another. Setting a number records
 * the start, the target and an optional formatter, and update then moves one step per call until
 * the step count is reached. Without a step count, the target is shown at once and no update is
 * scheduled.
 */
#include "varnCore/component/ui/text/UILabelFNT.h"

#include "engine/Services.h"
#include "engine/base/Files.h"
#include "engine/services/Audio.h"
#include "engine/text/Label.h"
#include "varnCore/component/core/Tools.h"
#include "varnCore/component/ui/data/ElementData.h"

#include <utility>

namespace varnCore {

using namespace engine;

namespace {

enum class Property { Font = 4, FontSize, Color, Italic, Shadow, StepCount = 18, TickSound, TickInterval };

constexpr int kTickEveryStep = -1;

} // namespace

UILabelFNT::UILabelFNT(const std::string& formName, const std::string& elementName,
                       const UISourceControlData& control) {
    initWith({formName, elementName, control});
}

void UILabelFNT::initWith(const ElementData& data) {
    const auto size = static_cast<float>(data.getInt(Property::FontSize));
    initLabel(data, FontSpec::bitmap(data.getString(Property::Font), size),
              {.italic = data.isOn(Property::Italic)}, Property::Shadow);
    if (Label* label = getBaseLabel()) {
        const Color color = data.getColor(Property::Color);
        label->setColor(color);
        label->setOpacity(color.a);
    }
    if (data.getInt(Property::StepCount) >= 1) {
        // Starting with all steps done keeps update idle until a number is set; otherwise it would
        // overwrite the control's first text.
        stepCount_ = stepsDone_ = data.getInt(Property::StepCount);
        const std::string sound = data.getString(Property::TickSound);
        tickSound_ = !sound.empty() && files().exists(sound) ? sound : "";
        tickInterval_ = data.getInt(Property::TickInterval);
        scheduleUpdate();
    }
}

void UILabelFNT::setString(int number) {
    // The start is read back from the text on display, so a new number set in mid-count carries on
    // from the value shown.
    setString(Tools::toInt(getString()), number, {});
}

void UILabelFNT::setString(int from, int to, Formatter formatter) {
    start_ = from;
    target_ = to;
    formatter_ = std::move(formatter);
    stepsDone_ = 0;
    if (stepCount_ == 0) {
        showNumber(to);
    }
}

void UILabelFNT::update(float /*dt*/) {
    if (stepsDone_ >= stepCount_) {
        return;
    }
    // With nothing to count, all steps are skipped without a tick, and the number is shown once.
    if (start_ == target_) {
        stepsDone_ = stepCount_;
    } else {
        ++stepsDone_;
        tick();
    }
    // The difference is taken in double, so it cannot overflow for numbers far apart. From 0 to
    // 100 in 8 steps, step 3 gives 37.5 and shows 37; the last step shows the target itself, free
    // of rounding.
    const double covered = (static_cast<double>(target_) - start_) * stepsDone_ / stepCount_;
    showNumber(stepsDone_ == stepCount_ ? target_ : static_cast<int>(start_ + covered));
}

void UILabelFNT::showNumber(int number) {
    // This calls the text overload, which leaves the running count alone.
    setString(formatter_ ? formatter_(number) : Tools::toString(number));
}

void UILabelFNT::tick() const {
    // The step has already been counted: an interval of 3 ticks on steps 3, 6 and 9, -1 on every
    // step, and 0 on none.
    const bool due =
        tickInterval_ == kTickEveryStep || (tickInterval_ > 0 && stepsDone_ % tickInterval_ == 0);
    if (due && !tickSound_.empty()) {
        audio().playEffect(tickSound_);
    }
}

} // namespace varnCore
