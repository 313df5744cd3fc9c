#pragma once

#include "engine/scene/Node.h"
#include "engine/text/TextStyle.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {

/// UTF-8 text in one font and style, anchored at its centre.
///
///     auto* label = create<Label>(FontSpec::bitmap("fonts/score.fnt"), "120");
///     label->setStyle({.italic = true, .shadow = TextStyle::Shadow{}});
///
/// Every change lays the text out at once, so the content size is always that of the text. Setting what is
/// already set costs nothing. With a missing or damaged font the label is empty.
class Label : public Node {
public:
    explicit Label(FontSpec font, std::string_view text = {}, const TextStyle& style = {});

    const std::string& getString() const { return text_; }
    void setString(std::string_view text);

    const FontSpec& getFont() const { return fontSpec_; }
    void setFont(const FontSpec& font);
    /// False when the font could not be loaded.
    bool hasFont() const;

    const TextStyle& getStyle() const { return style_; }
    void setStyle(const TextStyle& style);

    /// Left and top at first. Lines align with each other, and with the dimensions when there are any.
    void setAlignment(TextAlign horizontal, TextVerticalAlign vertical = TextVerticalAlign::Top);

    /// A fixed content size to align the text in; a side of 0 follows the text. It does not wrap or clip.
    void setDimensions(Size dimensions);

    /// Longer lines break at a space, or within a word that has no room at all. 0 never wraps.
    void setMaxLineWidth(float width);

    int getLineCount() const;

protected:
    ~Label() override;
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    struct Typeset;

    void layOut();
    template <class T>
    void change(T& setting, const T& value);

    std::string text_;
    FontSpec fontSpec_;
    TextStyle style_;
    TextAlign align_ = TextAlign::Left;
    TextVerticalAlign verticalAlign_ = TextVerticalAlign::Top;
    Size dimensions_;
    float maxLineWidth_ = 0;
    std::unique_ptr<Typeset> typeset_;
};

} // namespace engine
