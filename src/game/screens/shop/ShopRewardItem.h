#pragma once
// One row of the shop: it sells `RewardNum` of `currencyType` for
// `ConsumeNum` of `ConsumeType`, or (with `IsAD`) for `ConsumeNum` adverts
// counted in the player counter `SaveKey`, so the count survives closing the
// shop and the game. The six settings are the row's prefab fields (see
// docs/shop.md). What is bought is credited and saved with the price in one
// step; the flying icons and tips only show it.
#include "engine/core/Behaviour.h"
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"
#include "game/model/CurrencyType.h"
#include "game/ui/PanelButtons.h"

#include <string>

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

namespace seatwise {

class ShopRewardItem : public engine::Cloneable<ShopRewardItem, engine::Behaviour> {
public:
    static constexpr const char* kTypeName = "ShopRewardItem";

    ShopRewardItem() = default;
    ShopRewardItem(const ShopRewardItem& other);

    // The prefab component with its six fields.
    static void Register();

    void Init();
    void InitUI();
    void RefreshADUI();
    void GetReward();
    void ADButtonBtnCB();
    void BuyBtnCB();

    // The advert progress label: "领取 2/3".
    static std::string ADScaleText(int count, int needed);
    // What a shortfall of `type` says (diamonds open their offer instead).
    static std::string ShortTip(CurrencyType type);
    // The placement an advert row sends: the name of what it gives.
    static std::string CurrencyName(CurrencyType type);

    std::string SaveKey;
    CurrencyType currencyType = CurrencyType::Diamond;
    int RewardNum = 0;
    bool IsAD = false;
    CurrencyType ConsumeType = CurrencyType::Diamond;
    int ConsumeNum = 0;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // Children of the prefab (Awake).
    engine::Ref<engine::Button> adButtonBtn_;
    engine::Ref<engine::Button> buyBtn_;
    engine::Ref<engine::Image> lockImg_;
    engine::Ref<engine::Image> iconImg_;
    engine::Ref<engine::Image> buyIconImg_;
    engine::Ref<engine::Text> nameTmp_;
    engine::Ref<engine::Text> numTmp_;
    engine::Ref<engine::Text> buyNumTmp_;
    engine::Ref<engine::Text> adScaleTmp_;
    PanelButtons buttons_;
};

} // namespace seatwise
