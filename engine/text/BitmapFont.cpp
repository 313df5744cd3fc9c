/*
 * Parses a BMFont text description into tables of pages, characters and kernings, then makes
 * glyphs from them on demand. The text is cut into records line by line, and a font is built only
 * if every record read soundly and the tables fit together as a whole. A plain glyph points
 * straight at its place on the page, while a silhouette is copied from the page's alpha, blurred
 * and packed into the shared atlas. The checks made while parsing are what let the later steps use
 * a character's page without testing that it exists.
 */
#include "engine/text/BitmapFont.h"

#include "engine/Services.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/render/TextureCache.h"
#include "engine/text/GlyphAtlas.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace engine {
namespace {

constexpr float kLargestLength = Image::kMaxSide;

/// Splits off what comes before the first of the delimiters, and drops that delimiter.
std::string_view takeUntil(std::string_view& text, std::string_view delimiters) {
    // Without a delimiter the whole text is taken, and min keeps the removal from running past its
    // end. Cutting "id=65 x=3" at a blank returns "id=65" and leaves "x=3".
    const std::string_view taken = text.substr(0, text.find_first_of(delimiters));
    text.remove_prefix(std::min(taken.size() + 1, text.size()));
    return taken;
}

/// One line of the file: a kind, then key=value pairs. Reading a number that is not there spoils it.
class Record {
public:
    explicit Record(std::string_view line) : kind_(takeUntil(line, " \t")) {
        for (std::size_t start = 0; (start = line.find_first_not_of(" \t")) != std::string_view::npos;) {
            line.remove_prefix(start);
            const std::string_view key = takeUntil(line, "=");
            // A quoted value runs to its closing quote, so blanks inside it survive.
            const bool quoted = line.starts_with('"');
            line.remove_prefix(quoted ? 1 : 0);
            values_.emplace(key, takeUntil(line, quoted ? "\"" : " \t"));
        }
    }

    bool is(std::string_view kind) const { return kind_ == kind; }
    bool isSound() const { return sound_; }
    std::string_view getText(std::string_view key) { return values_[key]; }

    int getInt(std::string_view key) {
        const std::string_view text = getText(key);
        int value = 0;
        // Empty text or a number too large for an int fails here. As sound_ is tested first, one
        // failure sticks for the whole record. Characters after the digits are ignored, so 12.5
        // reads as 12.
        sound_ = sound_ && std::from_chars(text.data(), text.data() + text.size(), value).ec == std::errc();
        return value;
    }

    char32_t getCode(std::string_view key) { return static_cast<char32_t>(getInt(key)); }

    float getLength(std::string_view key) {
        const auto length = static_cast<float>(getInt(key));
        sound_ = sound_ && std::abs(length) <= kLargestLength;
        return length;
    }

private:
    std::string_view kind_;
    // These views point into the text being parsed, so a record must not outlive it.
    std::map<std::string_view, std::string_view> values_;
    bool sound_ = true;
};

void readRecord(Record& record, BitmapFont::Description& font) {
    if (record.is("info")) {
        // Only the magnitude counts: size=-32 gives 32.
        font.metrics.size = std::abs(record.getLength("size"));
    } else if (record.is("common")) {
        font.metrics.lineHeight = record.getLength("lineHeight");
        font.metrics.ascent = record.getLength("base");
    } else if (record.is("char")) {
        font.characters[record.getCode("id")] = {record.getInt("page"),
                                                 {record.getLength("x"), record.getLength("y"),
                                                  record.getLength("width"), record.getLength("height")},
                                                 {record.getLength("xoffset"), record.getLength("yoffset")},
                                                 record.getLength("xadvance")};
    } else if (record.is("kerning")) {
        font.kernings[{record.getCode("first"), record.getCode("second")}] = record.getLength("amount");
    }
}

// Judged after the last record, so characters may come before their page in the text. Both corners
// of each source must lie on the page; a width or height of zero passes, as a blank letter has no
// picture.
bool isComplete(const BitmapFont::Description& font) {
    const auto liesOnItsPage = [&font](const auto& entry) {
        const Rect& source = entry.second.source;
        const auto page = font.pages.find(entry.second.page);
        return page != font.pages.end() && source.width >= 0 && source.height >= 0 &&
               page->second->getBounds().contains(source.origin()) &&
               page->second->getBounds().contains({source.maxX(), source.maxY()});
    };
    return font.metrics.size > 0 && font.metrics.lineHeight > 0 && !font.characters.empty() &&
           std::ranges::all_of(font.characters, liesOnItsPage);
}

} // namespace

