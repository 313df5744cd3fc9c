/*
 * Lays marked-up text out as child nodes. setMarkup parses it into spans, and layOut rebuilds the
 * children from these whenever the markup, size, spacing or wrapping changes. For each layout a
 * new Flow measures the spans into one run of letters, breaks it into rows and fills them from the
 * top down. Labels are made anew every time, while the pictures stay in the spans and are only
 * placed again.
 */
#include "engine/text/RichText.h"

#include "engine/text/Label.h"
#include "engine/text/Pen.h"

#include <algorithm>

namespace engine {
namespace {

/// The letters of all spans in one run, so that a word wraps as one even where its look changes.
class Flow {
public:
    explicit Flow(const std::vector<Span>& spans) : spans_(spans) {
        for (const Span& span : spans) {
            // A default pen has no font, so a node's span adds no letters besides its object
            // character.
            const Pen pen = span.node != nullptr ? Pen() : Pen(span.font);
            if (span.node != nullptr) {
                letters_.push_back({.code = kObjectCharacter, .advance = span.node->getBoundingBox().width});
            }
            pen.measure(span.text, span.style, letters_);
            // Gives the letters just added the index of this span, so it must come before metrics_
            // grows. Spans "ab" and "c" give 0, 0, 1.
            spanOfLetter_.resize(letters_.size(), metrics_.size());
            metrics_.push_back(pen.getMetrics());
        }
    }

    std::vector<Line> breakIntoRows(float maxWidth) const {
        std::vector<Line> rows;
        breakLines(letters_, maxWidth, rows);
        return rows;
    }

    /// Adds the row's nodes to `parent`, hanging from `top`, and gives the row's height.
    float placeRow(const Line& row, float top, Node& parent) const {
        const Heights heights = measureRow(row);
        const float middle = top - heights.total() / 2;
        // With top 100, ascent 30, descent 10 and a picture 60 high, middle is 70 and baseline 60,
        // so the text reaches from 90 down to 50, centred on 70.
        const float baseline = middle + (heights.descent - heights.ascent) / 2;
        // Each pass takes the longest stretch of letters from one span and makes one child of it.
        // An empty row adds none and only has a height.
        for (std::size_t begin = row.begin, end = begin; begin < row.end; begin = end) {
            while (end < row.end && spanOfLetter_[end] == spanOfLetter_[begin]) {
                ++end;
            }
            // Measuring up to and including the letter and taking its advance off again counts the
            // kerning before it, except at the start of the row. Advances of 10 and a lead of 2
            // put the second letter at 22 - 10 = 12.
            const float x = widthOf(row.begin, begin + 1) - letters_[begin].advance;
            Node* picture = spans_[spanOfLetter_[begin]].node;
            parent.addChild(picture != nullptr ? placePicture(*picture, {x, middle})
                                               : makeLabel(begin, end, {x, baseline}));
        }
        return heights.total();
    }

private:
    /// Texts share a baseline; they and the pictures are centred on the row.
    struct Heights {
        float ascent = 0;
        float descent = 0;
        float picture = 0;
        float total() const { return std::max(ascent + descent, picture); }
    };

    Heights measureRow(const Line& row) const {
        // An empty row is as high as the font of its line break.
        const std::size_t begin = std::min(row.begin, letters_.size() - 1);
        Heights heights;
        // Looks at one letter at least. An empty row in the middle begins at its own line break;
        // one after a final break begins past the end, so the last letter is used. There is one,
        // because breakLines gives no rows without letters.
        for (std::size_t i = begin; i < std::max(row.end, begin + 1); ++i) {
            const FontMetrics& metrics = metrics_[spanOfLetter_[i]];
            heights.ascent = std::max(heights.ascent, metrics.ascent);
            // What the line height has beyond the ascent counts as descent, including any gap
            // between lines.
            heights.descent = std::max(heights.descent, metrics.lineHeight - metrics.ascent);
            if (const Node* picture = spans_[spanOfLetter_[i]].node) {
                heights.picture = std::max(heights.picture, picture->getBoundingBox().height);
            }
        }
        return heights;
    }

    float widthOf(std::size_t begin, std::size_t end) const {
        return measureWidth(std::span(letters_).subspan(begin, end - begin));
    }

    static Node* placePicture(Node& picture, Vec2 leftMiddle) {
        const Rect box = picture.getBoundingBox();
        // Moves the picture by the gap between its box and its place, so neither its anchor nor
        // its position from an earlier layout matters.
        picture.setPosition(picture.getPosition() + leftMiddle - Vec2{box.x, box.centre().y});
        return &picture;
    }

    // All letters from `begin` up to `end` must come from one span, since their byte offsets count
    // within that span's text.
    Node* makeLabel(std::size_t begin, std::size_t end, Vec2 baselineStart) const {
        const std::size_t index = spanOfLetter_[begin];
        const Span& span = spans_[index];
        const std::size_t firstByte = letters_[begin].begin;
        auto* label = create<Label>(span.font, span.text.substr(firstByte, letters_[end - 1].end - firstByte),
                                    span.style);
        // Anchored at its top-left corner, the label has its first baseline one ascent below its
        // position.
        label->setAnchorPoint({0, 1});
        label->setPosition(baselineStart + Vec2{0, metrics_[index].ascent});
        return label;
    }

    // Only a reference, so the spans must outlive the flow.
    const std::vector<Span>& spans_;
    std::vector<FontMetrics> metrics_;
    std::vector<Letter> letters_;
    // Runs parallel to letters_, as metrics_ does to the spans.
    std::vector<std::size_t> spanOfLetter_;
};

} // namespace

RichText::RichText() {
    setAnchorPoint({0.5F, 0.5F});
    setCascadeColorAndOpacityEnabled(true);
}

void RichText::registerTag(std::string name, TagBuilder builder) {
    customTags_[std::move(name)] = std::move(builder);
}

void RichText::setMarkup(std::string_view markup) {
    removeAllChildren();
    spans_ = parseMarkup(markup, base_, customTags_);
    layOut();
}

void RichText::setVerticalSpace(float space) {
    // Stores the new value and compares the old one in a single step.
    if (std::exchange(verticalSpace_, space) != space) {
        layOut();
    }
}

void RichText::setWrapping(bool wrapping) {
    if (std::exchange(wrapping_, wrapping) != wrapping) {
        layOut();
    }
}

void RichText::setContentSize(Size size) {
    if (size != getContentSize()) {
        // Must come before layOut, which reads the content size for the wrap width and the top
        // edge.
        Node::setContentSize(size);
        layOut();
    }
}

void RichText::layOut() {
    // Without clean-up, because the pictures come back and may be animated.
    removeAllChildren(false);
    const Flow flow(spans_);
    textSize_ = {};
    rowCount_ = 0;
    // A content width of 0 does not wrap either, as breakLines takes 0 for no limit.
    for (const Line& row : flow.breakIntoRows(wrapping_ ? getContentSize().width : 0)) {
        // The space counts once for each row above: after two rows of 40 with a space of 5, the
        // third starts 90 below the top, while textSize_ holds 80.
        const float used = textSize_.height + verticalSpace_ * static_cast<float>(rowCount_++);
        textSize_.height += flow.placeRow(row, getContentSize().height - used, *this);
        textSize_.width = std::max(textSize_.width, row.width);
    }
}

} // namespace engine
