#pragma once
// Saved skin state: adverts watched and unlocked flags per skin (key = kind
// name + id, "Pot2"), and the selected id per kind (missing reads as 1).
#include "game/model/BaseSaveInfo.h"
#include "game/model/BaseSkinType.h"

#include <cstdint>
#include <map>
#include <string>

namespace seatwise {

class SkinInfo : public BaseSaveInfo {
public:
    std::map<std::string, std::int32_t> SkinADNum;
    std::map<std::string, bool> SkinState;
    std::map<BaseSkinType, std::int32_t> CurrentSkinID;

    void InitDefault() override;
    const char* TypeName() const override { return "SkinInfo"; }
    void ReadFields(SaveReader& reader) override;
    void WriteFields(SaveWriter& writer) const override;

    template <typename Self, typename V> static void Fields(Self& s, V& v) {
        v("SkinADNum", s.SkinADNum);
        v("SkinState", s.SkinState);
        v("CurrentSkinID", s.CurrentSkinID);
    }
};

} // namespace seatwise
