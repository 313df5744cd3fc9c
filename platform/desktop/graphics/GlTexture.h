#pragma once

#include "engine/render/Texture.h"

#include <memory>
#include <optional>
#include <vector>

namespace engine {

/// A texture's pixels in one OpenGL context.
class GlTexture : public Texture::DeviceCopy {
public:
    /// The names of the context's textures that are waiting to be deleted.
    using Retired = std::shared_ptr<std::vector<unsigned>>;

    /// With no image, or one that the device cannot hold, it is not usable.
    GlTexture(const Image* image, const Retired& retired);
    GlTexture(const GlTexture&) = delete;
    GlTexture& operator=(const GlTexture&) = delete;
    ~GlTexture() override;

    bool belongsTo(const Retired& retired) const { return retired_.lock() == retired; }
    bool isUsable() const { return name_ != 0; }

    /// Whether every pixel that can be sampled, as it was last bound, is opaque.
    bool isOpaque() const;

    void bind(const Wrapping& wrapping);

private:
    unsigned name_ = 0;
    bool opaque_ = false;
    std::optional<Wrapping> wrapping_;
    std::weak_ptr<std::vector<unsigned>> retired_;
};

} // namespace engine
