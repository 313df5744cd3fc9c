#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

using Bytes = std::vector<std::uint8_t>;

/// Finds the game's files by name in a list of folders: `files().readText("data/level-1-100.json")`.
/// An absolute path is taken as it is. A file that is absent is not logged; its reader decides.
class Files {
public:
    /// The folder added last is searched first.
    void addSearchPath(std::string folder);

    /// The full path of the file, or an empty string. Files that were found are remembered.
    std::string find(const std::string& name) const;
    bool exists(const std::string& name) const { return !find(name).empty(); }

    std::optional<Bytes> readBytes(const std::string& name) const;
    std::optional<std::string> readText(const std::string& name) const;

private:
    std::vector<std::string> folders_;
    mutable std::unordered_map<std::string, std::string> found_;
};

/// The name of a file that `file` refers to: siblingPath("maps/a.tmx", "../b.png") is "b.png".
std::string siblingPath(std::string_view file, std::string_view relative);

} // namespace engine
