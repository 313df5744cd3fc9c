/*
 * Turns level and event reports into form bodies and posts them. Each public report passes its own
 * fields to sendRecord(), which puts the app and user ids before them and the version after. Those
 * three values come from the host and are cached once it has given them.
 */
#include "game/host/DcUtil.h"

#include "engine/Services.h"
#include "engine/base/Log.h"
#include "engine/services/HttpClient.h"
#include "game/host/HostBridge.h"

#include <string_view>

namespace varn {
namespace {

const std::string& cachedConfig(std::string& cache, HostBridge::Config key) {
    // An empty answer leaves the cache empty, so the next call asks again. The fallback "{}" is
    // not empty and therefore stays for the rest of the run.
    if (cache.empty()) {
        cache = HostBridge::getConfig(key).value_or("{}");
    }
    return cache;
}

// Only what would alter the request's fields: the endpoint expects everything else as it stands.
std::string escaped(std::string_view value) {
    constexpr std::string_view kSeparators = "&=+%\x7F";
    std::string result;
    for (const char character : value) {
        const auto byte = static_cast<unsigned char>(character);
        // The unsigned byte keeps UTF-8 bytes from 0x80 up from counting as negative and being
        // escaped. "a&b" becomes "a%26b".
        if (byte < ' ' || kSeparators.find(character) != std::string_view::npos) {
            result += engine::formatText("%%%02X", byte);
        } else {
            result += character;
        }
    }
    return result;
}

} // namespace

const std::string& DcUtil::getAppid() {
    return cachedConfig(appid_, HostBridge::Config::AppId);
}

const std::string& DcUtil::getUid() {
    return cachedConfig(uid_, HostBridge::Config::UserId);
}

const std::string& DcUtil::getVersion() {
    return cachedConfig(version_, HostBridge::Config::Version);
}

void DcUtil::onEvent(const std::string& name) {
    sendRecord("OnEventVer", "&event1=&event2=&event3=" + escaped(name));
}

void DcUtil::startLevel(int level) {
    sendLevel("StartLevelVer", level);
}

void DcUtil::finishLevel(int level) {
    sendLevel("LevelSuccessVer", level);
}

void DcUtil::failLevel(int level) {
    sendLevel("LevelFailedVer", level);
}

void DcUtil::sendLevel(const std::string& path, int level) {
    sendRecord(path, "&level_id=" + std::to_string(level) + "&level_name=");
}

void DcUtil::sendRecord(const std::string& path, const std::string& fields) {
    // Checked first, so the host is not asked for ids that would go nowhere.
    if (dotUrl.empty()) {
        return;
    }
    std::string body = "&appid=" + escaped(getAppid());
    body += "&uid=" + escaped(getUid());
    // The fields must arrive escaped and with a leading "&". Level 12 contributes
    // "&level_id=12&level_name=".
    body += fields + "&version=" + escaped(getVersion());
    send(dotUrl + path, body);
}

void DcUtil::send(const std::string& url, const std::string& body) {
    engine::http().send({.method = engine::HttpMethod::Post, .url = url, .body = body});
}

} // namespace varn
