#pragma once

#include <map>
#include <string>
#include <string_view>

namespace engine {

/// The values that survive a restart: `settings().setInt("starNum", 3)`.
///
/// Every change replaces the file atomically, so a process killed at any moment leaves the old values or
/// the new. A damaged file is set aside, never overwritten. A write that fails is logged and the values
/// live on in memory.
class Settings {
public:
    /// Keeps its file in `folder`, which is made when needed; with an empty one, only in memory.
    explicit Settings(const std::string& folder = {});

    int getInt(std::string_view key, int fallback) const;
    bool getBool(std::string_view key, bool fallback) const;
    void setInt(std::string_view key, int value);
    void setBool(std::string_view key, bool value);

private:
    void load();
    bool parse(const std::string& text);
    void setAside();
    void save();

    std::string path_;
    std::map<std::string, int, std::less<>> values_;
    bool lastSaveFailed_ = false;
};

} // namespace engine
