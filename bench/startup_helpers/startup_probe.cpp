// Runs one command as a child process and reports, measured from outside, what
// it cost: the wall time from just before the spawn to the reaping, the child's
// peak resident memory (wait4), and, when asked, the moment a given text first
// appears in what the child writes to stdout or stderr, and the CPU time it
// spent over a window of wall time after that moment.
//
// It is a small process of its own on purpose: Linux records the memory a child
// had before exec into its peak, so a child spawned straight from a large
// benchmark program would be charged for the benchmark's pages.
//
//   startup_probe [--marker TEXT [--stop-at-marker | --sample SETTLE SECONDS]] [--timeout SECONDS]
//                 -- PROGRAM [ARG ...]
//
// prints one line:
//   wall_ms=18.20 marker_ms=-1 maxrss_kb=9876 status=0 cpu_ms=15.1 window_cpu_ms=-1 window_ms=-1
// (marker_ms is -1 when no marker was asked for or it never came; status is the
// exit code, or 128 + signal; with --stop-at-marker the child gets SIGTERM once
// the marker is seen, and wall_ms still runs to its end; cpu_ms is the child's
// user + system time; with --sample the child's CPU time is read SETTLE seconds
// after the marker and again SECONDS later (window_cpu_ms over window_ms of wall
// time), then the child gets SIGTERM).
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

struct Options {
    std::string marker;
    bool stopAtMarker = false;
    double settleSeconds = -1;
    double sampleSeconds = -1;
    double timeoutSeconds = 120;
    std::vector<char*> command; // null-terminated
};

int Usage(const char* self) {
    std::fprintf(stderr,
                 "usage: %s [--marker TEXT [--stop-at-marker]] [--timeout SECONDS] -- PROGRAM [ARG ...]\n",
                 self);
    return 2;
}

bool Parse(int argc, char** argv, Options& options) {
    int i = 1;
    for (; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
        if (!std::strcmp(argv[i], "--marker") && i + 1 < argc)
            options.marker = argv[++i];
        else if (!std::strcmp(argv[i], "--stop-at-marker"))
            options.stopAtMarker = true;
        else if (!std::strcmp(argv[i], "--sample") && i + 2 < argc) {
            options.settleSeconds = std::atof(argv[++i]);
            options.sampleSeconds = std::atof(argv[++i]);
        } else if (!std::strcmp(argv[i], "--timeout") && i + 1 < argc)
            options.timeoutSeconds = std::atof(argv[++i]);
        else
            return false;
    }
    if (i + 1 >= argc || !(options.timeoutSeconds > 0)) return false;
    const bool sampling = options.sampleSeconds >= 0;
    if ((options.stopAtMarker || sampling) && options.marker.empty()) return false;
    if (sampling && (options.stopAtMarker || options.settleSeconds < 0 || !(options.sampleSeconds > 0)))
        return false;
    for (++i; i < argc; ++i)
        options.command.push_back(argv[i]);
    options.command.push_back(nullptr);
    return true;
}

double Milliseconds(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// User + system time of a running process in milliseconds (from /proc), or -1.
double CpuMilliseconds(pid_t pid) {
    const std::string file = "/proc/" + std::to_string(pid) + "/stat";
    std::FILE* f = std::fopen(file.c_str(), "r");
    if (!f) return -1;
    char line[4096];
    const bool read = std::fgets(line, sizeof line, f) != nullptr;
    std::fclose(f);
    if (!read) return -1;
    // Fields after the command name (in parentheses, which may hold spaces): state is field 3,
    // utime and stime are fields 14 and 15.
    const char* p = std::strrchr(line, ')');
    if (!p) return -1;
    unsigned long utime = 0, stime = 0;
    if (std::sscanf(p + 2, "%*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %lu %lu", &utime, &stime) != 2)
        return -1;
    return static_cast<double>(utime + stime) * 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    if (!Parse(argc, argv, options)) return Usage(argv[0]);

    int out[2];
    if (pipe2(out, O_CLOEXEC) != 0) {
        std::perror("startup_probe: pipe");
        return 1;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_adddup2(&actions, out[1], 2);

    pid_t pid = 0;
    const Clock::time_point start = Clock::now();
    const int spawned =
        posix_spawnp(&pid, options.command[0], &actions, nullptr, options.command.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
        std::fprintf(stderr, "startup_probe: cannot start %s: %s\n", options.command[0],
                     std::strerror(spawned));
        return 1;
    }

    // Drain the child's output (so it never blocks on a full pipe) and watch for the marker; the
    // text kept between reads is one marker long, so a marker split across two reads is found.
    double markerMs = -1;
    bool killed = false;
    std::string window;
    char buffer[8192];
    double sampleFromMs = -1, sampleCpuFrom = -1, windowCpuMs = -1, windowMs = -1;
    for (;;) {
        const double elapsed = Milliseconds(start, Clock::now());
        if (markerMs >= 0 && options.sampleSeconds > 0 && windowMs < 0) {
            if (sampleFromMs < 0 && elapsed >= markerMs + options.settleSeconds * 1000) {
                sampleFromMs = elapsed;
                sampleCpuFrom = CpuMilliseconds(pid);
            } else if (sampleFromMs >= 0 && elapsed >= sampleFromMs + options.sampleSeconds * 1000) {
                windowCpuMs = CpuMilliseconds(pid) - sampleCpuFrom;
                windowMs = elapsed - sampleFromMs;
                kill(pid, SIGTERM);
            }
        }
        if (elapsed > options.timeoutSeconds * 1000 && !killed) {
            std::fprintf(stderr, "startup_probe: %s ran past %.0f s; killed\n", options.command[0],
                         options.timeoutSeconds);
            kill(pid, SIGKILL);
            killed = true;
        }
        pollfd p{out[0], POLLIN, 0};
        if (poll(&p, 1, 20) < 0) continue;
        if (!(p.revents & (POLLIN | POLLHUP | POLLERR))) continue;
        const ssize_t got = read(out[0], buffer, sizeof buffer);
        if (got < 0) continue;
        if (got == 0) break; // the child (and anything it left) closed its output
        if (markerMs >= 0 || options.marker.empty()) continue;
        window.append(buffer, static_cast<std::size_t>(got));
        if (window.find(options.marker) != std::string::npos) {
            markerMs = Milliseconds(start, Clock::now());
            if (options.stopAtMarker) kill(pid, SIGTERM);
        } else if (window.size() > options.marker.size()) {
            window.erase(0, window.size() - options.marker.size());
        }
    }
    close(out[0]);

    int status = 0;
    rusage usage{};
    while (wait4(pid, &status, 0, &usage) < 0) {
        if (errno != EINTR) {
            std::perror("startup_probe: wait4");
            return 1;
        }
    }
    const double wallMs = Milliseconds(start, Clock::now());
    const int code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    const double cpuMs = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000.0 +
                         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000.0;
    std::printf(
        "wall_ms=%.3f marker_ms=%.3f maxrss_kb=%ld status=%d cpu_ms=%.3f window_cpu_ms=%.3f window_ms=%.3f\n",
        wallMs, markerMs, usage.ru_maxrss, code, cpuMs, windowCpuMs, windowMs);
    return 0;
}
