/*
 * Builds the skins of the three kinds from the table and keeps their unlock flags, advert counts
 * and selection in the saved SkinInfo. Init has to run before the state methods, which dereference
 * Info. The lists own the skin items and the id maps point to the same objects, while the items
 * call back into this model for their state. Adverts lead to an unlock through AddADNum, and a
 * changed selection is announced by an event.
 */
#include "game/model/SkinModel.h"

#include "GameConfigurations.pb.h"
#include "engine/platform/Log.h"
#include "game/config/TableLookups.h"
#include "game/screens/skin/FreeSkinPanel.h"
#include "game/startup/EvtDispatcher.h"
#include "game/ui/UIRoot.h"
#include "game/util/GameRandom.h"

#include <algorithm>
#include <limits>

namespace seatwise {

std::string SkinModel::Key(BaseSkinType type, int id) {
    return BaseSkinTypeName(type) + std::to_string(id);
}

void SkinModel::Init(std::shared_ptr<SkinInfo> info, const tables::GameConfigurations& tables,
                     std::function<int()> playNum) {
    Info = std::move(info);
    playNum_ = std::move(playNum);
    // First states are written only when no skin state was ever saved.
    const bool firstBuild = Info->SkinState.empty();
    // Both maps are rebuilt together, since SkinDictionary holds plain pointers to items that the
    // lists own.
    SkinListDictionary.clear();
    SkinDictionary.clear();
    for (BaseSkinType type : {BaseSkinType::Meat, BaseSkinType::Pot, BaseSkinType::Hand}) {
        auto& list = SkinListDictionary[type];
        auto& byId = SkinDictionary[type];
        for (const tables::SkinData* row : TableLookups::SkinsOfType(tables, static_cast<int>(type))) {
            list.push_back(std::make_unique<SkinItemModel>(*row, *this));
            // The pointer stays valid while the list grows, because only the unique_ptr moves, not
            // the item. A duplicate id stays in the list and counts towards its size, but Find
            // returns the first one.
            if (!byId.emplace(row->id(), list.back().get()).second) {
                engine::LogError("SkinData: two {} skins with id {}; the first one is used",
                                 BaseSkinTypeName(type), row->id());
            }
            // The flag was taken before the loop: SkinState stops being empty as soon as the first
            // skin is written, so testing it here would skip the rest.
            if (firstBuild) {
                // With no adverts watched yet, a Level skin with an adtime of 0 starts unlocked
                // and one with 2 starts locked. Skins of another unlock type start locked.
                const bool unlocked = row->unlocktype() == static_cast<int>(SkinUnlockType::Level) &&
                                      GetADNum(type, row->id()) >= row->adtime();
                SetSkinState(type, row->id(), unlocked);
            }
        }
    }
}

bool SkinModel::GetSkinState(BaseSkinType type, int id) {
    return Info->SkinState[Key(type, id)];
}

void SkinModel::SetSkinState(BaseSkinType type, int id, bool state) {
    Info->SkinState[Key(type, id)] = state;
}

int SkinModel::GetADNum(BaseSkinType type, int id) {
    return Info->SkinADNum[Key(type, id)];
}

void SkinModel::AddADNum(BaseSkinType type, int id) {
    std::int32_t& count = Info->SkinADNum[Key(type, id)];
    if (count < std::numeric_limits<std::int32_t>::max()) count += 1;
    // The count is raised before this lookup, so an advert for an unknown id is still recorded,
    // and only the unlock is skipped.
    const SkinItemModel* item = Find(type, id);
    if (!item) {
        engine::LogError("AddADNum: no {} skin with id {}", BaseSkinTypeName(type), id);
        return;
    }
    // With 3 adverts needed, the first two only count and the third unlocks.
    if (count >= item->NeedADNum()) SetSkinState(type, id, true);
}

int SkinModel::GetCurrentSkinID(BaseSkinType type) {
    auto it = Info->CurrentSkinID.try_emplace(type, 1).first;
    const int count = static_cast<int>(SkinListDictionary[type].size());
    // Only the returned value is clamped; the stored id stays as it is. A stored 9 with 6 skins
    // returns 6. The inner max keeps the upper bound at 1 or more for an empty kind, as std::clamp
    // needs its bounds in order.
    return std::clamp(it->second, 1, std::max(count, 1));
}

void SkinModel::Select(BaseSkinType type, int id) {
    auto it = Info->CurrentSkinID.try_emplace(type, 1).first;
    // Compares with the stored id, not the clamped one. A missing entry has just been created as
    // 1, so selecting 1 then raises no event.
    if (it->second == id) return;
    it->second = id;
    // Raised after the id is stored, so a listener that asks for the current skin gets the new
    // one.
    EvtDispatcher::Trigger(Events::OnSkinChange, {std::any(type)});
}

std::vector<SkinItemModel*> SkinModel::LockedSkins() const {
    std::vector<SkinItemModel*> locked;
    for (BaseSkinType type : {BaseSkinType::Meat, BaseSkinType::Pot, BaseSkinType::Hand}) {
        // Uses find because operator[] would insert a missing kind and is not available in a const
        // method.
        auto kind = SkinListDictionary.find(type);
        if (kind == SkinListDictionary.end()) continue;
        for (const auto& skin : kind->second) {
            if (!skin->IsUnlock() && skin->UnlockType() != SkinUnlockType::NewYear)
                locked.push_back(skin.get());
        }
    }
    return locked;
}

void SkinModel::TryShowLockSkinPanel() {
    const std::vector<SkinItemModel*> locked = LockedSkins();
    // Leaves before a panel is added, and keeps the random pick below from working on an empty
    // range.
    if (locked.empty()) return;
    UIRoot* ui = UIRoot::Inst();
    FreeSkinPanel* panel = ui ? ui->Add<FreeSkinPanel>() : nullptr;
    if (!panel) return;
    const int pick = GameRandom::Get().Range(0, static_cast<int>(locked.size()));
    panel->SetSkin(locked[static_cast<std::size_t>(pick)]);
}

SkinItemModel* SkinModel::Find(BaseSkinType type, int id) const {
    auto kind = SkinDictionary.find(type);
    if (kind == SkinDictionary.end()) return nullptr;
    auto it = kind->second.find(id);
    return it == kind->second.end() ? nullptr : it->second;
}

} // namespace seatwise
