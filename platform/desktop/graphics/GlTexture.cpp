/*
 * Holds an image as an OpenGL texture, from its upload in the constructor until its name is handed
 * over for deletion. The wrapping is set in bind(), because it belongs to the use of a texture and
 * not to its pixels, and isOpaque() depends on it. The constructor and bind() need the context to
 * be current; the destructor does not, as it only adds to a list.
 */
#include "platform/desktop/graphics/GlTexture.h"

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

#include <algorithm>
#include <array>
#include <cstring>

namespace engine {
namespace {

bool fitsDevice(const Image& image) {
    GLint maxSide = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSide);
    return !image.getPixels().empty() && std::max(image.getWidth(), image.getHeight()) <= maxSide;
}

bool deviceHasBorders() {
    // Several vendors offer this extension, so the search leaves out the prefix. The string is
    // null when no context is current.
    const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    return extensions != nullptr && std::strstr(extensions, "_texture_border_clamp") != nullptr;
}

bool usesBorder(const Wrapping& wrapping) {
    return wrapping.x == Wrap::ClampToBorder || wrapping.y == Wrap::ClampToBorder;
}

GLint toGl(Wrap wrap) {
    switch (wrap) {
    case Wrap::Repeat: return GL_REPEAT;
    case Wrap::MirroredRepeat: return GL_MIRRORED_REPEAT;
    // Without the extension the edge pixels are repeated instead.
    case Wrap::ClampToBorder: return deviceHasBorders() ? GL_CLAMP_TO_BORDER_OES : GL_CLAMP_TO_EDGE;
    case Wrap::ClampToEdge: break;
    }
    return GL_CLAMP_TO_EDGE;
}

void setBorderColor(Color color) {
    const auto fraction = [](std::uint8_t channel) { return static_cast<float>(channel) / 255; };
    const std::array channels{fraction(color.r), fraction(color.g), fraction(color.b), fraction(color.a)};
    glTexParameterfv(GL_TEXTURE_2D, GL_TEXTURE_BORDER_COLOR_OES, channels.data());
}

} // namespace

GlTexture::GlTexture(const Image* image, const Retired& retired) : retired_(retired) {
    if (image == nullptr || !fitsDevice(*image)) {
        // name_ stays 0, and that is what isUsable() checks.
        return;
    }
    opaque_ = image->isOpaque();
    glGenTextures(1, &name_);
    glBindTexture(GL_TEXTURE_2D, name_);
    // OpenGL's default filter for shrinking expects mipmaps. None are uploaded, so without this
    // line the texture would count as incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image->getWidth(), image->getHeight(), 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, image->getPixels().data());
}

GlTexture::~GlTexture() {
    // If the list is gone, so is the GlGraphics that would have deleted the name, and nothing is
    // left to do.
    if (const Retired retired = retired_.lock()) {
        retired->push_back(name_);
    }
}

bool GlTexture::isOpaque() const {
    // This is false until the first bind. A border may be translucent even around an opaque
    // picture.
    return opaque_ && wrapping_ && !usesBorder(*wrapping_);
}

void GlTexture::bind(const Wrapping& wrapping) {
    glBindTexture(GL_TEXTURE_2D, name_);
    // OpenGL keeps the wrapping with the texture, so it is set only when it changes. The empty
    // optional equals no wrapping, so the first bind always sets it.
    if (std::exchange(wrapping_, wrapping) == wrapping) {
        return;
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, toGl(wrapping.x));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, toGl(wrapping.y));
    if (usesBorder(wrapping) && deviceHasBorders()) {
        setBorderColor(premultiplied(wrapping.border));
    }
}

} // namespace engine
