#pragma once
// Runs the real program as a player or a tool would start it and collects its
// exit status, standard output (by line) and standard error.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace program_run {

// A scratch folder for the running test: temp/<prefix><test name>-<process id>. The process id keeps
// apart another checkout's run of the same test on a shared machine, which would otherwise remove or
// write into this one's files.
inline std::filesystem::path TestFolder(const std::string& prefix) {
    return std::filesystem::temp_directory_path() /
           (prefix + ::testing::UnitTest::GetInstance()->current_test_info()->name() + "-" +
            std::to_string(getpid()));
}

struct RunResult {
    int code = -1; // the exit status; -1 when the program did not exit by itself
    std::vector<std::string> lines;
    std::string err;
};

// `flags` are appended to the command line as written (quote paths with spaces yourself); the program runs
// in the folder `scratch`, where its standard error is kept (stderr.txt).
inline RunResult Run(const std::string& flags, const std::filesystem::path& scratch) {
    const std::filesystem::path errFile = scratch / "stderr.txt";
    const std::string command =
        "cd '" + scratch.string() + "' && '" + SEATWISE_APP + "' " + flags + " 2>'" + errFile.string() + "'";
    RunResult run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    std::string out;
    char buffer[4096];
    for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        out.append(buffer, n);
    const int status = pclose(pipe);
    run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);)
        run.lines.push_back(line);
    std::ifstream err(errFile);
    std::stringstream text;
    text << err.rdbuf();
    run.err = text.str();
    return run;
}

} // namespace program_run
