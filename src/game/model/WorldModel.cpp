/*
 * Runs the progress of the world on top of the saved WorldInfo: it builds the runtime models from
 * the tables and writes changes to levels, currencies and daily values straight into that record.
 * InitData comes first, then LaterInit, which fills the weekly tasks that InitData only creates.
 * Currency changes of every form end in one SetCurrency overload, and two event listeners feed the
 * refill through it, one per tick and one after time away. AddLevel and SetLevel also save; the
 * other setters here do not.
 */
#include "game/model/WorldModel.h"

#include "GameConfigurations.pb.h"
#include "engine/platform/Log.h"
#include "game/config/Const.h"
#include "game/config/TableLookups.h"
#include "game/model/DataContral.h"
#include "game/model/DayLevelModel.h"
#include "game/model/DayPuzzleModel.h"
#include "game/model/GameModel.h"
#include "game/model/LevelModel.h"
#include "game/model/PlayerModel.h"
#include "game/model/PlotModel.h"
#include "game/model/SkinModel.h"
#include "game/model/WeekTaskModel.h"
#include "game/util/EngineExtension.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace seatwise {
namespace {

// The fraction is dropped: 2.9 gives 2 and -2.9 gives -2; NaN gives 0. The range tests come before
// the cast because converting a double outside int32 is undefined.
std::int32_t TruncateToInt32(double value) {
    if (std::isnan(value)) return 0;
    value = std::trunc(value);
    if (value <= std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
    if (value >= std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(value);
}

} // namespace

WorldModel::WorldModel(std::shared_ptr<WorldInfo> info,
                       std::shared_ptr<const tables::GameConfigurations> tables)
    : Info(std::move(info)), tables_(std::move(tables)) {}

WorldModel::~WorldModel() {
    EvtDispatcher::RemoveListener(Events::OnTimeChange, EvtListener::Bind(this, &WorldModel::OnTimeChange));
    EvtDispatcher::RemoveListener(Events::OnOfflineBack, EvtListener::Bind(this, &WorldModel::OnOfflineBack));
}

void WorldModel::InitData() {
    const int L = tables_->m_leveldata_size();
    if (L == 0) engine::LogError("the LevelData table is empty: there are no main levels");
    // With an empty table, std::max(L, 1) keeps the upper bound from falling below the lower one,
    // which std::clamp does not allow. With 10 levels a saved 12 becomes 10, and a MaxLevel of 0,
    // the value of a fresh record, then takes that 10.
    Info->CurrentLevel = std::clamp(Info->CurrentLevel, 1, std::max(L, 1));
    Info->MaxLevel = Info->MaxLevel == 0 ? Info->CurrentLevel : std::clamp(Info->MaxLevel, 1, std::max(L, 1));

    Levels.clear();
    // A level number is a position here: CurrentLevelModel reads Levels[level - 1], so the table
    // rows have to stand in level order.
    for (const tables::LevelData& row : tables_->m_leveldata()) {
        auto level = std::make_unique<LevelModel>(row);
        level->Init(*tables_);
        Levels.push_back(std::move(level));
    }
    Plots.clear();
    for (const tables::PlotData& row : tables_->m_plotdata()) {
        auto plot = std::make_unique<PlotModel>();
        plot->Init(row, *tables_);
        Plots.push_back(std::move(plot));
    }
    NameDictionary.clear();
    for (const tables::NameData& row : tables_->m_namedata())
        NameDictionary[row.type()].push_back(&row);

    Skin = std::make_unique<SkinModel>();
    // The pointer aims at the member but shares ownership of the whole WorldInfo, so the record
    // lives as long as a copy of the pointer does.
    Skin->Init(std::shared_ptr<SkinInfo>(Info, &Info->SkinInfo), *tables_, [this] { return Info->PlayNum; });
    WeekTask = std::make_unique<WeekTaskModel>(5);
    TimeValue = Const::BaconRefreshTime;
    SetLevelState(1, 1);
    InitDay();

    EvtDispatcher::AddListener(Events::OnTimeChange,
                               EvtListener::Bind(this, &WorldModel::OnTimeChange, life_));
    EvtDispatcher::AddListener(Events::OnOfflineBack,
                               EvtListener::Bind(this, &WorldModel::OnOfflineBack, life_));
}

void WorldModel::InitDay() {
    const int dayOfYear = GameModel::DayOfYear(DataContral::Clock().NowLocal());
    const int index = TableLookups::DayLevelIndex(*tables_, dayOfYear);
    engine::LogInfo("DayLevelIndex-{}", index);
    CurrentDayData = TableLookups::DayLevelFor(*tables_, dayOfYear);
    // Cleared before the table check, so that without a row CurrentLevelModel gives nullptr for
    // the daily level instead of an earlier model.
    DayLevel.reset();
    if (!CurrentDayData) {
        engine::LogError("the DayLevelData table is empty: there is no daily challenge");
        return;
    }
    DayLevel = std::make_unique<DayLevelModel>(*CurrentDayData);
    DayLevel->Init(*tables_);
    const engine::LocalDateTime now = DataContral::Clock().NowLocal();
    DayPuzzleModel::Apply(*DayLevel, *Info, {now.year, now.month, now.day});
}

void WorldModel::LaterInit() {
    WeekTask->Init(std::shared_ptr<WeekTaskInfo>(Info, &Info->WeekTaskInfo), *tables_);
    if (DataContral::Game() && DataContral::Game()->IsNewDay()) {
        Info->DayShareNum = 0;
        if (PlayerModel* player = DataContral::Player().get()) {
            for (const char* n : {"1", "2", "3"})
                player->SetReward(std::string(Const::ShareRewardKey) + n, false);
        }
        Info->DayLevelState = -1;
    }
    // Triggered last, so listeners find the weekly tasks set up and the daily values already
    // reset.
    EvtDispatcher::Trigger(Events::OnLaterInit);
}

int WorldModel::CurrentLevel() const {
    return DataContral::Options().TestLv > 0 ? DataContral::Options().TestLv : Info->CurrentLevel;
}

BaseLevelModel* WorldModel::CurrentLevelModel() const {
    if (levelType == LevelType::Plot) return CurrentPlot ? CurrentPlot->CurrentLevel : nullptr;
    if (levelType == LevelType::Day) return DayLevel.get();
    // The test level replaces the saved one without being clamped, so the range check below has to
    // catch a number beyond the table.
    const int level = DataContral::Options().TestLv >= 1 ? DataContral::Options().TestLv : Info->CurrentLevel;
    if (level < 1 || level > LevelCount()) {
        engine::LogError("main level {} does not exist ({} levels)", level, LevelCount());
        return nullptr;
    }
    return Levels[static_cast<std::size_t>(level - 1)].get();
}

int WorldModel::GetLevelState(int level) const {
    // Uses find rather than [], so that asking about a level adds no entry to the saved map.
    auto it = Info->LevelState.find(level);
    return it == Info->LevelState.end() ? 0 : it->second;
}

bool WorldModel::IsLevelDifficult(int levelId) const {
    if (levelId < 1 || levelId > LevelCount()) return false;
    return Levels[static_cast<std::size_t>(levelId - 1)]->IsDifficult();
}

// Does not check `type`: the caller has to rule out bad slots first, as SetCurrency does. The
// reference holds only until the array is resized.
std::int32_t& WorldModel::Amount(CurrencyType type) {
    const auto index = static_cast<std::size_t>(type);
    // Loading keeps 10 slots; this guards code that replaced the array since.
    if (Info->Currency.size() < WorldInfo::kCurrencySlots)
        Info->Currency.resize(WorldInfo::kCurrencySlots, 0);
    return Info->Currency[index];
}

float WorldModel::GetCurrency(CurrencyType type) const {
    const auto index = static_cast<std::size_t>(type);
    return index < Info->Currency.size() ? static_cast<float>(Info->Currency[index]) : 0.0f;
}

// `change` is added, not stored as the new amount: 3 with a change of -5 ends at 0. The event
// carries the requested -5, not the -3 that took effect, and is sent even when the amount stays
// the same.
void WorldModel::SetCurrency(CurrencyType type, std::int32_t change) {
    if (static_cast<int>(type) < 0 || static_cast<std::size_t>(type) >= WorldInfo::kCurrencySlots) {
        engine::LogError("SetCurrency: no currency slot {}", static_cast<int>(type));
        return;
    }
    std::int32_t& amount = Amount(type);
    const std::int64_t sum = static_cast<std::int64_t>(amount) + change;
    amount =
        static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, 0, std::numeric_limits<std::int32_t>::max()));
    EvtDispatcher::Trigger(Events::OnCurrencyChange, {std::any(type), std::any(change)});
}

