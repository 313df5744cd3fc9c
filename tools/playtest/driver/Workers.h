#pragma once

#include <functional>
#include <ostream>
#include <string>

namespace playtest {

/// What one piece of work has to say. The line must be short enough to wait in a pipe.
struct Report {
    std::string line;
    bool passed = true;
};

/// Does numbered pieces of work, each in a copy of this process, so that all start from the same state and a
/// crash costs only one of them.
struct Workers {
    /// Runs in the copy.
    std::function<Report(int index)> work;

    /// Runs in this process, for a copy that gave no report because it crashed, leaked or would not end.
    std::function<Report(int index, bool hung, const std::string& why)> explainLoss;

    int jobs = 1;

    /// Of processor time, so that a busy machine does not make a piece of work look hung.
    int secondsEach = 120;

    /// Prints the lines in the order of their numbers. True when all passed.
    bool run(int count, std::ostream& out) const;
};

} // namespace playtest
