#pragma once
// A small world for the model tests: 12 main levels, two chapters, a name
// pool, seven daily rows, three skins and five weekly tasks (one per type),
// a save store in a temporary folder and a fixed local clock. Start() runs
// the data path of start-up over them; Restart(at) is the next start of the
// game at another moment, with the same store.
#include "GameConfigurations.pb.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Log.h"
#include "engine/save/SaveStore.h"
#include "game/model/DataContral.h"
#include "game/model/GameModel.h"
#include "game/model/PlayerModel.h"
#include "game/model/WorldModel.h"
#include "game/startup/EvtDispatcher.h"
#include "game/ui/RedPointTree.h"
#include "game/util/GameRandom.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace seatwise::testing {

inline engine::LocalDateTime At(const char* text) {
    return *engine::LocalDateTime::Parse(text);
}

inline std::shared_ptr<tables::GameConfigurations> SmallTables() {
    auto t = std::make_shared<tables::GameConfigurations>();
    for (int i = 1; i <= 12; ++i) {
        auto* level = t->add_m_leveldata();
        level->set_id(i);
        level->set_mapid(100 + i);
        auto* map = t->add_m_mapdata();
        map->set_mapid(100 + i);
        map->set_mapname("Map_" + std::to_string(i));
        map->set_isdifficult(i % 4 == 0);
        map->set_gametime(i % 4 == 0 ? 90.0f : 0.0f);
    }
    for (int id = 1; id <= 3; ++id) {
        auto* clue = t->add_m_infodata();
        clue->set_mapid(101);
        clue->set_id(id);
        clue->set_conditioninfo("*坐在*旁边");
    }
    const char* men[] = {"小明", "大壮", "阿强", "老王", "小刚"};
    for (const char* n : men) {
        auto* row = t->add_m_namedata();
        row->set_type(1);
        row->set_name(n);
    }
    for (const char* n : {"小红", "小芳"}) {
        auto* row = t->add_m_namedata();
        row->set_type(2);
        row->set_name(n);
    }
    auto* open = t->add_m_plotdata();
    open->set_plotid(1);
    open->set_plottatle("第一章");
    open->set_adnum(0);
    open->set_iconname("Plot_1");
    auto* locked = t->add_m_plotdata();
    locked->set_plotid(2);
    locked->set_adnum(2);
    for (int i = 0; i < 4; ++i) {
        auto* row = t->add_m_plotleveldata();
        row->set_plotid(1);
        row->set_mapid(101 + i);
        row->set_name("故事" + std::to_string(i + 1));
    }
    auto* other = t->add_m_plotleveldata();
    other->set_plotid(2);
    other->set_mapid(105);
    for (int i = 0; i < 7; ++i) {
        auto* row = t->add_m_dayleveldata();
        row->set_id(i);
        row->set_mapid(200 + i);
    }
    auto addSkin = [&](int id, int type, int unlockType, int adTime, int unlockTime) {
        auto* row = t->add_m_skindata();
        row->set_id(id);
        row->set_skintype(type);
        row->set_unlocktype(unlockType);
        row->set_adtime(adTime);
        row->set_unlocktime(unlockTime);
        row->set_imagename("thick");
    };
    addSkin(1, 0, 0, 0, 0); // Meat 1: free from the start
    addSkin(2, 0, 1, 0, 0); // Meat 2: NewYear
    addSkin(1, 1, 0, 3, 5); // Pot 1: three adverts, after five games
    addSkin(2, 1, 0, 1, 0); // Pot 2
    const int targets[] = {2, 3, 1, 2, 2};
    for (int type = 1; type <= 5; ++type) {
        auto* row = t->add_m_weektaskdata();
        row->set_id(10 + type);
        row->set_tasktype(type);
        row->set_targetvalue(targets[type - 1]);
        row->set_info("完成*次");
        row->set_rewardnum(std::to_string(type * 10));
    }
    return t;
}

class ModelFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetStderrLevel(engine::LogLevel::Error);
        dir_ = std::filesystem::temp_directory_path() /
               ("seatwise-models-" + std::to_string(::getpid()) + "-" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        std::string error;
        store = engine::SaveStore::Open(dir_ / "save.db", error);
        ASSERT_TRUE(store) << error;
        tables = SmallTables();
        clock.Fix(At("2026-03-02T09:00:00")); // a Monday
        NewRun();
        GameRandom::Seed(1);
    }

    void TearDown() override {
        hub.reset();
        store.reset();
        std::filesystem::remove_all(dir_);
    }

    // A fresh run over the same store and clock (the last one is dropped first).
    void NewRun() {
        hub.reset();
        hub = std::make_unique<DataHub>();
        hub->Store = store.get();
        hub->Clock = &clock;
    }

    // The data path of start-up over the small tables.
    void Start() {
        DataContral::m_data() = tables;
        DataContral::InitModels(nullptr);
    }
    // The next start of the game at `when`, over what the last run saved.
    void Restart(const char* when) {
        DataContral::SaveData();
        NewRun();
        clock.Fix(At(when));
        Start();
    }

    WorldModel& World() { return *DataContral::CurrentWorld(); }
    int Energy() { return static_cast<int>(World().GetCurrency(CurrencyType::Coin)); }
    void Tick(int n = 1) {
        for (int i = 0; i < n; ++i)
            EvtDispatcher::Trigger(Events::OnTimeChange);
    }

    std::filesystem::path dir_;
    std::unique_ptr<engine::SaveStore> store;
    std::unique_ptr<DataHub> hub;
    std::shared_ptr<tables::GameConfigurations> tables;
    engine::Clock clock;
};

} // namespace seatwise::testing
