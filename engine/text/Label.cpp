/*
 * Lays out a text and paints it into a list of coloured quads, which drawing then only tints and
 * submits. A change to the text, font, style or box runs the whole layout again: measure the
 * letters, break lines, size the node, place the baselines, then paint. Painting goes over all
 * lines once per layer, from the shadow at the back to the fill in front.
 */
#include "engine/text/Label.h"

#include "engine/render/Renderer.h"
#include "engine/text/Pen.h"

#include <algorithm>

namespace engine {
namespace {

/// How far italics lean for every unit of height.
constexpr float kSlant = 0.21F;

// As shares of the font size; the rules' heights are counted up from the baseline.
constexpr float kGlowSpread = 0.05F;
constexpr float kGlowBlur = 0.2F;
constexpr float kRuleThickness = 0.07F;
constexpr float kUnderlineHeight = -0.17F;
constexpr float kStrikethroughHeight = 0.23F;

/// One pass over the whole text. Lengths are design units.
struct Layer {
    Color color;
    GlyphShape shape;
    Vec2 offset{0, 0};
};

/// Both alignments run from start through centre to end.
template <class Alignment>
float toShare(Alignment alignment) {
    // Gives 0, 0.5 or 1, the share of the spare room that goes before the text.
    return static_cast<float>(alignment) / 2;
}

} // namespace

/// The text as laid out. Its lists keep their memory from one text to the next.
struct Label::Typeset {
    struct Piece {
        Ref<Texture> texture;
        Quad quad;
        Color color;
    };

    Pen pen;
    std::vector<Letter> letters;
    std::vector<Line> lines;
    /// Where each line's baseline starts.
    std::vector<Vec2> starts;
    std::vector<Piece> pieces;

