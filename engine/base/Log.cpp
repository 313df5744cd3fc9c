/*
 * Formats printf-style text and passes it as one line to a sink or standard error, and keeps a set
 * of distinct misses. One mutex guards both the sink and the set. reportMissing() notes the miss
 * and lets go of the lock before it logs, because logLine() takes the same lock, which is not
 * recursive.
 */
#include "engine/base/Log.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <set>

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    LogSink sink;
    std::set<std::string> missing;
};

LogState& state() {
    static LogState instance;
    return instance;
}

std::string formatArguments(const char* format, va_list arguments) {
    // Measuring uses up a va_list, so it works on a copy and leaves the original for the second
    // pass.
    va_list measured;
    va_copy(measured, arguments);
    const int length = std::vsnprintf(nullptr, 0, format, measured);
    va_end(measured);

    // A negative length, which reports a formatting error, becomes an empty text.
    std::string text(static_cast<std::size_t>(std::max(length, 0)), '\0');
    std::vsnprintf(text.data(), text.size() + 1, format, arguments);
    return text;
}

bool isFirstMiss(const std::string& thing) {
    const std::lock_guard lock(state().mutex);
    return state().missing.insert(thing).second;
}

} // namespace

void logLine(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    std::string line = formatArguments(format, arguments);
    va_end(arguments);
    std::replace(line.begin(), line.end(), '\n', ' ');

    // Held while the sink runs, so that lines from several threads do not mix; a sink must
    // therefore not call logLine() or setLogSink() itself.
    const std::lock_guard lock(state().mutex);
    if (state().sink) {
        state().sink(line);
    } else {
        std::fprintf(stderr, "%s\n", line.c_str());
    }
}

void setLogSink(LogSink sink) {
    const std::lock_guard lock(state().mutex);
    state().sink = std::move(sink);
}

std::string formatText(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    std::string text = formatArguments(format, arguments);
    va_end(arguments);
    return text;
}

void reportMissing(std::string_view kind, std::string_view name) {
    const std::string thing = std::string(kind).append(" ").append(name);
    if (isFirstMiss(thing)) {
        logLine("Missing %s", thing.c_str());
    }
}

std::vector<std::string> missingThings() {
    const std::lock_guard lock(state().mutex);
    return {state().missing.begin(), state().missing.end()};
}

void forgetMissingThings() {
    const std::lock_guard lock(state().mutex);
    state().missing.clear();
}

} // namespace engine
