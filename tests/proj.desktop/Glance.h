#pragma once

#include "engine/render/Image.h"

#include <optional>
#include <vector>

namespace support {

/// What a player makes of one picture of the game's window, going by colours alone:
///
///     if (const auto button = Glance(display.look()).findGreenButton()) { ... }
///
/// Places are in design units from the top left corner.
class Glance {
public:
    /// Pink counts as red; whatever is dark, pale or grey is `None`.
    enum class Hue { None, Red, Orange, Yellow, Green, Blue, Purple };

    explicit Glance(engine::Image picture);

    Hue hueAt(engine::Vec2 place) const;

    /// The button by which a dialog goes on.
    std::optional<engine::Vec2> findGreenButton() const;

    /// The cells of the largest group of candies or, if there is none, all cells, since one of them then
    /// holds a special piece. Empty when no board is in view.
    std::vector<engine::Vec2> findMoves() const;

private:
    engine::Color colourAt(engine::Vec2 place) const;
    bool isDimmed() const;
    bool isCell(engine::Vec2 centre) const;
    std::vector<engine::Vec2> findCells() const;
    Hue candyAt(engine::Vec2 centre) const;
    std::vector<engine::Vec2> findGroup(engine::Vec2 start, const std::vector<engine::Vec2>& cells) const;

    engine::Image picture_;
};

} // namespace support
