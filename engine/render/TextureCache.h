#pragma once

#include "engine/render/Texture.h"

#include <string>
#include <unordered_map>

namespace engine {

class Files;
class Graphics;

/// Keeps one texture per image file for as long as the engine runs: `textures().load("src/goal.png")`.
class TextureCache {
public:
    TextureCache(const Files& files, Graphics& graphics);

    /// Null for an empty name, and for a file that is missing or damaged, which is logged once.
    Texture* load(const std::string& name);

    /// What is cached under the name or key, or null. Reads no file.
    Texture* find(const std::string& key) const;

    /// Caches a picture from memory, in place of whatever had that key.
    Texture* add(const std::string& key, Image image);

    /// What the cached textures take on a graphics device.
    std::size_t getByteCount() const;

private:
    Ref<Texture> read(const std::string& name);

    const Files& files_;
    Graphics& graphics_;
    // A file that failed is kept as null, so it is tried only once.
    std::unordered_map<std::string, Ref<Texture>> textures_;
};

} // namespace engine