void WorldModel::SetCurrency(CurrencyType type, float change) {
    SetCurrency(type, TruncateToInt32(change));
}

void WorldModel::SetCurrency(int type, float change) {
    SetCurrency(static_cast<CurrencyType>(type), change);
}

void WorldModel::AddLevel() {
    const int L = LevelCount();
    Info->CurrentLevel += 1;
    // With 10 levels, winning level 10 gives 11, and both numbers return to 1; the other
    // LevelState entries stay.
    if (Info->CurrentLevel > L) {
        // The last level was won: the game starts over from level 1.
        Info->CurrentLevel = 1;
        Info->MaxLevel = 1;
    }
    Info->MaxLevel = std::max(Info->MaxLevel, Info->CurrentLevel);
    SetLevelState(Info->CurrentLevel, 1);
    if (PlayerModel* player = DataContral::Player().get()) player->ClearMainLoss();
    DataContral::SaveData();
    ShowMap = true;
}

void WorldModel::SetLevel(int levelId) {
    Info->CurrentLevel = std::clamp(levelId, 1, std::max(LevelCount(), 1));
    // MaxLevel only rises here: going back to level 4 after reaching 9 leaves it at 9.
    Info->MaxLevel = std::max(Info->MaxLevel, Info->CurrentLevel);
    SetLevelState(Info->CurrentLevel, 1);
    DataContral::SaveData();
}