    void paint(const TextStyle& style, bool isVector);
    void paintLayer(const Layer& layer, const TextStyle& style);
    void paintLetter(char32_t code, Vec2 place, const Layer& layer, float slant);
    void paintRule(Vec2 start, float width, const Layer& layer, TextDecoration decoration);
};

// Needs lines and starts to be current. Pieces are drawn in the order they are added, so the order
// of the layers decides what covers what.
void Label::Typeset::paint(const TextStyle& style, bool isVector) {
    const float size = pen.getMetrics().size;
    // Bitmap fonts get no outline layer. The shadow and glow use this width too, so that they
    // follow the outlined letter.
    const float outline = style.outline && isVector ? style.outline->size : 0;
    pieces.clear();
    if (style.shadow) {
        paintLayer(
            {style.shadow->color, {style.bold, true, outline, style.shadow->blur}, style.shadow->offset},
            style);
    }
    if (style.glow) {
        // At size 40 the glow reaches 2 units beyond the outline and is blurred by 8.
        paintLayer({*style.glow, {style.bold, true, outline + size * kGlowSpread, size * kGlowBlur}}, style);
    }
    if (style.outline && outline > 0) {
        paintLayer({style.outline->color, {style.bold, true, outline}}, style);
    }
    // The one layer that is not a silhouette, so a font with colours of its own keeps them here.
    paintLayer({style.color, {style.bold}}, style);
}

void Label::Typeset::paintLayer(const Layer& layer, const TextStyle& style) {
    for (std::size_t row = 0; row < lines.size(); ++row) {
        const Line& line = lines[row];
        Vec2 place = starts[row] + layer.offset;
        for (std::size_t i = line.begin; i < line.end; ++i) {
            // The lead separates a letter from the one before it, so the first letter of a line
            // goes without.
            place.x += i > line.begin ? letters[i].lead : 0;
            paintLetter(letters[i].code, place, layer, style.italic ? kSlant : 0);
            place.x += letters[i].advance;
        }
        // A rule has hard edges, which would spoil a blurred layer.
        if (style.decoration != TextDecoration::None && layer.shape.blur <= 0 && line.width > 0) {
            paintRule(starts[row] + layer.offset, line.width, layer, style.decoration);
        }
    }
}

void Label::Typeset::paintLetter(char32_t code, Vec2 place, const Layer& layer, float slant) {
    const float scale = pen.getScale();
    GlyphShape shape = layer.shape;
    // Glyph shapes are in font units, while the layer is in design units. With a scale of 1.25 an
    // outline of 5 is asked for as 4, and the transform below brings it back to 5.
    shape.outline /= scale;
    shape.blur /= scale;
    const Glyph* glyph = pen.getFont()->getGlyph(code, shape);
    if (glyph == nullptr || glyph->texture == nullptr) {
        return;
    }
    Quad quad = makeQuad(glyph->box, glyph->uv, kWhite);
    // The second axis carries the slant, so the lean grows with height above the baseline: at
    // scale 1 a point 10 units up moves 2.1 to the right, and the baseline itself stays put.
    const Transform toLabel{{scale, 0}, {slant * scale, scale}, place};
    for (Vertex* corner : {&quad.topLeft, &quad.bottomLeft, &quad.topRight, &quad.bottomRight}) {
        corner->position = transformPoint(toLabel, corner->position);
    }
    pieces.push_back({glyph->texture, quad, layer.color});
}

void Label::Typeset::paintRule(Vec2 start, float width, const Layer& layer, TextDecoration decoration) {
    const float size = pen.getMetrics().size;
    const float height = decoration == TextDecoration::Underline ? kUnderlineHeight : kStrikethroughHeight;
    const float spread = layer.shape.outline;
    // At size 40 with an outline of 2, an underline's lower edge lies 6.8 + 2 = 8.8 below the
    // baseline, and its thickness is 2.8 + 4 = 6.8. Without the minimum of one unit, rules under
    // small text would get too thin.
    const Rect area{start.x - spread, start.y + size * height - spread, width + 2 * spread,
                    std::max(1.0F, size * kRuleThickness) + 2 * spread};
    pieces.push_back({nullptr, makeQuad(area, kWholeTexture, kWhite), layer.color});
}

Label::Label(FontSpec font, std::string_view text, const TextStyle& style)
    : text_(text), fontSpec_(std::move(font)), style_(style), typeset_(std::make_unique<Typeset>()) {
    setAnchorPoint({0.5F, 0.5F});
    // Built from the member, because the parameter has been moved from. The pen must be set before
    // the layout, which measures with it.
    typeset_->pen = Pen(fontSpec_);
    layOut();
}

// Defined here, where Typeset is complete, as the unique_ptr needs to delete it.
Label::~Label() = default;

template <class T>
void Label::change(T& setting, const T& value) {
    // Setting an equal value costs no layout.
    if (setting != value) {
        setting = value;
        layOut();
    }
}

void Label::setString(std::string_view text) {
    if (text_ != text) {
        text_ = text;
        layOut();
    }
}

void Label::setFont(const FontSpec& font) {
    if (fontSpec_ != font) {
        fontSpec_ = font;
        typeset_->pen = Pen(font);
        layOut();
    }
}

bool Label::hasFont() const {
    return typeset_->pen.getFont() != nullptr;
}

void Label::setStyle(const TextStyle& style) {
    change(style_, style);
}

void Label::setAlignment(TextAlign horizontal, TextVerticalAlign vertical) {
    // Each setting that differs runs its own layout, so changing both lays out twice.
    change(align_, horizontal);
    change(verticalAlign_, vertical);
}

void Label::setDimensions(Size dimensions) {
    change(dimensions_, dimensions);
}

void Label::setMaxLineWidth(float width) {
    change(maxLineWidth_, width);
}

int Label::getLineCount() const {
    return static_cast<int>(typeset_->lines.size());
}

void Label::layOut() {
    Typeset& typeset = *typeset_;
    typeset.letters.clear();
    typeset.pen.measure(text_, style_, typeset.letters);
    breakLines(typeset.letters, maxLineWidth_, typeset.lines);

    const FontMetrics& metrics = typeset.pen.getMetrics();
    const float pitch = metrics.lineHeight + style_.lineSpacing;
    Size text;
    if (!typeset.lines.empty()) {
        // Spacing lies between lines, not after the last: three lines of height 30 with spacing 4
        // take 34 * 3 - 4 = 98.
        text = {std::ranges::max(typeset.lines, {}, &Line::width).width,
                pitch * static_cast<float>(typeset.lines.size()) - style_.lineSpacing};
    }
    // A dimension of zero or less means the box fits the text on that axis.
    const Size box{dimensions_.width > 0 ? dimensions_.width : text.width,
                   dimensions_.height > 0 ? dimensions_.height : text.height};
    Node::setContentSize(box);

    typeset.starts.clear();
    // With y growing upwards, a box 200 high, text 98 high, centred, and an ascent of 24 put the
    // first baseline at 200 - 51 - 24 = 125. Later ones step down by the pitch.
    float baseline = box.height - (box.height - text.height) * toShare(verticalAlign_) - metrics.ascent;
    for (const Line& line : typeset.lines) {
        typeset.starts.emplace_back((box.width - line.width) * toShare(align_), baseline);
        baseline -= pitch;
    }
    typeset.paint(style_, fontSpec_.kind == FontSpec::Kind::Vector);
}

void Label::draw(Renderer& renderer, const Transform& toWorld) {
    if (!renderer.isDrawing()) {
        return;
    }
    for (Typeset::Piece& piece : typeset_->pieces) {
        // Colour is worked out at each draw, so a change of the node's displayed colour needs no
        // new layout.
        piece.quad.setColor(premultiplied(modulate(piece.color, getDisplayedColor())));
        renderer.drawQuad(piece.texture, kBlendPremultiplied, piece.quad, toWorld);
    }
}

} // namespace engine
