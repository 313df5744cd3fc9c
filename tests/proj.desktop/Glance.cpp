/*
 * Samples single pixels of a picture at design coordinates and sorts their colours into hues.
 * findMoves() first looks for the board's cells by their dark blue corners, then grows a group of
 * equal hue from each cell and keeps the largest. findGreenButton() finds something only on a
 * dimmed screen and findMoves() only on one that is not, so at most one of them has an answer for
 * a picture. The picture is not changed after construction, so calls may come in any order.
 */
#include "Glance.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace support {

using namespace engine;

namespace {

constexpr int kWidth = 720;
constexpr int kHeight = 1280;
constexpr float kCell = 76;
constexpr float kHalfCell = kCell / 2;

/// No channel of a dimmed screen, or of the board's ground, is as bright as this.
constexpr int kBright = 160;

int brightnessOf(Color colour) {
    return std::max({colour.r, colour.g, colour.b});
}

Glance::Hue hueOf(Color colour) {
    using enum Glance::Hue;
    constexpr int kLeastChroma = 110;
    constexpr std::pair<double, Glance::Hue> kUpToDegrees[] = {{10, Red},    {36, Orange}, {70, Yellow},
                                                               {160, Green}, {235, Blue},  {315, Purple}};
    const int brightness = brightnessOf(colour);
    if (brightness < kBright || brightness - std::min({colour.r, colour.g, colour.b}) < kLeastChroma) {
        return None;
    }
    // The angle on the colour wheel, with red at 0 and green at 120 degrees. Below -45 degrees a
    // full turn is added, so that pink stays next to red in the first row: {255, 0, 128} lies at
    // -30 and is Red, while {0, 128, 255} goes from -150 to 210 and is Blue.
    const double angle = std::atan2(std::sqrt(3) * (colour.g - colour.b), 2 * colour.r - colour.g - colour.b);
    const double degrees = angle * 180 / std::numbers::pi + (angle < -std::numbers::pi / 4 ? 360 : 0);
    const auto* row =
        std::ranges::find_if(kUpToDegrees, [&](const auto& limit) { return degrees <= limit.first; });
    return row != std::end(kUpToDegrees) ? row->second : None;
}

} // namespace

Glance::Glance(Image picture) : picture_(std::move(picture)) {}

Color Glance::colourAt(Vec2 place) const {
    // The width alone sets the scale of both axes, so the picture must have the design's
    // proportions. Places beyond an edge read the nearest edge pixel.
    const Vec2 pixel = place * (picture_.getSize().width / kWidth);
    return picture_.at(std::clamp(static_cast<int>(pixel.x), 0, picture_.getWidth() - 1),
                       std::clamp(static_cast<int>(pixel.y), 0, picture_.getHeight() - 1));
}

Glance::Hue Glance::hueAt(Vec2 place) const {
    return hueOf(colourAt(place));
}

bool Glance::isDimmed() const {
    // Only the top row is looked at, and one bright pixel in it is enough to say no.
    for (int x = 0; x < kWidth; ++x) {
        if (brightnessOf(colourAt({static_cast<float>(x), 0})) >= kBright) {
            return false;
        }
    }
    return true;
}

std::optional<Vec2> Glance::findGreenButton() const {
    constexpr int kLeastWidth = 240;
    constexpr float kHalfHeight = 36;
    // Goes from the bottom up, so the lowest button wins; an undimmed screen skips the loop. A run
    // that starts at x = 200 is complete at 439, and in row 900 that answers {319, 864}, inside
    // the button rather than on its lower edge.
    for (int y = isDimmed() ? kHeight : 0; y > 0; --y) {
        for (int x = 0, run = 0; x < kWidth; ++x) {
            const Vec2 place{static_cast<float>(x), static_cast<float>(y)};
            run = hueAt(place) == Hue::Green ? run + 1 : 0;
            if (run == kLeastWidth) {
                return place - Vec2{kLeastWidth / 2.0F, kHalfHeight};
            }
        }
    }
    return std::nullopt;
}

/// The board's navy shows between the rounded corners of the pieces.
bool Glance::isCell(Vec2 centre) const {
    constexpr float kReach = kHalfCell - 2;
    constexpr Vec2 kCorners[] = {{-kReach, -kReach}, {kReach, -kReach}, {-kReach, kReach}, {kReach, kReach}};
    return std::ranges::all_of(kCorners, [&](Vec2 corner) {
        const Color colour = colourAt(centre + corner);
        return colour.b < kBright && colour.b > std::max(colour.r, colour.g);
    });
}

/// A board is centred, so its cells lie on one of four grids, as its sides are odd or even.
std::vector<Vec2> Glance::findCells() const {
    constexpr int kReach = 5;
    std::vector<Vec2> most;
    // Unshifted, the centres lie at x = 284, 360, 436, which suits an odd number of columns;
    // shifted by half a cell, at 322 and 398, for an even one. The grid with the most cells wins.
    for (const Vec2 shift : {Vec2{0, 0}, {kHalfCell, 0}, {0, kHalfCell}, {kHalfCell, kHalfCell}}) {
        std::vector<Vec2> cells;
        for (int y = -kReach; y <= kReach; ++y) {
            for (int x = -kReach; x <= kReach; ++x) {
                const Vec2 step{static_cast<float>(x), static_cast<float>(y)};
                const Vec2 centre = Vec2{kWidth, kHeight} / 2.0F + shift + step * kCell;
                if (isCell(centre)) {
                    cells.push_back(centre);
                }
            }
        }
        most = cells.size() > most.size() ? cells : most;
    }
    return most;
}

/// Looks past the emblem, on both sides.
Glance::Hue Glance::candyAt(Vec2 centre) const {
    const Hue hue = hueAt(centre + Vec2{-24, 16});
    return hue == hueAt(centre + Vec2{24, 16}) ? hue : Hue::None;
}

std::vector<Vec2> Glance::findGroup(Vec2 start, const std::vector<Vec2>& cells) const {
    const Hue hue = candyAt(start);
    std::vector<Vec2> group{start};
    // The group is also the queue: it grows while it is walked, hence the index instead of an
    // iterator. The exact comparison holds because centres are whole numbers, and it leaves out
    // diagonal neighbours, whose distance here is 152. Without the count, cells would be added
    // again without end.
    for (std::size_t member = 0; hue != Hue::None && member < group.size(); ++member) {
        for (const Vec2 cell : cells) {
            const bool touches =
                std::abs(cell.x - group[member].x) + std::abs(cell.y - group[member].y) == kCell;
            if (touches && candyAt(cell) == hue && std::ranges::count(group, cell) == 0) {
                group.push_back(cell);
            }
        }
    }
    return group;
}

std::vector<Vec2> Glance::findMoves() const {
    constexpr std::size_t kFewestCells = 9;
    const std::vector<Vec2> cells = findCells();
    if (isDimmed() || cells.size() < kFewestCells) {
        return {};
    }
    std::vector<Vec2> largest;
    for (const Vec2 cell : cells) {
        const std::vector<Vec2> group = findGroup(cell, cells);
        largest = group.size() > largest.size() ? group : largest;
    }
    return largest.size() > 1 ? largest : cells;
}

} // namespace support
