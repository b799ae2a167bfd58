#pragma once
// One skin (one SkinData row) as the skin screens see it.
#include "game/model/BaseSkinType.h"

#include <string>

namespace seatwise {
namespace tables {
class SkinData;
}

class SkinModel;

class SkinItemModel {
public:
    SkinItemModel(const tables::SkinData& data, SkinModel& owner) : Data(&data), owner_(&owner) {}

    int ID() const;
    std::string Name() const;
    BaseSkinType SkinType() const;
    SkinUnlockType UnlockType() const;
    // Resource path of the skin's picture.
    std::string Icon() const;
    // Resource path of the grade icon; empty when the art config has none for the grade.
    std::string GradeIcon() const;
    bool IsUnlock() const;
    // A Level skin once enough games were played; never a NewYear skin.
    bool IsCanUnlock() const;
    int RemainTime() const;
    int UseADNum() const;
    int NeedADNum() const;
    bool IsSelect() const;

    const tables::SkinData* Data;

private:
    SkinModel* owner_;
};

} // namespace seatwise
