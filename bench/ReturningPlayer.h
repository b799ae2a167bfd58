#pragma once
// A data folder on which the game starts as a returning player: consent given,
// first-run tutorial done, the day's sign-in taken (the home screen opens
// alone), optionally further along the road. Written with the
// game's own records, once per benchmark process.
#include "engine/core/App.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Log.h"
#include "engine/resources/Resources.h"
#include "engine/save/SaveStore.h"
#include "game/model/DataContral.h"
#include "game/model/DataHub.h"
#include "game/model/SignInModel.h"
#include "game/model/WorldModel.h"

#include <cstdlib>
#include <filesystem>
#include <string>

namespace bench {

constexpr const char* kNow = "2026-03-01T09:30:00";

class ReturningPlayer {
public:
    static const ReturningPlayer& Get() {
        static const ReturningPlayer player(0);
        return player;
    }
    // The same player with level 50 as the current level of the road.
    static const ReturningPlayer& AtLevel50() {
        static const ReturningPlayer player(50);
        return player;
    }
    ~ReturningPlayer() {
        std::error_code ec;
        if (!dir_.empty()) std::filesystem::remove_all(dir_, ec);
    }
    const std::filesystem::path& Dir() const { return dir_; }
    const std::string& Error() const { return error_; }

private:
    explicit ReturningPlayer(int level) : level_(level) {
        std::string pattern = (std::filesystem::temp_directory_path() / "seatwise-startup-XXXXXX").string();
        if (!mkdtemp(pattern.data())) {
            error_ = "mkdtemp failed";
            return;
        }
        dir_ = pattern;
        Write();
    }

    void Write() {
        using seatwise::DataContral;
        engine::Log::SetStderrLevel(engine::LogLevel::Error);
        engine::Resources::SetRoot(SEATWISE_BENCH_ASSETS);
        engine::Clock clock;
        clock.Fix(*engine::LocalDateTime::Parse(kNow));
        auto store = engine::SaveStore::Open(dir_ / "save.db", error_);
        if (!store) return;
        engine::App app;
        app.SetClock(&clock);
        seatwise::DataHub hub; // this writer's own run, gone with it
        hub.Store = store.get();
        hub.Clock = &clock;
        if (DataContral::LoadData(nullptr, &error_)) {
            DataContral::playerData()->IsAgreePrivacy = true;
            DataContral::playerData()->ShowNewTutorial = false;
            if (level_ > 0) DataContral::CurrentWorld()->SetLevel(level_);
            if (seatwise::SignInModel::Take() == 0) error_ = "the day's sign-in was not taken";
            if (!DataContral::SaveData()) error_ = "the records were not saved";
        }
    }

    int level_;
    std::filesystem::path dir_;
    std::string error_;
};

} // namespace bench