void WorldModel::SetLevelState(int level, int state) {
    Info->LevelState[level] = state;
}

void WorldModel::AddDayShareNum() {
    if (Info->DayShareNum < std::numeric_limits<std::int32_t>::max()) Info->DayShareNum += 1;
}

void WorldModel::AddPlayNum() {
    if (Info->PlayNum < std::numeric_limits<std::int32_t>::max()) Info->PlayNum += 1;
    EvtDispatcher::Trigger(Events::OnFinishGame);
}

// Gives nullptr both for a missing kind and for an empty list, so a single test in the callers
// keeps them from drawing from an empty pool.
const std::vector<const tables::NameData*>* WorldModel::NamePool(NameType type) const {
    auto it = NameDictionary.find(static_cast<int>(type));
    return it == NameDictionary.end() || it->second.empty() ? nullptr : &it->second;
}

std::string WorldModel::GetNewName(NameType type) const {
    const auto* pool = NamePool(type);
    if (!pool) {
        engine::LogError("no names of kind {} in the NameData table", static_cast<int>(type));
        return {};
    }
    return (*EngineExtension::RandomValue(*pool))->name();
}

// GetNewName may repeat a name, so a caller that draws until it finds a new one needs this check
// first, or its loop might never end.
bool WorldModel::HasUnusedName(NameType type, const std::set<std::string>& used) const {
    const auto* pool = NamePool(type);
    if (!pool) return false;
    return std::any_of(pool->begin(), pool->end(),
                       [&](const tables::NameData* row) { return !used.count(row->name()); });
}

void WorldModel::OnTimeChange(const EvtArgs&) {
    TimeValue -= 1;
    // At 0 the countdown restarts whether or not a unit is added. Above the maximum it keeps
    // running but adds nothing.
    if (TimeValue <= 0) {
        TimeValue = Const::BaconRefreshTime;
        if (GetCurrency(CurrencyType::Coin) < Const::MaxBaconNum) SetCurrency(CurrencyType::Coin, 1);
    }
    // The countdown stands still while the stock is exactly full.
    if (GetCurrency(CurrencyType::Coin) == Const::MaxBaconNum) TimeValue = Const::BaconRefreshTime;
}

void WorldModel::OnOfflineBack(const EvtArgs& args) {
    float seconds = 0.0f;
    if (!args.empty()) {
        // The pointer form of any_cast gives nullptr for another type instead of throwing; seconds
        // then stays 0 and nothing is added.
        if (const float* f = std::any_cast<float>(&args[0])) seconds = *f;
    }
    std::int32_t n = TruncateToInt32(seconds) / Const::BaconRefreshTime;
    engine::LogInfo("OfflineBack BaconNum:{}", n);
    // Only whole refill periods count, and only the free room is filled: 5 periods with room for 2
    // add 2. Above the maximum the room is negative, which the n > 0 test stops.
    n = std::min(n, Const::MaxBaconNum - TruncateToInt32(GetCurrency(CurrencyType::Coin)));
    if (n > 0) SetCurrency(CurrencyType::Coin, n);
}

} // namespace seatwise
