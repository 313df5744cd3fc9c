#pragma once

#include "engine/render/Texture.h"

#include <string>
#include <unordered_map>

namespace engine {

class Files;
class Graphics;

/// One texture per image file: `textures().load("src/goal.png")`. A small one is kept for as long as the
/// engine runs. One as large as a screen goes when nothing holds it any more, unless it was preloaded.
class TextureCache {
public:
    TextureCache(const Files& files, Graphics& graphics);

    /// Null for an empty name, and for a file that is missing or damaged, which is logged once.
    Texture* load(const std::string& name);

    /// Loads a picture ahead of its use, and keeps it whatever its size.
    void preload(const std::string& name);

    /// What is cached under the name or key, or null. Reads no file.
    Texture* find(const std::string& key) const;

    /// Caches a picture from memory, in place of whatever had that key.
    Texture* add(const std::string& key, Image image);

    /// What the cached textures take on a graphics device.
    std::size_t getByteCount() const;

private:
    struct Entry {
        Weak<Texture> texture;
        Ref<Texture> kept;

        /// So that it is tried only once.
        bool hasFailed = false;
    };

    Ref<Texture> read(const std::string& name);

    const Files& files_;
    Graphics& graphics_;
    std::unordered_map<std::string, Entry> entries_;
};

} // namespace engine
