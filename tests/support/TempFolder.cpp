/*
 * Makes a uniquely named folder under the system's temporary one, fills it on request and deletes
 * it at the end.
 */
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace support {

TempFolder::TempFolder() : path_(std::filesystem::temp_directory_path() / "brimbalu-XXXXXX") {
    // mkdtemp() replaces the six X's in place, so path_ must end with them and holds the real name
    // only afterwards.
    EXPECT_NE(mkdtemp(path_.data()), nullptr) << "cannot make " << path_;
}

TempFolder::~TempFolder() {
    // With an error code remove_all() reports failures there instead of throwing out of the
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::string TempFolder::pathOf(const std::string& name) const {
    const std::filesystem::path path = std::filesystem::path(path_) / name;
    std::filesystem::create_directories(path.parent_path());
    return path;
}

std::string TempFolder::write(const std::string& name, std::string_view text) const {
    std::string path = pathOf(name);
    EXPECT_TRUE(std::ofstream(path, std::ios::binary) << text) << "cannot write " << path;
    return path;
}

std::string TempFolder::write(const std::string& name, std::span<const std::uint8_t> bytes) const {
    // The string carries its length, so zero bytes are written as well.
    return write(name, std::string(bytes.begin(), bytes.end()));
}

} // namespace support
