#include "engine/render/TextureCache.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/platform/Graphics.h"

#include <filesystem>

namespace engine {

TextureCache::TextureCache(const Files& files, Graphics& graphics) : files_(files), graphics_(graphics) {}

Texture* TextureCache::load(const std::string& name) {
    if (name.empty()) {
        return nullptr;
    }
    const auto [entry, isNew] = textures_.try_emplace(name);
    if (isNew) {
        entry->second = read(name);
    }
    return entry->second;
}

Texture* TextureCache::find(const std::string& key) const {
    const auto entry = textures_.find(key);
    return entry != textures_.end() ? entry->second.get() : nullptr;
}

Texture* TextureCache::add(const std::string& key, Image image) {
    return textures_[key] = makeRef<Texture>(key, std::move(image));
}

std::size_t TextureCache::getByteCount() const {
    std::size_t count = 0;
    for (const auto& [name, texture] : textures_) {
        if (texture != nullptr) {
            const Size size = texture->getSize();
            count += static_cast<std::size_t>(size.width * size.height) * sizeof(Color);
        }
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
