#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace support {

/// A new, empty folder that goes away with everything in it.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    const std::string& getPath() const { return path_; }

    /// The full path of a file in here, whose folders are made.
    std::string pathOf(const std::string& name) const;

    /// These answer the file's full path.
    std::string write(const std::string& name, std::string_view text) const;
    std::string write(const std::string& name, std::span<const std::uint8_t> bytes) const;

private:
    std::string path_;
};

} // namespace support
