#pragma once

#include "engine/text/Font.h"
#include "engine/text/FontFace.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextStyle.h"

#include <map>
#include <memory>
#include <string>

namespace engine {

/// Keeps every font that was asked for, for as long as the engine runs: `fonts().get(spec)`.
class FontCache {
public:
    /// Null when the file is missing or damaged, which is logged once. The font's size need not be the one
    /// asked for: a Pen scales it.
    Font* get(const FontSpec& spec);

private:
    Font* getBitmapFont(const std::string& file);
    Font* getVectorFont(const std::string& file, float size);
    FontFace* getFace(const std::string& file);

    GlyphAtlas atlas_;
    // A file that failed is kept as null, so it is tried only once.
    std::map<std::string, std::unique_ptr<FontFace>> faces_;
    std::map<std::string, std::unique_ptr<Font>> bitmapFonts_;
    std::map<std::pair<FontFace*, float>, std::unique_ptr<Font>> vectorFonts_;
};

} // namespace engine
