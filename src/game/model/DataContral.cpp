/*
 * Holds the process-wide tables, records and models, and moves the records between memory and the
 * save store. LoadData reads the config and tables, then InitModels loads each record and builds
 * the model on top of it. The accessors walk from Player to its first world on each call, so they
 * follow whatever models exist at that moment. The store and clock are borrowed pointers that must
 * stay valid while set.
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

engine::SaveStore* g_store = nullptr;
const engine::Clock* g_clock = nullptr;

const engine::Clock& SystemClock() {
    static const engine::Clock clock;
    return clock;
}

// Digits only, zero-padded, so stamps sort by time as plain text: 5 March 2024, 07:08:09 gives
// "20240305T070809".
std::string Stamp(const engine::Clock& clock) {
    engine::LocalDateTime t = clock.NowLocal();
    return fmt::format("{:04}{:02}{:02}T{:02}{:02}{:02}", t.year, t.month, t.day, t.hour, t.minute, t.second);
}

} // namespace

std::shared_ptr<const tables::GameConfigurations> DataContral::m_data;
std::shared_ptr<GameInfo> DataContral::gameData;
std::shared_ptr<GameModel> DataContral::Game;
std::shared_ptr<PlayerInfo> DataContral::playerData;
std::shared_ptr<PlayerModel> DataContral::Player;
std::optional<ResourcesConfig> DataContral::Config;
bool DataContral::IsDebug = true;
bool DataContral::IsShowID = false;
bool DataContral::IsStartFast = false;
float DataContral::TimeScale = 1.0f;
int DataContral::TestLv = -1;

void DataContral::Reset() {
    // Models first: they unsubscribe from the bus and refer to the records.
    Player.reset();
    Game.reset();
    playerData.reset();
    gameData.reset();
    m_data.reset();
    Config.reset();
    IsDebug = true;
    IsShowID = false;
    IsStartFast = false;
    TimeScale = 1.0f;
    TestLv = -1;
}

WorldModel* DataContral::CurrentWorld() {
    // The first world is the current one; a missing player or an empty list gives nullptr, which
    // the accessors below pass on as 0 or nullptr.
    return Player && !Player->WorldModels.empty() ? Player->WorldModels.front().get() : nullptr;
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
    g_store = store;
}
engine::SaveStore* DataContral::Store() {
    return g_store;
}
void DataContral::SetClock(const engine::Clock* clock) {
    g_clock = clock;
}
const engine::Clock& DataContral::Clock() {
    return g_clock ? *g_clock : SystemClock();
}

bool DataContral::LoadData(const std::function<void()>& InitFinishCB, std::string* error) {
    std::string configError;
    Config = ResourcesConfig::Load(configError);
    // A missing config is only logged and start-up goes on; only unreadable tables stop it.
    if (!Config) engine::LogError("{}", configError);
    return LoadGameConfigurations(TablesFile::ResourcePath, InitFinishCB, error);
}

bool DataContral::LoadGameConfigurations(std::string_view, const std::function<void()>& InitFinishCB,
                                         std::string* error) {
    std::string reason;
    m_data = TablesFile::Load(reason);
    if (!m_data) {
        engine::LogError("start-up stopped: {}", reason);
        if (error) *error = reason;
        return false;
    }
    InitModels(InitFinishCB);
    return true;
}

void DataContral::InitModels(const std::function<void()>& InitFinishCB) {
    gameData = Load<GameInfo>();
    Game = std::make_shared<GameModel>(gameData, Clock());
    playerData = Load<PlayerInfo>();
    // Needs m_data, so the tables must be loaded before this point.
    Player = std::make_shared<PlayerModel>(playerData, m_data);
    // Runs after Player is assigned, so code called from here can already reach the player model
    // through the hub.
    Player->LaterInit();
    if (InitFinishCB) InitFinishCB();
}

std::string DataContral::StoredText(const BaseSaveInfo& record) {
    // The replace handler swaps invalid UTF-8 for U+FFFD; the default handler would throw and the
    // record could not be written.
    return record.ToJson().dump(2, ' ', false, SaveJson::error_handler_t::replace);
}

std::string DataContral::UnreadableKey(const std::string& key) {
    std::string base = key + ".unreadable-" + Stamp(Clock());
    std::string candidate = base;
    // Tries the plain stamp first, then "-2", "-3" and so on, so two backups within the same
    // second do not overwrite each other.
    for (int n = 2; g_store && g_store->HasKey(candidate); ++n)
        candidate = base + "-" + std::to_string(n);
    return candidate;
}

void DataContral::LoadRecord(BaseSaveInfo& record) {
    const std::string key = record.TypeName();
    std::optional<std::string> text = g_store ? g_store->Load(key) : std::nullopt;
    if (!g_store) engine::LogWarning("no save store: {} starts with its defaults", key);
    // No text means a first run for this record or no store at all; with a store, the defaults are
    // written at once so the key exists from then on.
    if (!text) {
        record.InitDefault();
        if (g_store) Save(record);
        return;
    }

    std::vector<std::string> problems;
    // With exceptions switched off, a syntax error comes back as a discarded value, tested next.
    SaveJson stored = SaveJson::parse(*text, nullptr, false);
    if (stored.is_discarded()) {
        problems.push_back(key + ": the stored text is not valid JSON");
        // Null makes Fill stop after setting the defaults, so broken text adds just the one
        // problem noted above.
        stored = nullptr;
    }
    record.Fill(stored, problems);
    if (problems.empty()) return;

    // Something the player stored could not be taken over: keep the text as it
    // was before any later save replaces it.
    for (const std::string& p : problems)
        engine::LogWarning("save record {}", p);
    const std::string backup = UnreadableKey(key);
    // g_store cannot be null here, since `text` came from it. The raw text is copied, not the
    // repaired record, and the original key stays as it is until the next save.
    if (g_store->Save(backup, *text)) {
        engine::LogWarning("the stored {} was kept unchanged under \"{}\"", key, backup);
    } else {
        engine::LogError("could not keep the unreadable {} under \"{}\"", key, backup);
    }
}

bool DataContral::Save(const BaseSaveInfo& record) {
    if (!g_store) {
        engine::LogWarning("no save store: {} not saved", record.TypeName());
        return false;
    }
    if (!g_store->Save(record.TypeName(), StoredText(record))) {
        engine::LogError("saving {} failed", record.TypeName());
        return false;
    }
    return true;
}

bool DataContral::SaveData() {
    std::vector<std::pair<std::string, std::string>> entries;
    if (playerData) entries.emplace_back(playerData->TypeName(), StoredText(*playerData));
    if (gameData) entries.emplace_back(gameData->TypeName(), StoredText(*gameData));
    // Nothing to write counts as success, even without a store.
    if (entries.empty()) return true;
    if (!g_store) {
        engine::LogWarning("no save store: records not saved");
        return false;
    }
    // Both records go in one call, so the stored pair stays in step.
    if (!g_store->SaveMany(entries)) {
        engine::LogError("saving the records failed");
        return false;
    }
    return true;
}

void DataContral::CleanData() {
    // Fresh objects are made instead of resetting the old ones, because the models still refer to
    // those.
    gameData = std::make_shared<GameInfo>();
    gameData->InitDefault();
    playerData = std::make_shared<PlayerInfo>();
    playerData->InitDefault();
    SaveData();
}

} // namespace seatwise
