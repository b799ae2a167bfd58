#pragma once
// The player record: the whole progression tree, the tutorial flags, the named
// counters and flags, and the settings.
#include "game/model/BaseSaveInfo.h"
#include "game/model/WorldInfo.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace seatwise {

class PlayerInfo : public BaseSaveInfo {
public:
    // Only the first entry is used. Held by pointer so the world model's
    // reference survives any change of the list.
    std::vector<std::shared_ptr<WorldInfo>> WorldInfos;
    bool ShowNewTutorial = false;
    bool ShowSeatTutorial = false;
    bool ShowConditionTutorial = false;
    bool ShowHPTutorial = false;
    std::map<std::string, std::int32_t> EventNum;
    std::map<std::string, std::int32_t> CustomInfo;
    std::map<std::string, bool> RewardState;
    float MusicScale = 0.0f;
    float SFXScale = 0.0f;
    bool HasVibrations = false;
    // A wrong drop shows why it is wrong (the clue it breaks or that rules the seat out).
    bool ShowDropReason = true;
    bool IsAgreePrivacy = false;

    void InitDefault() override;
    const char* TypeName() const override { return "PlayerInfo"; }
    void ReadFields(SaveReader& reader) override;
    void WriteFields(SaveWriter& writer) const override;

    template <typename Self, typename V> static void Fields(Self& s, V& v) {
        v("WorldInfos", s.WorldInfos);
        v("ShowNewTutorial", s.ShowNewTutorial);
        v("ShowSeatTutorial", s.ShowSeatTutorial);
        v("ShowConditionTutorial", s.ShowConditionTutorial);
        v("ShowHPTutorial", s.ShowHPTutorial);
        v("EventNum", s.EventNum);
        v("CustomInfo", s.CustomInfo);
        v("RewardState", s.RewardState);
        v("MusicScale", s.MusicScale);
        v("SFXScale", s.SFXScale);
        v("HasVibrations", s.HasVibrations);
        v("ShowDropReason", s.ShowDropReason);
        v("IsAgreePrivacy", s.IsAgreePrivacy);
    }
};

} // namespace seatwise
