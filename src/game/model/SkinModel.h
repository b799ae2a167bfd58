#pragma once
// Skins of the three kinds over the saved SkinInfo and the SkinData table:
// unlocked flags, adverts watched, the selected skin per kind.
#include "game/model/BaseSkinType.h"
#include "game/model/SkinInfo.h"
#include "game/model/SkinItemModel.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace seatwise {
namespace tables {
class GameConfigurations;
}

class SkinModel {
public:
    // `playNum` reads the world's games-played counter (for IsCanUnlock).
    void Init(std::shared_ptr<SkinInfo> info, const tables::GameConfigurations& tables,
              std::function<int()> playNum);

    // The unlocked flag; a missing one is created as false.
    bool GetSkinState(BaseSkinType type, int id);
    void SetSkinState(BaseSkinType type, int id, bool state);
    void UnlockItem(BaseSkinType type, int id) { SetSkinState(type, id, true); }
    // Adverts watched; a missing count is created as 0.
    int GetADNum(BaseSkinType type, int id);
    // One more advert; unlocks the skin when the count reaches its ADTime.
    void AddADNum(BaseSkinType type, int id);
    // The selected id (created as 1), clamped to [1, skins of the kind].
    int GetCurrentSkinID(BaseSkinType type);
    // Selects and raises OnSkinChange with the kind; nothing when already selected.
    void Select(BaseSkinType type, int id);

    // The locked skins that an advert may unlock (not the season ones), kinds in order, skins in
    // table order.
    std::vector<SkinItemModel*> LockedSkins() const;
    // The free-skin offer of one of those, chosen at random; nothing when none is left.
    void TryShowLockSkinPanel();

    // The skin, or nullptr when the kind has no skin with that id.
    SkinItemModel* Find(BaseSkinType type, int id) const;
    int PlayNum() const { return playNum_ ? playNum_() : 0; }

    static std::string Key(BaseSkinType type, int id);

    std::shared_ptr<SkinInfo> Info;
    std::map<BaseSkinType, std::vector<std::unique_ptr<SkinItemModel>>> SkinListDictionary;
    std::map<BaseSkinType, std::map<int, SkinItemModel*>> SkinDictionary;

private:
    std::function<int()> playNum_;
};

} // namespace seatwise
