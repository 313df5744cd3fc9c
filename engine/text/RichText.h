#pragma once

#include "engine/scene/Node.h"
#include "engine/text/Markup.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Marked-up text with pictures in its flow, anchored at its centre. The text starts at the top-left of the
/// content box and wraps at its width.
///
///     auto* text = create<RichText>();
///     text->setContentSize({400, 200});
///     text->setMarkup("Tap <font color='#f43f56'>two</font> or more!");
///
/// The default font and colour, and the custom tags, apply to the markup that is set after them.
class RichText : public Node {
public:
    static constexpr float kDefaultFontSize = 32;

    RichText();

    void setFontFace(const std::string& file) { base_.font = FontSpec::fromFile(file, base_.font.size); }
    void setFontSize(float size) { base_.font.size = size; }
    void setFontColor(Color color) { base_.style.color = color; }
    void registerTag(std::string name, TagBuilder builder);

    /// Builds the text anew, even from the same markup, since a custom tag may have something new to show.
    void setMarkup(std::string_view markup);

    /// The space added below each row.
    void setVerticalSpace(float space);
    /// Without wrapping, a row ends only at a line break.
    void setWrapping(bool wrapping);
    void setContentSize(Size size) override;

    /// The widest row, and the sum of the rows' heights without the vertical space.
    Size getTextSize() const { return textSize_; }
    int getRowCount() const { return rowCount_; }

private:
    void layOut();

    Span base_{FontSpec::system(kDefaultFontSize)};
    CustomTags customTags_;
    std::vector<Span> spans_;
    float verticalSpace_ = 0;
    bool wrapping_ = true;
    Size textSize_;
    int rowCount_ = 0;
};

} // namespace engine
