#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Writes one line, to standard error unless a sink is set. Any thread may call it.
[[gnu::format(printf, 1, 2)]] void logLine(const char* format, ...);

/// Sends the lines elsewhere; an empty sink restores standard error.
using LogSink = std::function<void(std::string_view line)>;
void setLogSink(LogSink sink);

/// printf into a string of whatever length it takes.
[[gnu::format(printf, 1, 2)]] std::string formatText(const char* format, ...);

/// Notes that something asked for does not exist: `reportMissing("image", path)`.
/// Each miss is counted and logged once, so a test can demand that there are none.
void reportMissing(std::string_view kind, std::string_view name);

/// Every distinct miss so far, as "kind name".
std::vector<std::string> missingThings();
void forgetMissingThings();

} // namespace engine
