/*
 * Resolves names against an ordered list of folders and reads whole files into a buffer. Both
 * readers go through find(); its empty result for an absent file makes file_size() report an
 * error, so they return nullopt.
 */
#include "engine/base/Files.h"

#include <filesystem>
#include <fstream>

namespace engine {
namespace {

bool isFile(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

template <class Buffer>
std::optional<Buffer> readWhole(const std::string& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error) {
        return std::nullopt;
    }
    Buffer buffer(size, 0);
    std::ifstream file(path, std::ios::binary);
    if (!file.read(reinterpret_cast<char*>(buffer.data()), static_cast<std::streamsize>(size))) {
        return std::nullopt;
    }
    return buffer;
}

} // namespace

void Files::addSearchPath(std::string folder) {
    folders_.insert(folders_.begin(), std::move(folder));
    // The new folder outranks the others, so a remembered path may no longer be the first match.
    found_.clear();
}

std::string Files::find(const std::string& name) const {
    if (name.starts_with('/')) {
        return isFile(name) ? name : std::string();
    }
    if (const auto known = found_.find(name); known != found_.end()) {
        return known->second;
    }
    for (std::string path : folders_) {
        if (isFile(path.append("/").append(name))) {
            // Only hits are remembered: a name that was missed is searched for again, and is found
            // once its file exists.
            return found_[name] = path;
        }
    }
    return {};
}

std::optional<Bytes> Files::readBytes(const std::string& name) const {
    return readWhole<Bytes>(find(name));
}

std::optional<std::string> Files::readText(const std::string& name) const {
    return readWhole<std::string>(find(name));
}

std::string siblingPath(std::string_view file, std::string_view relative) {
    return (std::filesystem::path(file).parent_path() / relative).lexically_normal().string();
}

} // namespace engine
