/*
 * Both classes set up in the constructor and undo it in the destructor, so a test declares them as
 * locals: one sends engine log lines into a vector, the other owns a folder that WriteFile can
 * fill.
 */
#pragma once
// Shared helpers of the resource tests: a log recorder and a scratch folder.
#include "engine/platform/Log.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace testsupport {

// Records every log line while alive.
class LogCapture {
public:
    LogCapture() {
        engine::Log::SetStderrLevel(engine::LogLevel::Error);
        // The lambda holds its own shared_ptr, so the vector lives as long as the observer does,
        // even past this object.
        engine::Log::SetObserver(
            [lines = lines_](engine::LogLevel, std::string_view line) { lines->emplace_back(line); });
    }
    ~LogCapture() {
        engine::Log::SetObserver(nullptr);
        engine::Log::SetStderrLevel(engine::LogLevel::Debug);
    }
    const std::vector<std::string>& Lines() const { return *lines_; }
    // With b left empty, find returns 0 for each line and only a filters; with both given, a line
    // must contain both, in either order.
    std::size_t CountContaining(const std::string& a, const std::string& b = {}) const {
        return std::count_if(lines_->begin(), lines_->end(), [&](const std::string& l) {
            return l.find(a) != std::string::npos && l.find(b) != std::string::npos;
        });
    }
    std::string All() const {
        std::string out;
        for (const auto& l : *lines_)
            out += l + "\n";
        return out;
    }

private:
    std::shared_ptr<std::vector<std::string>> lines_ = std::make_shared<std::vector<std::string>>();
};

// A fresh folder under the system temp dir, removed at the end of the test.
class ScratchDir {
public:
    ScratchDir() {
        std::random_device rd;
        path_ = std::filesystem::temp_directory_path() /
                ("seatwise-res-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(path_);
    }
    ~ScratchDir() {
        std::error_code ec;
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

inline void WriteFile(const std::filesystem::path& file, const std::string& text) {
    // An ofstream does not create missing folders, so the parent has to exist first.
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

} // namespace testsupport
