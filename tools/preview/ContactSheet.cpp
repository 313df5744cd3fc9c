/*
 * Packs strips into rows from left to right and renders the page into one image. Each add() first
 * draws the strip's nodes into graphics that record quads, to learn their extent, then picks a
 * zoom, reserves room and hangs the nodes on the page. The cursor and the used size carry over
 * from one add() to the next. draw() takes the picture's size from the latter, so strips have to
 * be added before it.
 */
#include "ContactSheet.h"

#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/View.h"
#include "engine/text/Label.h"
#include "platform/desktop/graphics/Offscreen.h"
#include "platform/headless/HeadlessGraphics.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>

namespace preview {

using namespace engine;

namespace {

constexpr float kGap = 10;
constexpr float kCellGap = 2;
constexpr float kPadding = 4;
constexpr float kTitleSize = 17;
constexpr float kTitleHeight = 24;
constexpr float kCaptionSize = 12;
constexpr float kGuideArm = 5;
constexpr Color kPaper{24, 24, 32, 255};
constexpr Color kGuideColor{255, 0, 255, 255};

void drawOnce(Node& node, Graphics& graphics, Size size, Vec2 origin) {
    const View view(size);
    Renderer renderer;
    renderer.beginFrame(graphics, view);
    node.visit(renderer, makeTransform(origin));
    renderer.endFrame();
}

/// The extent of everything that any frame draws, and of the origin.
Rect measure(const Strip& strip) {
    // Frames are drawn about the centre of a large room and the centre is subtracted again, which
    // leaves positions relative to the node's origin.
    constexpr Size kRoom{8192, 8192};
    Vec2 least{0};
    Vec2 most{0};
    for (const Strip::Frame& frame : strip.frames) {
        HeadlessGraphics graphics;
        drawOnce(*frame.node, graphics, kRoom, kRoom.centre());
        for (const Quad& quad : graphics.getQuads()) {
            for (const Vertex& corner : {quad.topLeft, quad.topRight, quad.bottomLeft, quad.bottomRight}) {
                least = glm::min(least, corner.position - kRoom.centre());
                most = glm::max(most, corner.position - kRoom.centre());
            }
        }
    }
    // Frames that draw nothing still give an extent of 8 by 8, so add() never divides by a width
    // of zero.
    return {least.x - kPadding, least.y - kPadding, most.x - least.x + 2 * kPadding,
            most.y - least.y + 2 * kPadding};
}

Label* makeLabel(const std::string& text, float size) {
    auto* label = create<Label>(FontSpec::system(size), text, TextStyle{.outline = {{kPaper, 1}}});
    label->setAnchorPoint({0, 1});
    return label;
}

} // namespace

ContactSheet::ContactSheet(const Style& style) : style_(style), page_(create<Node>()), cursor_(kGap, -kGap) {}

void ContactSheet::add(const Strip& strip) {
    const Rect bounds = measure(strip);
    const auto count = static_cast<float>(strip.frames.size());
    // The row has to fit between the outer gaps: at width 1600, 8 frames get 1580 / 8 - 2 = 195.5
    // each, so an extent 391 wide is shown at 0.5. Rounding the cell's width down keeps the sum
    // within the sheet.
    const float zoom = std::min(style_.zoom, ((style_.width - 2 * kGap) / count - kCellGap) / bounds.width);
    const Size cell{std::floor(bounds.width * zoom), std::ceil(bounds.height * zoom)};
    const float pitch = cell.width + kCellGap;

    Label* title =
        makeLabel(strip.title + (zoom < style_.zoom ? formatText("  (x%.2f)", zoom) : ""), kTitleSize);
    const Vec2 corner = makeRoom(
        {std::max(pitch * count, std::ceil(title->getContentSize().width)), kTitleHeight + cell.height});
    title->setPosition(corner);
    page_->addChild(title);

    Rect area{corner.x, corner.y - kTitleHeight - cell.height, cell.width, cell.height};
    for (const Strip::Frame& frame : strip.frames) {
        // The extent starts left of and below the origin, so subtracting it moves the origin into
        // the cell: a left edge of -54 at zoom 0.5 puts the origin 27 right of the cell's corner.
        addFrame(frame, area, area.origin() - glm::round(bounds.origin() * zoom), zoom);
        area.x += pitch;
    }
}

Vec2 ContactSheet::makeRoom(Size size) {
    // The first strip of a row stays where it is however wide it is, or it would leave an empty
    // row behind.
    if (cursor_.x > kGap && cursor_.x + size.width + kGap > style_.width) {
        cursor_ = {kGap, -used_.height};
    }
    const Vec2 corner = cursor_;
    cursor_.x += size.width + kGap;
    // The cursor's y is negative, so subtracting it adds the depth above: a strip 100 high at y =
    // -10 makes the height 120, and the next row starts at -120.
    used_ = {std::max(used_.width, cursor_.x), std::max(used_.height, size.height + kGap - cursor_.y)};
    return corner;
}

void ContactSheet::addFrame(const Strip::Frame& frame, const Rect& cell, Vec2 origin, float zoom) {
    addBox(cell, style_.background);
    frame.node->setPosition(origin);
    frame.node->setScale(zoom);
    page_->addChild(frame.node);
    if (style_.guides) {
        addBox({origin.x - kGuideArm, origin.y, 2 * kGuideArm + 1, 1}, kGuideColor);
        addBox({origin.x, origin.y - kGuideArm, 1, 2 * kGuideArm + 1}, kGuideColor);
    }
    Label* caption = makeLabel(frame.caption, kCaptionSize);
    caption->setPosition(cell.x + kCellGap, cell.maxY());
    page_->addChild(caption);
}

void ContactSheet::addBox(const Rect& area, Color color) {
    auto* box = create<ColorLayer>(color, area.size());
    box->setPosition(area.origin());
    page_->addChild(box);
}

std::optional<Image> ContactSheet::draw() const {
    if (used_.height > Image::kMaxSide) {
        logLine("The sheet would be %.0f pixels high: select less, or lower --zoom", used_.height);
        return std::nullopt;
    }
    const auto offscreen = Offscreen::open(used_);
    if (offscreen == nullptr) {
        return std::nullopt;
    }
    const auto paper = makeRef<ColorLayer>(kPaper, used_);
    // Rows hang below y = 0, so the page is raised by its full height to bring them into the
    // picture.
    page_->setPosition(0, used_.height);
    paper->addChild(page_);
    drawOnce(*paper, offscreen->getGraphics(), used_, {0, 0});
    paper->removeAllChildren();
    return offscreen->getGraphics().readPicture();
}

} // namespace preview
