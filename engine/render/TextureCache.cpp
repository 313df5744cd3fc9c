/*
 * Maps names to textures through entries that hold a weak reference and, for small, preloaded or
 * added pictures, a strong one too. A load reads the file on the first request, or again once a
 * large texture has died, and remembers failures. Pictures added from memory share the map with
 * files.
 */
#include "engine/render/TextureCache.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/platform/Graphics.h"

#include <filesystem>

namespace engine {
namespace {

// At four bytes a pixel, a 1000 by 1000 picture reaches this and is not kept.
constexpr std::size_t kLargeByteCount = 4'000'000;

std::size_t byteCountOf(const Texture& texture) {
    const Size size = texture.getSize();
    return static_cast<std::size_t>(size.width * size.height) * sizeof(Color);
}

} // namespace

TextureCache::TextureCache(const Files& files, Graphics& graphics) : files_(files), graphics_(graphics) {}

Texture* TextureCache::load(const std::string& name) {
    if (name.empty()) {
        return nullptr;
    }
    Entry& entry = entries_[name];
    if (entry.texture == nullptr && !entry.hasFailed) {
        const Ref<Texture> texture = read(name);
        entry = {.texture = texture.get(), .hasFailed = texture == nullptr};
        if (texture != nullptr && byteCountOf(*texture) < kLargeByteCount) {
            entry.kept = texture;
        } else if (texture != nullptr) {
            // The entry refers to it only weakly, so without this the texture would die with the
            // local reference and the caller would get null.
            keepForFrame(texture);
        }
    }
    return entry.texture;
}

void TextureCache::preload(const std::string& name) {
    if (Texture* texture = load(name)) {
        entries_[name].kept = texture;
    }
}

Texture* TextureCache::find(const std::string& key) const {
    const auto entry = entries_.find(key);
    return entry != entries_.end() ? entry->second.texture.get() : nullptr;
}

Texture* TextureCache::add(const std::string& key, Image image) {
    const auto texture = makeRef<Texture>(key, std::move(image));
    // Replaces the whole entry, which also clears an earlier failure under this key.
    entries_[key] = {texture.get(), texture};
    return texture;
}

std::size_t TextureCache::getByteCount() const {
    std::size_t count = 0;
    for (const auto& [name, entry] : entries_) {
        count += entry.texture != nullptr ? byteCountOf(*entry.texture) : 0;
    }
    return count;
}

Ref<Texture> TextureCache::read(const std::string& name) {
    const std::optional<Bytes> file = files_.readBytes(name);
    if (!file) {
        reportMissing("image", name);
        return nullptr;
    }
    if (const std::optional<Size> size = Image::measure(*file)) {
        std::error_code ignored;
        // The path is resolved here because readPixels() opens it later through a Files of its
        // own.
        Ref<Texture> texture =
            makeRef<Texture>(name, std::filesystem::absolute(files_.find(name), ignored).string(), *size);
        if (graphics_.prepare(*texture)) {
            return texture;
        }
    }
    logLine("The image %s is damaged", name.c_str());
    return nullptr;
}

} // namespace engine