std::unique_ptr<Font> BitmapFont::parse(const std::string& name, std::string_view text, GlyphAtlas& atlas) {
    Description font;
    bool sound = true;
    while (sound && !text.empty()) {
        // A line ending of two characters yields an extra empty record, which matches no kind and
        // stays sound.
        Record record(takeUntil(text, "\r\n"));
        if (record.is("page") && !record.getText("file").empty()) {
            Texture* page = textures().load(siblingPath(name, record.getText("file")));
            if (page == nullptr) {
                return nullptr; // The texture cache has said why.
            }
            font.pages[record.getInt("id")] = page;
        }
        readRecord(record, font);
        sound = record.isSound();
    }
    if (!sound || !isComplete(font)) {
        logLine("Damaged font %s", name.c_str());
        return nullptr;
    }
    return std::make_unique<BitmapFont>(name, std::move(font), atlas);
}

// The base is initialised first, so the metrics are read before the description is moved from. The
// atlas is held by reference and must outlive the font.
BitmapFont::BitmapFont(const std::string& name, Description description, GlyphAtlas& atlas)
    : Font(name, description.metrics), description_(std::move(description)), atlas_(atlas) {}

float BitmapFont::getKerning(char32_t left, char32_t right) const {
    const auto found = description_.kernings.find({left, right});
    return found != description_.kernings.end() ? found->second : 0;
}

std::optional<Glyph> BitmapFont::makeGlyph(char32_t code, const GlyphShape& shape) {
    const auto found = description_.characters.find(code);
    if (found == description_.characters.end()) {
        return std::nullopt;
    }
    const Character& character = found->second;
    const Rect& source = character.source;
    Glyph glyph;
    // Blur is rounded to whole pixels, so 1.5 becomes 2. Bold and outline have no effect on a font
    // drawn in advance.
    if (shape.silhouette) {
        glyph = atlas_.add(traceSilhouette(character).blurred(static_cast<int>(std::lround(shape.blur))), 1);
    } else if (source.width > 0 && source.height > 0) {
        Texture* page = description_.pages[character.page];
        // Turns a distance down from the line's top into a height above the baseline: ascent 26,
        // offset 4 and height 20 put the bottom edge at 2.
        const float bottom = getMetrics().ascent - character.offset.y - source.height;
        glyph = {page, page->toUv(source), {character.offset.x, bottom, source.width, source.height}};
    }
    // Set last, because both branches replace the whole glyph. A blank keeps a null texture but
    // still moves the pen.
    glyph.advance = character.advance;
    return glyph;
}

Mask BitmapFont::traceSilhouette(const Character& character) {
    const Texture& page = *description_.pages[character.page];
    // A reference into the map, so the pixels read below are kept for the page's other letters. A
    // failed read stays null and is tried again for the next silhouette.
    std::shared_ptr<const Image>& pixels = pagePixels_[character.page];
    if (pixels == nullptr) {
        pixels = page.readPixels();
    }
    if (pixels == nullptr || pixels->getSize() != page.getSize()) {
        return {};
    }
    const Rect& source = character.source;
    // The mask's top counts up from the baseline: ascent 26 less offset 4 gives 22.
    Mask mask{static_cast<int>(source.width), static_cast<int>(source.height),
              static_cast<int>(character.offset.x),
              static_cast<int>(getMetrics().ascent - character.offset.y)};
    for (int y = 0; y < mask.height; ++y) {
        for (int x = 0; x < mask.width; ++x) {
            mask.coverage.push_back(
                pixels->at(static_cast<int>(source.x) + x, static_cast<int>(source.y) + y).a);
        }
    }
    return mask;
}

} // namespace engine
