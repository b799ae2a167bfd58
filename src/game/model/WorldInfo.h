#pragma once
// Saved progress of the one world: currencies, levels, skins, weekly tasks and
// the daily values.
#include "game/model/BaseSaveInfo.h"
#include "game/model/SkinInfo.h"
#include "game/model/WeekTaskInfo.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace seatwise {

class WorldInfo : public BaseSaveInfo {
public:
    // Raising this needs a look at the defaults in KeepCurrencySlots: slots without an initializer
    // there become 0.
    static constexpr std::size_t kCurrencySlots = 10;

    // Indexed by CurrencyType; always kCurrencySlots entries after loading.
    std::vector<std::int32_t> Currency;
    std::int32_t CurrentLevel = 0;
    std::int32_t MaxLevel = 0;
    seatwise::SkinInfo SkinInfo;
    seatwise::WeekTaskInfo WeekTaskInfo;
    std::int32_t PlayNum = 0;
    std::map<std::int32_t, std::int32_t> LevelState;
    std::int32_t DayShareNum = 0;
    std::int32_t DayLevelState = 0;
    // The day's generated puzzle (JSON) and its date ("2027-01-04"); empty while none was made.
    std::string DayPuzzleDate;
    std::string DayPuzzle;

    void InitDefault() override;
    const char* TypeName() const override { return "WorldInfo"; }
    void ReadFields(SaveReader& reader) override;
    void WriteFields(SaveWriter& writer) const override;

private:
    void KeepCurrencySlots(SaveReader& reader);

public:
    template <typename Self, typename V> static void Fields(Self& s, V& v) {
        v("Currency", s.Currency);
        v("CurrentLevel", s.CurrentLevel);
        v("MaxLevel", s.MaxLevel);
        v("SkinInfo", s.SkinInfo);
        v("WeekTaskInfo", s.WeekTaskInfo);
        v("PlayNum", s.PlayNum);
        v("LevelState", s.LevelState);
        v("DayShareNum", s.DayShareNum);
        v("DayLevelState", s.DayLevelState);
        v("DayPuzzleDate", s.DayPuzzleDate);
        v("DayPuzzle", s.DayPuzzle);
    }
};

} // namespace seatwise
