/*
 * Keeps named integers in memory and mirrors them to a JSON file, with booleans held as 0 and 1.
 * The constructor loads the file, and a setter that changes something rewrites it whole through a
 * draft and a rename. A damaged file is moved aside first, and what could be read from it is saved
 * afresh. While path_ is empty, the values live in memory only.
 */
#include "engine/base/Settings.h"

#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"

#include <fcntl.h>
#include <rapidjson/document.h>
#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <utility>

namespace engine {
namespace {

bool writeAll(int file, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = ::write(file, text.data(), text.size());
        if (written < 0 && errno != EINTR) {
            return false;
        }
        // A write may take fewer bytes than offered; the rest goes round again, and an interrupted
        // call removes nothing.
        text.remove_prefix(written < 0 ? 0 : static_cast<std::size_t>(written));
    }
    return true;
}

/// The text reaches the disk under another name before it takes the file's place.
bool replaceFile(const std::string& path, std::string_view text) {
    // rename() can replace a file in one step only within a file system, so the draft lies beside
    // its target.
    const std::string draft = path + ".new";
    const int file = ::open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (file < 0) {
        return false;
    }
    const bool written = writeAll(file, text) && ::fdatasync(file) == 0;
    // close() comes first so that the descriptor is released even after a failed write; the rename
    // needs every earlier step to have succeeded.
    return ::close(file) == 0 && written && std::rename(draft.c_str(), path.c_str()) == 0;
}

bool pathExists(const std::string& path) {
    std::error_code error;
    return std::filesystem::exists(path, error);
}

} // namespace

Settings::Settings(const std::string& folder) {
    if (!folder.empty()) {
        std::error_code error;
        path_ = std::filesystem::absolute(folder, error) / "settings.json";
        load();
    }
}

int Settings::getInt(std::string_view key, int fallback) const {
    const auto found = values_.find(key);
    return found != values_.end() ? found->second : fallback;
}

bool Settings::getBool(std::string_view key, bool fallback) const {
    return getInt(key, fallback ? 1 : 0) != 0;
}

void Settings::setInt(std::string_view key, int value) {
    const auto [entry, isNew] = values_.emplace(key, value);
    // emplace() leaves an existing entry as it was, so the old value can be compared here. After a
    // failed save, even an unchanged value tries again.
    if (isNew || entry->second != value || lastSaveFailed_) {
        entry->second = value;
        save();
    }
}

void Settings::setBool(std::string_view key, bool value) {
    setInt(key, value ? 1 : 0);
}

void Settings::load() {
    // No file yet is an ordinary start, not damage.
    if (!pathExists(path_)) {
        return;
    }
    // A Files without search folders will do, since path_ is absolute.
    const auto text = Files().readText(path_);
    if (!text || !parse(*text)) {
        setAside();
    }
}

bool Settings::parse(const std::string& text) {
    rapidjson::Document document;
    if (!parseJson(text, document) || !document.IsObject()) {
        return false;
    }
    bool sound = true;
    for (const auto& member : std::as_const(document).GetObject()) {
        if (member.value.IsInt()) {
            values_[member.name.GetString()] = member.value.GetInt();
        } else if (member.value.IsBool()) {
            values_[member.name.GetString()] = member.value.GetBool() ? 1 : 0;
        } else {
            // The other members are still taken: {"a": 3, "b": 1.5} stores a and returns false, so
            // load() sets the file aside before a save drops b.
            sound = false;
        }
    }
    return sound;
}

void Settings::setAside() {
    std::string aside = path_ + ".damaged";
    for (int number = 2; pathExists(aside); ++number) {
        aside = path_ + ".damaged" + std::to_string(number);
    }
    if (std::rename(path_.c_str(), aside.c_str()) != 0) {
        logLine("The settings in %s are damaged and cannot be set aside; nothing will be stored",
                path_.c_str());
        // With no path, save() returns at once, so the damaged file that could not be moved is not
        // overwritten.
        path_.clear();
        return;
    }
    logLine("The settings were damaged; the file is kept as %s", aside.c_str());
    // Whatever could still be read must survive the next restart too.
    save();
}

void Settings::save() {
    if (path_.empty()) {
        return;
    }
    rapidjson::StringBuffer text;
    rapidjson::PrettyWriter writer(text);
    writer.StartObject();
    for (const auto& [key, value] : values_) {
        writer.Key(key.c_str());
        writer.Int(value);
    }
    writer.EndObject();
    text.Put('\n');

    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(path_).parent_path(), error);
    const bool failed = !replaceFile(path_, text.GetString());
    // Only the first failure in a row is logged; a save that succeeds arms the message again.
    if (failed && !lastSaveFailed_) {
        logLine("Cannot store the settings in %s: %s", path_.c_str(), std::strerror(errno));
    }
    lastSaveFailed_ = failed;
}

} // namespace engine
