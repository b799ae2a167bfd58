#pragma once
// Shared helpers of the engine core tests: a journal of hook calls, a probe
// behaviour whose hooks can be scripted, and a log capture.
#include "engine/core/Cloneable.h"
#include "engine/core/TestApp.h"
#include "engine/platform/Log.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace coretest {

using Lines = std::vector<std::string>;

struct Journal {
    std::vector<std::string> lines;
    void Add(std::string line) { lines.push_back(std::move(line)); }
    std::vector<std::string> Take() { return std::exchange(lines, {}); }
};

// Records "<tag>.<Hook>" for every hook; each hook can run a scripted action after recording.
class Probe : public engine::Cloneable<Probe> {
public:
    using Action = std::function<void(Probe&)>;
    Probe(std::shared_ptr<Journal> journal, std::string tag)
        : journal(std::move(journal)), tag(std::move(tag)) {}

    std::shared_ptr<Journal> journal;
    std::string tag;
    int value = 0;
    Action onAwake, onEnable, onStart, onUpdate, onLateUpdate, onDisable, onDestroy;

protected:
    void Awake() override { Record("Awake", onAwake); }
    void OnEnable() override { Record("OnEnable", onEnable); }
    void Start() override { Record("Start", onStart); }
    void Update() override { Record("Update", onUpdate); }
    void LateUpdate() override { Record("LateUpdate", onLateUpdate); }
    void OnDisable() override { Record("OnDisable", onDisable); }
    void OnDestroy() override { Record("OnDestroy", onDestroy); }
    void OnApplicationFocus(bool focused) override { journal->Add(tag + (focused ? ".Focus" : ".Blur")); }
    void OnApplicationQuit() override { journal->Add(tag + ".Quit"); }

private:
    void Record(const char* hook, const Action& action) {
        journal->Add(tag + "." + hook);
        // A copy, so a scripted action may clear or replace itself while it runs.
        if (Action run = action) run(*this);
    }
};

// Captures log lines of at least `level` while alive.
class LogCapture {
public:
    explicit LogCapture(engine::LogLevel level = engine::LogLevel::Warning) {
        engine::Log::SetObserver([this, level](engine::LogLevel l, std::string_view line) {
            if (l >= level) lines.emplace_back(line);
        });
    }
    ~LogCapture() { engine::Log::SetObserver(nullptr); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    bool Contains(std::string_view text) const {
        for (const auto& line : lines) {
            if (line.find(text) != std::string::npos) return true;
        }
        return false;
    }
    std::vector<std::string> lines;
};

// A test App with a journal, and a quick way to make an object carrying a probe.
struct CoreTest : ::testing::Test {
    engine::TestApp app;
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();

    Probe* Make(const std::string& name, engine::GameObject* parent = nullptr) {
        return engine::GameObject::Create(name, parent)->AddComponent<Probe>(journal, name);
    }
};

} // namespace coretest
