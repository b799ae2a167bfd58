/*
 * Fills the current DataHub at start-up and carries the saved records between it and the save
 * store as JSON text. LoadData reads the art config, then LoadGameConfigurations the tables, and
 * only with tables present does InitModels load the records and build the models on them. The
 * model accessors look in the hub on every call and give null or 0 while no player with a world
 * exists. The store has to be attached before loading, or the records start from defaults.
 */
#include "game/model/DataContral.h"

#include "engine/platform/Clock.h"
#include "engine/platform/Log.h"
#include "engine/save/SaveStore.h"
#include "game/config/TablesFile.h"
#include "game/model/GameModel.h"
#include "game/model/PlayerModel.h"
#include "game/model/WorldModel.h"

#include <nlohmann/json.hpp>

namespace seatwise {
namespace {

const engine::Clock& SystemClock() {
    static const engine::Clock clock;
    return clock;
}

// Fixed-width local time, so 09:05:03 ends the stamp as T090503. Two calls within one second give
// the same text, which UnreadableKey allows for.
std::string Stamp(const engine::Clock& clock) {
    engine::LocalDateTime t = clock.NowLocal();
    return fmt::format("{:04}{:02}{:02}T{:02}{:02}{:02}", t.year, t.month, t.day, t.hour, t.minute, t.second);
}

} // namespace

void DataContral::Reset() {
    Hub().DropModels();
    Options() = RunOptions{};
}

// The first world stands for the current one. The pointer is borrowed from the player's model and
// must not be kept beyond it.
WorldModel* DataContral::CurrentWorld() {
    const std::shared_ptr<PlayerModel>& player = Player();
    return player && !player->WorldModels.empty() ? player->WorldModels.front().get() : nullptr;
}

int DataContral::CurrentLevel() {
    WorldModel* world = CurrentWorld();
    return world ? world->CurrentLevel() : 0;
}

BaseLevelModel* DataContral::CurrentLevelModel() {
    WorldModel* world = CurrentWorld();
    return world ? world->CurrentLevelModel() : nullptr;
}

PlotModel* DataContral::CurrentPlotModel() {
    WorldModel* world = CurrentWorld();
    return world ? world->CurrentPlot : nullptr;
}

WeekTaskModel* DataContral::WeekTask() {
    WorldModel* world = CurrentWorld();
    return world ? world->WeekTask.get() : nullptr;
}

SkinModel* DataContral::Skin() {
    WorldModel* world = CurrentWorld();
    return world ? world->Skin.get() : nullptr;
}

void DataContral::SetStore(engine::SaveStore* store) {
    Hub().Store = store;
}
engine::SaveStore* DataContral::Store() {
    return Hub().Store;
}
void DataContral::SetClock(const engine::Clock* clock) {
    Hub().Clock = clock;
}
const engine::Clock& DataContral::Clock() {
    const engine::Clock* clock = Hub().Clock;
    return clock ? *clock : SystemClock();
}

bool DataContral::LoadData(const std::function<void()>& InitFinishCB, std::string* error) {
    DataHub& hub = Hub();
    std::string configError;
    hub.Config = ResourcesConfig::Load(configError);
    // A missing art config is only logged; start-up goes on without it.
    if (!hub.Config) engine::LogError("{}", configError);
    return LoadGameConfigurations(TablesFile::ResourcePath, InitFinishCB, error);
}

bool DataContral::LoadGameConfigurations(std::string_view, const std::function<void()>& InitFinishCB,
                                         std::string* error) {
    DataHub& hub = Hub();
    std::string reason;
    hub.m_data = TablesFile::Load(reason);
    // m_data has already been overwritten, so a failed load leaves it null. Returning here keeps
    // PlayerModel from being built on null tables and InitFinishCB from running.
    if (!hub.m_data) {
        engine::LogError("start-up stopped: {}", reason);
        if (error) *error = reason;
        return false;
    }
    InitModels(InitFinishCB);
    return true;
}

void DataContral::InitModels(const std::function<void()>& InitFinishCB) {
    DataHub& hub = Hub();
    hub.gameData = Load<GameInfo>();
    hub.Game = std::make_shared<GameModel>(hub.gameData, Clock());
    hub.playerData = Load<PlayerInfo>();
    hub.Player = std::make_shared<PlayerModel>(hub.playerData, hub.m_data);
    // Runs after Player is stored in the hub, so code reached from here can already find the
    // player through the accessors.
    hub.Player->LaterInit();
    if (InitFinishCB) InitFinishCB();
}

std::string DataContral::StoredText(const BaseSaveInfo& record) {
    // Invalid UTF-8 is replaced instead of making dump throw, so one bad text cannot stop a save.
    return record.ToJson().dump(2, ' ', false, SaveJson::error_handler_t::replace);
}

std::string DataContral::UnreadableKey(const std::string& key) {
    engine::SaveStore* store = Store();
    std::string base = key + ".unreadable-" + Stamp(Clock());
    std::string candidate = base;
    // When the stamped key is taken, the suffix -2 is tried, then -3 and so on, so an earlier
    // backup is not overwritten. Without a store the first candidate stands.
    for (int n = 2; store && store->HasKey(candidate); ++n)
        candidate = base + "-" + std::to_string(n);
    return candidate;
}

void DataContral::LoadRecord(BaseSaveInfo& record) {
    engine::SaveStore* store = Store();
    const std::string key = record.TypeName();
    std::optional<std::string> text = store ? store->Load(key) : std::nullopt;
    if (!store) engine::LogWarning("no save store: {} starts with its defaults", key);
    // Also reached without a store, but then the defaults are not written.
    if (!text) {
        record.InitDefault();
        if (store) Save(record);
        return;
    }

    std::vector<std::string> problems;
    // With exceptions off, broken JSON comes back as a discarded value. It is swapped for null so
    // that Fill still runs, and the problem noted here leads to the backup below.
    SaveJson stored = SaveJson::parse(*text, nullptr, false);
    if (stored.is_discarded()) {
        problems.push_back(key + ": the stored text is not valid JSON");
        stored = nullptr;
    }
    record.Fill(stored, problems);
    if (problems.empty()) return;

    // Something the player stored could not be taken over: keep the text as it
    // was before any later save replaces it.
    for (const std::string& p : problems)
        engine::LogWarning("save record {}", p);
    const std::string backup = UnreadableKey(key);
    // `text` can only have come from the store, so `store` is not null here.
    if (store->Save(backup, *text)) {
        engine::LogWarning("the stored {} was kept unchanged under \"{}\"", key, backup);
    } else {
        engine::LogError("could not keep the unreadable {} under \"{}\"", key, backup);
    }
}

bool DataContral::Save(const BaseSaveInfo& record) {
    engine::SaveStore* store = Store();
    if (!store) {
        engine::LogWarning("no save store: {} not saved", record.TypeName());
        return false;
    }
    if (!store->Save(record.TypeName(), StoredText(record))) {
        engine::LogError("saving {} failed", record.TypeName());
        return false;
    }
    return true;
}

bool DataContral::SaveData() {
    DataHub& hub = Hub();
    engine::SaveStore* store = Store();
    std::vector<std::pair<std::string, std::string>> entries;
    if (hub.playerData) entries.emplace_back(hub.playerData->TypeName(), StoredText(*hub.playerData));
    if (hub.gameData) entries.emplace_back(hub.gameData->TypeName(), StoredText(*hub.gameData));
    // Nothing to save counts as success, even without a store.
    if (entries.empty()) return true;
    if (!store) {
        engine::LogWarning("no save store: records not saved");
        return false;
    }
    if (!store->SaveMany(entries)) {
        engine::LogError("saving the records failed");
        return false;
    }
    return true;
}

void DataContral::CleanData() {
    DataHub& hub = Hub();
    // New objects replace the hub's records, so SaveData writes these and not the ones the models
    // were built with.
    hub.gameData = std::make_shared<GameInfo>();
    hub.gameData->InitDefault();
    hub.playerData = std::make_shared<PlayerInfo>();
    hub.playerData->InitDefault();
    SaveData();
}

} // namespace seatwise
