/*
 * Presents one skin by joining its table row with the saved state reached through the owning
 * SkinModel. Fixed properties come from the row; unlock, advert and selection questions go to the
 * owner with the skin's kind and id. Both are held by plain pointer, so they must outlive the
 * item.
 */
#include "game/model/SkinItemModel.h"

#include "GameConfigurations.pb.h"
#include "game/config/ResourcesConfig.h"
#include "game/config/SkinIconPath.h"
#include "game/model/DataContral.h"
#include "game/model/SkinModel.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace seatwise {

int SkinItemModel::ID() const {
    return Data->id();
}
std::string SkinItemModel::Name() const {
    return Data->name();
}
BaseSkinType SkinItemModel::SkinType() const {
    return static_cast<BaseSkinType>(Data->skintype());
}
SkinUnlockType SkinItemModel::UnlockType() const {
    return static_cast<SkinUnlockType>(Data->unlocktype());
}

std::string SkinItemModel::Icon() const {
    return SkinIconPath(Data->skintype(), ID(), Data->imagename()).value_or(std::string());
}

std::string SkinItemModel::GradeIcon() const {
    return DataContral::Config() ? DataContral::Config()->SkinGradeIcon(Data->grade()) : std::string();
}

bool SkinItemModel::IsUnlock() const {
    // Although this method is const, the call can add a missing flag to the saved record.
    return owner_->GetSkinState(SkinType(), ID());
}

bool SkinItemModel::IsCanUnlock() const {
    return UnlockType() == SkinUnlockType::Level && owner_->PlayNum() >= Data->unlocktime();
}

int SkinItemModel::RemainTime() const {
    // Subtracted in 64 bits so extreme values cannot overflow, then clamped to int. Negative once
    // more games were played than needed: 5 needed and 8 played gives -3.
    const std::int64_t remain = static_cast<std::int64_t>(Data->unlocktime()) - owner_->PlayNum();
    return static_cast<int>(
        std::clamp<std::int64_t>(remain, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
int SkinItemModel::UseADNum() const {
    return owner_->GetADNum(SkinType(), ID());
}
int SkinItemModel::NeedADNum() const {
    return Data->adtime();
}
bool SkinItemModel::IsSelect() const {
    // Compares with the clamped selection, which can differ from the stored id.
    return owner_->GetCurrentSkinID(SkinType()) == ID();
}

} // namespace seatwise
