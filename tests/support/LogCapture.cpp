/*
 * Redirects the engine's log into a list for as long as the object lives. A mutex guards the list
 * while lines are added, copied or cleared.
 */
#include "tests/support/LogCapture.h"

#include "engine/base/Log.h"

#include <gtest/gtest.h>

#include <iostream>

namespace support {

LogCapture::LogCapture() {
    engine::forgetMissingThings();
    engine::setLogSink([this](std::string_view line) {
        const std::lock_guard lock(mutex_);
        lines_.emplace_back(line);
    });
}

LogCapture::~LogCapture() {
    // The sink captures `this`, so it must be replaced before the members are gone.
    engine::setLogSink({});
    if (::testing::Test::HasFailure()) {
        for (const std::string& line : lines_) {
            std::cerr << "log: " << line << '\n';
        }
    }
}

std::vector<std::string> LogCapture::getLines() const {
    // Answers a copy, which later lines do not change.
    const std::lock_guard lock(mutex_);
    return lines_;
}

void LogCapture::clear() {
    const std::lock_guard lock(mutex_);
    lines_.clear();
}

} // namespace support
