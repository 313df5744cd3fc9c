/*
 * Builds a table of named texture regions from a JSON file. The pages load first, because a region
 * names its page by position and that page's texture turns the region's pixel rectangle into
 * texture coordinates. A malformed region only marks the file, and finish() decides at the end
 * whether the table is handed out.
 */
#include "engine/skeleton/Atlas.h"

#include "engine/Services.h"
#include "engine/render/TextureCache.h"
#include "engine/skeleton/JsonFile.h"

#include <vector>

namespace engine {
namespace {

// Where a region's list has its page and its two rectangles.
constexpr unsigned kPage = 0;
constexpr unsigned kPixels = 1;
constexpr unsigned kArea = 5;

// The list is flat: kPixels covers entries 1 to 4 and kArea entries 5 to 8, after the page at 0.
Rect readRect(JsonFile& json, const JsonFile::Value& list, unsigned first) {
    const auto at = [&](unsigned offset) { return json.number(json.element(list, first + offset)); };
    return {at(0), at(1), at(2), at(3)};
}

} // namespace

std::shared_ptr<const Atlas> Atlas::load(const std::string& file) {
    JsonFile json("atlas", file);
    std::vector<Texture*> pages;
    for (const auto& page : json.array(json.member(json.getRoot(), "pages"))) {
        const std::string name(json.text(page));
        // Stopping here is enough, since the failed require() already makes finish() refuse the
        // file.
        if (!json.require(!name.empty(), "a page has no name")) {
            break;
        }
        pages.push_back(textures().load(name));
        if (pages.back() == nullptr) {
            return nullptr;
        }
    }

    auto atlas = std::make_shared<Atlas>();
    for (const auto& [name, list] : json.object(json.member(json.getRoot(), "regions"))) {
        if (const int page = json.index(json.element(list, kPage), pages.size()); page >= 0) {
            const Rect uv = pages[page]->toUv(readRect(json, list, kPixels));
            // emplace() keeps the first region when a name occurs twice.
            atlas->regions_.emplace(json.text(name),
                                    AtlasRegion{pages[page], uv, readRect(json, list, kArea)});
        }
    }
    return json.finish() ? atlas : nullptr;
}

const AtlasRegion* Atlas::findRegion(std::string_view name) const {
    const auto found = regions_.find(name);
    return found != regions_.end() ? &found->second : nullptr;
}

} // namespace engine
