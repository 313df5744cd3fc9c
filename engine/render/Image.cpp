/*
 * Decodes PNG and JPEG bytes into premultiplied pixels and writes pixels out as PNG. The first
 * bytes choose a reader, and decodeWith() takes either through the same steps: the header yields a
 * checked size, an image of that size is allocated, and the pixels are read straight into it. The
 * reader holds the library's state between these steps and frees it in its destructor, whichever
 * step failed.
 */
#include "engine/render/Image.h"

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>

// clang-format off
// It needs <cstdio> first.
#include <jpeglib.h>
// clang-format on

namespace engine {
namespace {

using File = std::span<const std::uint8_t>;

// Runs before pixels are allocated, so a header that claims a huge side costs no memory. A side of
// 8192 passes, 8193 does not.
std::optional<Size> checkedSize(unsigned width, unsigned height) {
    if (width == 0 || height == 0 || width > Image::kMaxSide || height > Image::kMaxSide) {
        return std::nullopt;
    }
    return Size{static_cast<float>(width), static_cast<float>(height)};
}

class PngReader {
public:
    // libpng wants a zeroed struct with its version filled in before the first call.
    PngReader() { png_.version = PNG_IMAGE_VERSION; }
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;
    ~PngReader() { png_image_free(&png_); }

    std::optional<Size> readHeader(File file) {
        if (png_image_begin_read_from_memory(&png_, file.data(), file.size()) == 0) {
            return std::nullopt;
        }
        return checkedSize(png_.width, png_.height);
    }

    bool readPixels(Image& image) {
        // Must follow the header, which sets the file's own format here. RGBA makes the library
        // convert every file to four bytes a pixel.
        png_.format = PNG_FORMAT_RGBA;
        // Samples of 16 bits without gamma information are taken as sRGB, not as linear.
        png_.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
        if (png_image_finish_read(&png_, nullptr, image.getPixels().data(), 0, nullptr) == 0) {
            return false;
        }
        for (Color& pixel : image.getPixels()) {
            if (pixel.a != 255) {
                pixel = premultiplied(pixel);
            }
        }
        return true;
    }

private:
    png_image png_{};
};

/// The library leaves by a long jump on every fault, so no method here may own anything.
class JpegReader {
public:
    // The error manager must be in place before jpeg_create_decompress(), which clears the rest of
    // the struct but keeps it and client_data.
    JpegReader() {
        jpeg_.err = jpeg_std_error(&errors_);
        errors_.error_exit = fail;
        errors_.emit_message = failOnWarning;
        jpeg_.client_data = this;
        jpeg_create_decompress(&jpeg_);
    }
    // The library's struct points back into this object, so a copy would refer to the wrong
    // reader.
    JpegReader(const JpegReader&) = delete;
    JpegReader& operator=(const JpegReader&) = delete;
    ~JpegReader() { jpeg_destroy_decompress(&jpeg_); }

    std::optional<Size> readHeader(File file) {
        // setjmp() answers 0 at first and 1 when fail() jumps back. Each method sets its own
        // target, as jumping into a function that has returned is undefined.
        if (setjmp(failure_) != 0) {
            return std::nullopt;
        }
        jpeg_mem_src(&jpeg_, file.data(), file.size());
        jpeg_read_header(&jpeg_, TRUE);
        return checkedSize(jpeg_.image_width, jpeg_.image_height);
    }

    bool readPixels(Image& image) {
        if (setjmp(failure_) != 0) {
            return false;
        }
        // Has to be set between the header and the start. This libjpeg-turbo format fills alpha
        // with 255, so no premultiplying is needed.
        jpeg_.out_color_space = JCS_EXT_RGBA;
        jpeg_start_decompress(&jpeg_);
        while (jpeg_.output_scanline < jpeg_.output_height) {
            auto* row = reinterpret_cast<JSAMPROW>(&image.at(0, static_cast<int>(jpeg_.output_scanline)));
            jpeg_read_scanlines(&jpeg_, &row, 1);
        }
        return true;
    }

private:
    [[noreturn]] static void fail(j_common_ptr jpeg) {
        std::longjmp(static_cast<JpegReader*>(jpeg->client_data)->failure_, 1);
    }

    // A file that is cut short is only a warning to the library, which paints the rest grey.
    static void failOnWarning(j_common_ptr jpeg, int level) {
        // Negative levels are warnings about damaged data; the others are mere trace messages and
        // are dropped.
        if (level < 0) {
            fail(jpeg);
        }
    }

    jpeg_decompress_struct jpeg_{};
    jpeg_error_mgr errors_{};
    std::jmp_buf failure_{};
};

// These two bytes are JPEG's start marker. Anything else goes to the PNG reader, which turns down
// what it does not know.
bool isJpeg(File file) {
    return file.size() > 2 && file[0] == 0xFF && file[1] == 0xD8;
}

template <class Reader>
std::optional<Image> decodeWith(File file) {
    Reader reader;
    const std::optional<Size> size = reader.readHeader(file);
    if (!size) {
        return std::nullopt;
    }
    Image image(static_cast<int>(size->width), static_cast<int>(size->height));
    if (!reader.readPixels(image)) {
        return std::nullopt;
    }
    return image;
}

Color unpremultiplied(Color color) {
    const auto divide = [&](std::uint8_t channel) {
        // Half the alpha is added to round to nearest: 64 at alpha 128 gives (16320 + 64) / 128 =
        // 128. The limit catches channels brighter than their alpha, and alpha 0 never gets here.
        return static_cast<std::uint8_t>(std::min(255, (channel * 255 + color.a / 2) / color.a));
    };
    return color.a == 0 ? color : Color{divide(color.r), divide(color.g), divide(color.b), color.a};
}

} // namespace

Image::Image(int width, int height, Color fill)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height, fill) {}

std::optional<Image> Image::decode(File file) {
    return isJpeg(file) ? decodeWith<JpegReader>(file) : decodeWith<PngReader>(file);
}

std::optional<Size> Image::measure(File file) {
    return isJpeg(file) ? JpegReader().readHeader(file) : PngReader().readHeader(file);
}

bool Image::savePng(const std::string& path) const {
    // PNG stores straight alpha, so a converted copy is written and the image keeps its
    // premultiplied pixels.
    std::vector<Color> straight(pixels_.size());
    std::transform(pixels_.begin(), pixels_.end(), straight.begin(), unpremultiplied);

    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = width_;
    png.height = height_;
    png.format = PNG_FORMAT_RGBA;
    png.flags = PNG_IMAGE_FLAG_FAST;
    return png_image_write_to_file(&png, path.c_str(), 0, straight.data(), 0, nullptr) != 0;
}

// An image without pixels counts as opaque.
bool Image::isOpaque() const {
    return std::all_of(pixels_.begin(), pixels_.end(), [](Color pixel) { return pixel.a == 255; });
}

} // namespace engine
