#pragma once
// The operations on the data hub of the running game (DataHub, owned by the
// Game): the tables, the two saved records, the top models and the run
// switches, and the two services the records need: the save store (attached
// by the game) and the local clock. The rest of the game names them through
// these statics; each forwards to DataHub::Current().
//
// Reset() puts the hub's models and switches back to their initial values; it
// does not touch the store's contents.
#include "game/config/ResourcesConfig.h"
#include "game/model/DataHub.h"
#include "game/model/GameInfo.h"
#include "game/model/PlayerInfo.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Clock;
class SaveStore;
} // namespace engine

namespace seatwise {
namespace tables {
class GameConfigurations;
}

class BaseLevelModel;
class GameModel;
class PlayerModel;
class PlotModel;
class SkinModel;
class TaskModel;
class WeekTaskModel;
class WorldModel;

class DataContral {
public:
    // ---- the hub's state (assignable) ----
    static DataHub& Hub() { return DataHub::Current(); }
    static std::shared_ptr<const tables::GameConfigurations>& m_data() { return Hub().m_data; }
    static std::shared_ptr<GameInfo>& gameData() { return Hub().gameData; }
    static std::shared_ptr<GameModel>& Game() { return Hub().Game; }
    static std::shared_ptr<PlayerInfo>& playerData() { return Hub().playerData; }
    static std::shared_ptr<PlayerModel>& Player() { return Hub().Player; }
    static std::optional<ResourcesConfig>& Config() { return Hub().Config; }
    // The run switches (IsDebug, IsShowID, IsStartFast, TimeScale, TestLv).
    static RunOptions& Options() { return Hub().Options; }

    // ---- accessors, computed on each call; nullptr before the models exist ----
    static const tables::GameConfigurations* ExcleData() { return m_data().get(); }
    static WorldModel* CurrentWorld();
    static int CurrentLevel();
    static BaseLevelModel* CurrentLevelModel();
    static PlotModel* CurrentPlotModel();
    // The player's daily-task model. The daily tasks belong to the template systems this game does
    // not use (its tasks are the weekly ones, WeekTask): the player never has one, so this is always
    // nullptr, and TaskModel is only declared.
    static TaskModel* GetTaskModel() { return nullptr; }
    static WeekTaskModel* WeekTask();
    static SkinModel* Skin();

    // ---- services ----
    // The store records are read from and written to (not owned). Without one,
    // records are defaults and saves are refused with a log line.
    static void SetStore(engine::SaveStore* store);
    static engine::SaveStore* Store();
    // The local clock (not owned); a system clock when none is set.
    static void SetClock(const engine::Clock* clock);
    static const engine::Clock& Clock();

    // ---- start-up ----
    // Loads the art config, the tables and the records, builds the models, then
    // calls InitFinishCB (may be empty). False, with the reason logged and in
    // `error`, when the tables cannot be read: start-up stops there.
    static bool LoadData(const std::function<void()>& InitFinishCB, std::string* error = nullptr);
    // Reads the tables resource (`path` is ignored: the tables come from one resource), then
    // InitModels. Runs to the end at once.
    static bool LoadGameConfigurations(std::string_view path, const std::function<void()>& InitFinishCB,
                                       std::string* error = nullptr);
    // With m_data set: loads both records, builds GameModel and PlayerModel,
    // runs LaterInit and calls InitFinishCB.
    static void InitModels(const std::function<void()>& InitFinishCB);

    // ---- records ----
    // The stored record of type T, or a new defaulted one (stored at once).
    template <typename T> static std::shared_ptr<T> Load() {
        auto record = std::make_shared<T>();
        LoadRecord(*record);
        return record;
    }
    // Stores the record under its type name; false when the store refused it.
    static bool Save(const BaseSaveInfo& record);
    // Both records in one transaction (whichever exist).
    static bool SaveData();
    // Both records back to defaults, saved; the models keep the old records until restart.
    static void CleanData();

    // The key an unreadable stored record of `key` is kept under.
    static std::string UnreadableKey(const std::string& key);
    // The stored text of a record.
    static std::string StoredText(const BaseSaveInfo& record);

    static void Reset();

private:
    static void LoadRecord(BaseSaveInfo& record);
};

} // namespace seatwise
