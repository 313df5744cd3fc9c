/*
 * Lays the quads of a frame end to end in quads_, and lets each draw call keep its range as a
 * first index and a count. beginFrame() empties both lists together, since the ranges mean nothing
 * without their quads.
 */
#include "platform/headless/HeadlessGraphics.h"

namespace engine {

std::vector<Quad> HeadlessGraphics::getQuadsOf(std::string_view textureName) const {
    std::vector<Quad> found;
    for (const DrawCall& call : calls_) {
        if (call.texture != nullptr && call.texture->getName() == textureName) {
            const auto quads = std::span(quads_).subspan(call.firstQuad, call.quadCount);
            found.insert(found.end(), quads.begin(), quads.end());
        }
    }
    return found;
}

void HeadlessGraphics::beginFrame(const View& /*view*/) {
    calls_.clear();
    quads_.clear();
}

void HeadlessGraphics::draw(const DrawState& state, std::span<const Quad> quads) {
    // Comes before the insert, while the size is still the start of the new range: after 6 quads,
    // a call with 4 stores 6 and 4.
    calls_.push_back({state.texture, state, quads_.size(), quads.size()});
    quads_.insert(quads_.end(), quads.begin(), quads.end());
}

} // namespace engine
