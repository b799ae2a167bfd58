#pragma once
// A reward row: locked until reached, then claimable (free, or for an
// advert), then claimed, as its saved reward state under `Key` says. It gives
// an amount of energy or a skin; the fields are set where the row is placed
// (prefab fields "RewardType", "SkinType", "Value", "IsAD") or by Init_Coin /
// Init_Skin. A claim is saved and credited at once; the flying icons or the
// new skin's pop-up only show it.
#include "engine/core/Behaviour.h"
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"
#include "game/model/BaseSkinType.h"
#include "game/screens/reward/BaseRewardType.h"
#include "game/ui/PanelButtons.h"

#include <functional>
#include <string>

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
} // namespace engine

namespace seatwise {

class SkinItemModel;

class BaseRewardItem : public engine::Cloneable<BaseRewardItem, engine::Behaviour> {
public:
    static constexpr const char* kTypeName = "BaseRewardItem";
    // Icons in the flight of an energy reward.
    static constexpr int kIconCount = 15;

    BaseRewardItem() = default;
    BaseRewardItem(const BaseRewardItem& other);

    // The prefab component with its four fields.
    static void Register();

    void Init(const std::string& key);
    void Init_Coin(const std::string& key, bool isAD, float value);
    void Init_Skin(const std::string& key, bool isAD, BaseSkinType skinType, float value);
    void AddRewardCB(std::function<void()> cb) { RewardCB = std::move(cb); }
    virtual bool GetRewardState(const std::string& key);
    virtual void SetReward(const std::string& key);
    void RefrshState(bool reached);
    void ADButtonBtnCB();
    void GetBtnCB();
    void GetReward();

    // The skin a Skin row gives: position `Value` − 1 among the kind's skins; null (logged) when the
    // kind has fewer skins.
    SkinItemModel* RewardSkin() const;

    BaseRewardType RewardType = BaseRewardType::Coin;
    BaseSkinType SkinType = BaseSkinType::Meat;
    float Value = 0;
    bool IsAD = false;
    std::string Key;
    int Index = 0;
    bool State = false;
    std::function<void()> RewardCB;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // Children of the prefab (Awake).
    engine::Ref<engine::Image> iconImg_;
    engine::Ref<engine::Image> lockImg_;
    engine::Ref<engine::Image> finishImg_;
    engine::Ref<engine::Text> valueTmp_;
    engine::Ref<engine::Button> adButtonBtn_;
    engine::Ref<engine::Button> getBtn_;
    engine::Ref<engine::GameObject> unLockTra_;
    PanelButtons buttons_;
};

} // namespace seatwise
