/*
 * Keeps a picture as pixels in memory or as a file path to decode on demand, and drops the
 * device's copy when the pixels are replaced or handed out for editing.
 */
#include "engine/render/Texture.h"

#include "engine/base/Files.h"

#include <cassert>

namespace engine {

Texture::Texture(std::string name, Image image) : name_(std::move(name)) {
    setImage(std::move(image));
}

Texture::Texture(std::string name, std::string path, Size size)
    : name_(std::move(name)), path_(std::move(path)), size_(size) {}

Rect Texture::toUv(const Rect& pixels) const {
    return {pixels.x / size_.width, pixels.y / size_.height, pixels.width / size_.width,
            pixels.height / size_.height};
}

void Texture::setImage(Image image) {
    size_ = image.getSize();
    image_ = std::make_shared<Image>(std::move(image));
    deviceCopy_.reset();
}

Image& Texture::editImage() {
    assert(image_ != nullptr);
    // The copy goes before the caller writes, so ask again for each round of edits instead of
    // keeping the reference past a draw.
    deviceCopy_.reset();
    return *image_;
}

std::shared_ptr<const Image> Texture::readPixels() const {
    if (image_ != nullptr) {
        return image_;
    }
    std::optional<Image> image = Image::decode(Files().readBytes(path_).value_or(Bytes()));
    return image ? std::make_shared<Image>(std::move(*image)) : nullptr;
}

} // namespace engine
