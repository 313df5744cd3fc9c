#pragma once

#include "engine/base/Object.h"
#include "engine/render/Image.h"

#include <memory>

namespace engine {

/// What shows beyond a texture's edge.
enum class Wrap { Repeat, MirroredRepeat, ClampToEdge, ClampToBorder };

struct Wrapping {
    Wrap x = Wrap::ClampToEdge;
    Wrap y = Wrap::ClampToEdge;
    Color border = kTransparent;

    bool operator==(const Wrapping&) const = default;
};

/// A picture to draw with, premultiplied and linearly filtered. Files come from `textures().load(name)`;
/// pixels made at run time go into `makeRef<Texture>("glyphs", Image(512, 512))`.
class Texture : public Object {
public:
    /// What a Graphics keeps for a texture. It may be destroyed after that Graphics.
    class DeviceCopy {
    public:
        virtual ~DeviceCopy() = default;
    };

    Texture(std::string name, Image image);

    /// A picture that stays in its file until a Graphics wants the pixels.
    Texture(std::string name, std::string path, Size size);

    const std::string& getName() const { return name_; }
    Size getSize() const { return size_; }
    Rect getBounds() const { return {0, 0, size_.width, size_.height}; }

    /// From pixels, counted from the top-left, to texture coordinates.
    Rect toUv(const Rect& pixels) const;

    const Wrapping& getWrapping() const { return wrapping_; }
    void setWrapping(const Wrapping& wrapping) { wrapping_ = wrapping; }

    /// Replaces the picture, with one of any size.
    void setImage(Image image);

    /// The pixels of a texture made from an image, to be changed before it is next drawn.
    Image& editImage();

    // For a Graphics

    /// Decodes the file anew, or shares the image. Null when the file is damaged.
    std::shared_ptr<const Image> readPixels() const;

    /// Null at first, and again after the pixels have changed.
    DeviceCopy* getDeviceCopy() const { return deviceCopy_.get(); }
    void setDeviceCopy(std::unique_ptr<DeviceCopy> copy) { deviceCopy_ = std::move(copy); }

private:
    std::string name_;
    std::string path_;
    std::shared_ptr<Image> image_;
    Size size_;
    Wrapping wrapping_;
    std::unique_ptr<DeviceCopy> deviceCopy_;
};

} // namespace engine
