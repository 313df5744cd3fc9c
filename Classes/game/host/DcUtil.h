#pragma once

#include <string>

namespace varn {

/// Posts level and event records to the game's own analytics endpoint: `DcUtil::startLevel(12)`.
/// The game never waits for a reply, and a request that fails is lost.
class DcUtil {
public:
    /// The endpoint's address, ending in "api/Dot/". While it is empty nothing is sent.
    static inline std::string dotUrl;

    static void onEvent(const std::string& name);
    static void startLevel(int level);
    static void finishLevel(int level);
    static void failLevel(int level);

    static void send(const std::string& url, const std::string& body);

    /// Asked of the host until it gives a value; "{}" when it cannot be asked.
    static const std::string& getAppid();
    static const std::string& getUid();
    static const std::string& getVersion();

private:
    static void sendRecord(const std::string& path, const std::string& fields);
    static void sendLevel(const std::string& path, int level);

    static inline std::string appid_;
    static inline std::string uid_;
    static inline std::string version_;
};

} // namespace varn
