/*
 * Finds or makes the font for a spec, keeping bitmap fonts by file and vector fonts by face and
 * size. Each lookup claims its map entry before loading, so a null left by a failure answers later
 * requests without another read or log line. Vector fonts of different sizes share one face per
 * file.
 */
#include "engine/text/FontCache.h"

#include "engine/Services.h"
#include "engine/base/Log.h"
#include "engine/scene/View.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/VectorFont.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// Whatever the game ships under this name stands in for the device's own typeface.
constexpr const char* kSystemFontFile = "fonts/system.ttf";

/// Larger text is drawn at this size and enlarged.
constexpr float kLargestSize = 160;
constexpr float kHighestDensity = 3;

/// Pixels per design unit, so that letters are as sharp as the screen.
float getScreenDensity() {
    // A viewport 1440 wide over a design width of 720 gives 2. The density is read only when a
    // vector font is made and is not part of its key.
    const float density = view().getViewport().width / view().getDesignSize().width;
    return density > 1 ? std::min(density, kHighestDensity) : 1;
}

} // namespace

Font* FontCache::get(const FontSpec& spec) {
    if (spec.kind == FontSpec::Kind::Bitmap) {
        return getBitmapFont(spec.file);
    }
    // Whole sizes let near requests share a font: 23.6 gives 24, 200 gives 160 and 0.3 gives 1.
    const float size = spec.size > 1 ? std::min(std::round(spec.size), kLargestSize) : 1;
    return getVectorFont(spec.file.empty() ? kSystemFontFile : spec.file, size);
}

Font* FontCache::getBitmapFont(const std::string& file) {
    const auto [entry, isNew] = bitmapFonts_.try_emplace(file);
    if (isNew && !file.empty()) {
        if (const std::optional<std::string> text = files().readText(file)) {
            entry->second = BitmapFont::parse(file, *text, atlas_);
        } else {
            reportMissing("font", file);
        }
    }
    return entry->second.get();
}

Font* FontCache::getVectorFont(const std::string& file, float size) {
    FontFace* face = getFace(file);
    if (face == nullptr) {
        return nullptr;
    }
    // The face's address can serve as a key because faces are never removed.
    std::unique_ptr<Font>& font = vectorFonts_[{face, size}];
    if (font == nullptr) {
        font = std::make_unique<VectorFont>(file, *face, size, getScreenDensity(), atlas_);
    }
    return font.get();
}

FontFace* FontCache::getFace(const std::string& file) {
    const auto [entry, isNew] = faces_.try_emplace(file);
    if (!isNew) {
        return entry->second.get();
    }
    // The bytes stay in scope through the else branches, where the face takes them over.
    if (std::optional<Bytes> bytes = files().readBytes(file); !bytes) {
        reportMissing("font", file);
    } else if (auto face = std::make_unique<FontFace>(std::move(*bytes)); face->isUsable()) {
        entry->second = std::move(face);
    } else {
        logLine("Damaged font %s", file.c_str());
    }
    return entry->second.get();
}

} // namespace engine
