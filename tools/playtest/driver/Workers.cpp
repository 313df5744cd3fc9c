/*
 * Runs numbered pieces of work in forked processes and prints their lines in order. start() forks,
 * the child does its work and sends its line through a pipe in workAndExit(), and collect() turns
 * the pipe's content and the exit status into a Report. The pipe is read only after the child has
 * ended, so a line larger than the pipe's buffer would block the child in write() for good.
 */
#include "tools/playtest/driver/Workers.h"

#include "engine/base/Log.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>

// Null unless the program runs under LeakSanitizer.
extern "C" [[gnu::weak]] void __lsan_do_leak_check(); // NOLINT: the sanitizer's name for it

namespace playtest {
namespace {

struct Worker {
    pid_t process = 0;
    int index = 0;
    int pipe = -1;
};

[[noreturn]] void workAndExit(const Workers& workers, int index, int pipe) {
    const auto seconds = static_cast<rlim_t>(workers.secondsEach);
    // With 120 seconds, SIGXCPU comes at 120, which collect() takes as a hang, and the hard limit
    // kills at 121 should the child survive that.
    const rlimit limit{seconds, seconds + 1};
    setrlimit(RLIMIT_CPU, &limit);
    const Report report = workers.work(index);
    // _exit() skips the usual check. A leak ends the worker here, without a report.
    if (__lsan_do_leak_check != nullptr) {
        __lsan_do_leak_check();
    }
    const bool isSent = write(pipe, report.line.data(), report.line.size()) == std::ssize(report.line);
    // Not exit(): the buffers and the files that this copy has inherited are the parent's to close.
    _exit(isSent && report.passed ? EXIT_SUCCESS : EXIT_FAILURE);
}

std::optional<Worker> start(const Workers& workers, int index) {
    std::array<int, 2> ends{};
    if (pipe(ends.data()) != 0) {
        return std::nullopt;
    }
    const pid_t process = fork();
    if (process == 0) {
        workAndExit(workers, index, ends[1]);
    }
    // The parent must give up its writing end, or read() in drain() would never meet the end of
    // the file.
    close(ends[1]);
    if (process < 0) {
        close(ends[0]);
        return std::nullopt;
    }
    return Worker{process, index, ends[0]};
}

std::string drain(int pipe) {
    std::string text;
    std::array<char, 1024> buffer{};
    for (ssize_t size = 0; (size = read(pipe, buffer.data(), buffer.size())) > 0;) {
        text.append(buffer.data(), size);
    }
    close(pipe);
    return text;
}

Report collect(const Workers& workers, const Worker& worker, int status) {
    std::string line = drain(worker.pipe);
    if (WIFSIGNALED(status)) {
        return workers.explainLoss(worker.index, WTERMSIG(status) == SIGXCPU, strsignal(WTERMSIG(status)));
    }
    // A worker that exits without a line, as after a leak, has made no report. Work that returns
    // an empty line is therefore treated as lost too.
    if (line.empty()) {
        return workers.explainLoss(worker.index, false, "exit status " + std::to_string(WEXITSTATUS(status)));
    }
    return {std::move(line), WEXITSTATUS(status) == EXIT_SUCCESS};
}

} // namespace

bool Workers::run(int count, std::ostream& out) const {
    std::map<pid_t, Worker> running;
    std::map<int, Report> unprinted;
    bool allPassed = true;
    for (int started = 0, printed = 0; printed < count;) {
        while (started < count && std::ssize(running) < jobs) {
            const auto worker = start(*this, started);
            if (!worker) {
                // A failed start is no error while others run: it is tried again after one of them
                // has ended.
                break;
            }
            running[worker->process] = *worker;
            ++started;
        }
        if (running.empty()) {
            engine::logLine("Cannot start a worker: %s", std::strerror(errno));
            return false;
        }
        int status = 0;
        // wait() gives whichever child ends first. A process that is not in the map is ignored.
        if (const auto ended = running.extract(wait(&status))) {
            unprinted[ended.mapped().index] = collect(*this, ended.mapped(), status);
        }
        // If number 2 ends before 0 and 1, its report stays here until both are printed.
        while (const auto next = unprinted.extract(printed)) {
            out << next.mapped().line << std::endl;
            allPassed &= next.mapped().passed;
            ++printed;
        }
    }
    return allPassed;
}

} // namespace playtest
