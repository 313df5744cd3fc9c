#pragma once

#include "engine/base/Files.h"
#include "engine/text/Font.h"
#include "engine/text/Mask.h"

#include <memory>
#include <optional>

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace engine {

/// A TrueType or OpenType file, which draws its letters at any size. All lengths are pixels.
class FontFace {
public:
    struct Picture {
        Mask mask;
        float advance = 0;
    };

    explicit FontFace(Bytes file);
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;
    ~FontFace();

    /// False when the file is damaged; nothing else may then be called.
    bool isUsable() const;

    FontMetrics getMetrics(float size) const;
    float getKerning(char32_t left, char32_t right, float size) const;

    /// Nothing for a letter that the face lacks. An outline makes the letter larger all round.
    std::optional<Picture> draw(char32_t code, float size, bool bold, float outline);

private:
    float toPixels(long fontUnits, float size) const;

    Bytes file_;
    FT_LibraryRec_* library_ = nullptr;
    FT_FaceRec_* face_ = nullptr;
};

} // namespace engine
