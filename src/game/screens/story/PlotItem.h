#pragma once
// One chapter row of the story screen: title, progress (finished / levels),
// picture, the completion reward with its amounts (a button, clickable with
// its ready mark once the chapter is finished, gone once the reward is taken),
// the enter button, and the lock over the row while the story mode is locked
// (or while the chapter has no levels to play).
#include "engine/core/Behaviour.h"
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"
#include "game/ui/PanelButtons.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
} // namespace engine

namespace seatwise {

class PlotModel;

class PlotItem : public engine::Cloneable<PlotItem, engine::Behaviour> {
public:
    static constexpr const char* kTypeName = "PlotItem";

    PlotItem() = default;
    PlotItem(const PlotItem& other) : engine::Cloneable<PlotItem, engine::Behaviour>(other) {}

    void Init(PlotModel* model);
    void InitUI();
    void RewardState();
    // The row can be entered: the story mode is open and the chapter has levels.
    bool IsOpen() const;

    void RewardBtnCB();
    void EnterBtnCB();

    // The chapter the row shows (null before Init).
    PlotModel* Model() const { return model_; }
    engine::Button* RewardBtn() const { return rewardBtn_.Get(); }
    engine::Button* EnterBtn() const { return enterBtn_.Get(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // Children of the prefab (Awake).
    engine::Ref<engine::Text> nameTmp_;
    engine::Ref<engine::Text> infoTmp_;
    engine::Ref<engine::Button> rewardBtn_;
    engine::Ref<engine::Button> enterBtn_;
    engine::Ref<engine::Button> lockBtn_;
    engine::Ref<engine::GameObject> rewardListTra_;
    engine::Ref<engine::Image> tipImg_;
    engine::Ref<engine::Image> iconImg_;
    engine::Ref<engine::GameObject> prop_SeatTra_;
    engine::Ref<engine::GameObject> prop_ConditionTra_;
    engine::Ref<engine::GameObject> adTicketTra_;
    PlotModel* model_ = nullptr;
    PanelButtons buttons_;
};

} // namespace seatwise
