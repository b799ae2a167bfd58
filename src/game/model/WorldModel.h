#pragma once
// The one world: main levels and their states, currencies, energy that
// refills over time, the daily values, the story chapters, skins and weekly
// tasks. Every currency change goes through SetCurrency, which never goes
// below 0 and announces the change.
#include "game/model/CurrencyType.h"
#include "game/model/NameType.h"
#include "game/model/WorldInfo.h"
#include "game/startup/EvtDispatcher.h"

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace seatwise {
namespace tables {
class GameConfigurations;
class DayLevelData;
class NameData;
} // namespace tables

class BaseLevelModel;
class PlotModel;
class SkinModel;
class WeekTaskModel;

class WorldModel {
public:
    WorldModel(std::shared_ptr<WorldInfo> info, std::shared_ptr<const tables::GameConfigurations> tables);
    ~WorldModel();
    WorldModel(const WorldModel&) = delete;
    WorldModel& operator=(const WorldModel&) = delete;

    // Start-up set-up: clamps the level numbers, builds the level, chapter,
    // name, skin and weekly-task models, marks level 1 reached, picks today's
    // daily challenge and subscribes to the tick and to the offline return.
    void InitData();
    void InitDay();
    // End of start-up: weekly tasks, the daily resets on a new day, OnLaterInit.
    void LaterInit();

    // ---- queries ----
    int CurrentLevel() const;
    // The level model being played (story level when levelType is Plot); nullptr when there is none.
    BaseLevelModel* CurrentLevelModel() const;
    int MaxLevel() const { return Info->MaxLevel; }
    int GetLevelState(int level) const;
    bool IsLevelDifficult(int levelId) const;
    bool IsPlotUnlock() const { return Info->CurrentLevel > 10; }
    float GetCurrency(CurrencyType type) const;
    bool IsCurrencyEnough(CurrencyType type, float num) const { return num <= GetCurrency(type); }
    int BaconRefreshTime() const { return TimeValue; }
    int DayShareNum() const { return Info->DayShareNum; }
    int DayLevelState() const { return Info->DayLevelState; }
    int PlayNum() const { return Info->PlayNum; }
    // A random name of that kind; empty (logged) when the kind has no names.
    std::string GetNewName(NameType type) const;
    // Whether the kind's pool holds a name not in `used`.
    bool HasUnusedName(NameType type, const std::set<std::string>& used) const;
    // Resource path of a daily-challenge map's picture.
    static std::string GetMapIcon(int mapId) { return "LevelIcon/" + std::to_string(mapId); }
    int LevelCount() const { return static_cast<int>(Levels.size()); }

    // ---- changes ----
    void SetCurrency(CurrencyType type, std::int32_t change);
    // The float form: the change truncated toward zero.
    void SetCurrency(CurrencyType type, float change);
    void SetCurrency(int type, float change);
    void AddLevel();
    void SetLevel(int levelId);
    void SetLevelState(int level, int state);
    void SetDayLevelState(int state) { Info->DayLevelState = state; }
    void AddDayShareNum();
    void AddPlayNum();

    // ---- listeners ----
    void OnTimeChange(const EvtArgs& args);
    void OnOfflineBack(const EvtArgs& args);

    std::shared_ptr<WorldInfo> Info;
    int ID = 1;
    std::vector<std::unique_ptr<BaseLevelModel>> Levels;
    std::vector<std::unique_ptr<PlotModel>> Plots;
    std::map<int, std::vector<const tables::NameData*>> NameDictionary;
    std::unique_ptr<SkinModel> Skin;
    std::unique_ptr<WeekTaskModel> WeekTask;
    int TimeValue = 0;
    LevelType levelType = LevelType::Main;
    PlotModel* CurrentPlot = nullptr;
    const tables::DayLevelData* CurrentDayData = nullptr;
    bool ShowMap = false;

private:
    std::int32_t& Amount(CurrencyType type);
    const std::vector<const tables::NameData*>* NamePool(NameType type) const;

    std::shared_ptr<const tables::GameConfigurations> tables_;
    // Expires with this model, so the dispatcher never calls a destroyed world.
    ListenerLife life_;
};

} // namespace seatwise
