/*
 * Hooks the engine's log observer for the lifetime of the object and keeps the lines behind a
 * mutex, so they may arrive from another thread while a test reads.
 */
#pragma once
// Collects the warning and error lines logged while it lives.
#include "engine/platform/Log.h"

#include <mutex>
#include <string>
#include <vector>

class LogCapture {
public:
    LogCapture() {
        engine::Log::SetObserver([this](engine::LogLevel level, std::string_view line) {
            if (level < engine::LogLevel::Warning) return;
            std::lock_guard lock(mutex_);
            lines_.emplace_back(line);
        });
    }
    ~LogCapture() { engine::Log::SetObserver(nullptr); }
    // The observer points at this very object, and a copy's destructor would unhook it.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Returns a copy, since a reference would be read outside the lock.
    std::vector<std::string> Lines() {
        std::lock_guard lock(mutex_);
        return lines_;
    }
    void Clear() {
        std::lock_guard lock(mutex_);
        lines_.clear();
    }

private:
    std::mutex mutex_;
    std::vector<std::string> lines_;
};
