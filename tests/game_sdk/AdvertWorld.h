/*
 * Builds a running game around the rewarded-advert facade, so a test can make a request and check
 * everything that comes out of it. The AdvertWorld constructor first sets process-wide state (log
 * observer, settings, network options, data folder) and then creates the SDKManager that runs on
 * it; the destructor takes this down again, so two worlds must not overlap. Results gathers the
 * answers to a request and EventCount the raises of an event. Both hand out lambdas that hold
 * their own address, so they have to stay in place for as long as those can be called.
 */
#pragma once
// The advert facade in a headless app: the built assets, the real tables and
// a save store in a temporary folder, the interface root, the facade with its
// handler over the local advert network (options chosen per test), and the
// analytics lines read back from the data folder.
#include "engine/core/GameObject.h"
#include "engine/core/TestApp.h"
#include "engine/platform/Log.h"
#include "engine/resources/Resources.h"
#include "engine/save/SaveStore.h"
#include "engine/ui/Canvas.h"
#include "game/config/Const.h"
#include "game/config/Settings.h"
#include "game/model/DataContral.h"
#include "game/model/WorldModel.h"
#include "game/sdk/LocalAdNetwork.h"
#include "game/sdk/MediationADHandler.h"
#include "game/sdk/SDKManager.h"
#include "game/startup/EvtDispatcher.h"
#include "game/startup/Game.h"
#include "game/ui/UIRoot.h"
#include "game/util/GameRandom.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace seatwise::testing {

// Adverts that load at once and run `length` real seconds.
inline LocalAdNetwork::Options Instant(double length = 1.0, double fill = 1.0) {
    // A fill of 1.0 loads an advert on each try and 0.0 on none. With 0.0 the retry delay makes
    // the network fail about twice a second, which the tests use for their timing.
    LocalAdNetwork::Options o;
    o.FillRate = fill;
    o.LoadDelay = 0.0;
    o.RetryDelay = 0.5;
    o.Length = length;
    return o;
}

// Parameters sit in a sorted map, so the order of keys in the written JSON does not affect a
// comparison.
struct AnalyticsLine {
    std::string event;
    std::map<std::string, std::string> parameters;
    bool operator==(const AnalyticsLine&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// AnalyticsLine; failures then print the event and its parameters.
inline void PrintTo(const AnalyticsLine& line, std::ostream* os) {
    *os << line.event << nlohmann::json(line.parameters).dump();
}

class AdvertWorld {
public:
    // `appId` empty: the network refuses to start.
    explicit AdvertWorld(LocalAdNetwork::Options options, std::string appId = "dev-app-000001") {
        engine::Log::SetStderrLevel(engine::LogLevel::Error);
        engine::Log::SetObserver([this](engine::LogLevel level, std::string_view line) {
            if (level >= engine::LogLevel::Warning) problems.emplace_back(line);
        });
        engine::Resources::SetRoot(SEATWISE_TEST_ASSETS);
        Game::RegisterComponents();
        dir_ = std::filesystem::temp_directory_path() /
               ("seatwise-sdk-" + std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        // The folder is named after this object's address, which a later world may get again.
        // Clearing it first keeps an earlier save and earlier analytics lines out of this run.
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        std::string error;
        store_ = engine::SaveStore::Open(dir_ / "save.db", error);
        EXPECT_TRUE(store_) << error;
        // The hub gets only a pointer to the store, and needs it before LoadData runs below.
        hub_->Store = store_.get();
        hub_->Clock = &app.GetFixedClock();
        GameRandom::Seed(3);
        EXPECT_TRUE(DataContral::LoadData(nullptr, &error)) << error;
        DataContral::Options().IsDebug =
            false; // the shipped flag is on; the waiting panel shows only without it

        Const::UseSettings(Settings::FromJson({{"ads",
                                                {{"AppId", appId},
                                                 {"AppKey", "dev-key-0000000000000000000000001"},
                                                 {"RewardedVideoID", "dev-rv-0000001"}}}},
                                              nullptr));
        MediationADHandler::UseLocalOptions(options);
        SDKManager::SetDataDir(dir_);
        engine::Canvas::SetScreenSizeForAll({1080, 2340});
        UIRoot::CreateObject();
        sdk = engine::GameObject::Create("SDKManager")->AddComponent<SDKManager>();
        sdk->Init();
        // With no load delay two frames are enough for an advert to load, so tests with full fill
        // may expect one to be ready as soon as the world exists.
        app.RunFrames(2);
    }

    ~AdvertWorld() {
        // Scene objects go first, while the hub, the store and the settings they may use are still
        // there.
        app.Scenes().DestroyAll();
        engine::Log::SetObserver(nullptr);
        MediationADHandler::UseLocalOptions({});
        SDKManager::SetDataDir({});
        Const::UseSettings(Settings());
        hub_.reset(); // the run ends with the world
        store_.reset();
        // The overload with an error code does not throw when the folder cannot be removed; an
        // exception leaving a destructor would end the whole test program.
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    LocalAdNetwork& Network() {
        auto* handler = dynamic_cast<MediationADHandler*>(sdk->ADInst());
        auto* network = handler ? dynamic_cast<LocalAdNetwork*>(handler->Network()) : nullptr;
        EXPECT_NE(network, nullptr);
        return *network;
    }
    WorldModel& World() { return *DataContral::CurrentWorld(); }
    double TimeScale() { return app.GetTime().TimeScale(); }
    bool PanelOpen(const char* name) {
        for (const std::string& open : UIRoot::Inst()->OpenPanelNames())
            if (open == name) return true;
        return false;
    }

    // Reads the whole file on each call, so the list holds every line since the world began. If
    // nothing has been written the stream fails to open and the list is empty.
    std::vector<AnalyticsLine> Analytics() const {
        std::vector<AnalyticsLine> lines;
        std::ifstream in(dir_ / SDKManager::kAnalyticsFile);
        for (std::string text; std::getline(in, text);) {
            const auto json = nlohmann::json::parse(text);
            lines.push_back({json.at("event").get<std::string>(),
                             json.at("parameters").get<std::map<std::string, std::string>>()});
        }
        return lines;
    }

    engine::TestApp app;
    SDKManager* sdk = nullptr;
    std::vector<std::string> problems;

private:
    std::filesystem::path dir_;
    std::unique_ptr<engine::SaveStore> store_;
    std::unique_ptr<DataHub> hub_ = std::make_unique<DataHub>();
};

// Counts the results one request receives.
struct Results {
    // Empty means no answer yet, and more than one entry means the request was answered more than
    // once.
    std::vector<bool> got;
    std::function<void(bool)> Callback() {
        return [this](bool r) { got.push_back(r); };
    }
};

// Counts raises of one event.
struct EventCount {
    explicit EventCount(Events id)
        : id_(id), listener_(EvtListener::Callable(this, [this](const EvtArgs&) { ++count; })) {
        EvtDispatcher::AddListener(id_, listener_);
    }
    // Removal needs the same listener that was added, hence the member. Tests declare the counter
    // after the world, so it is destroyed, and unregistered, before the world is.
    ~EventCount() { EvtDispatcher::RemoveListener(id_, listener_); }
    int count = 0;

private:
    Events id_;
    EvtListener listener_;
};

} // namespace seatwise::testing
