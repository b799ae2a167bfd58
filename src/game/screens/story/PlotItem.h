#pragma once
// One chapter row of the story screen: title, progress (finished / levels),
// picture, the completion reward with its amounts (a button, clickable with
// its ready mark once the chapter is finished, gone once the reward is taken),
// the enter button, and the lock over the row while the story mode is locked
// (or while the chapter has no levels to play).
#include "engine/core/Behaviour.h"
#include "engine/core/Cloneable.h"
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

    engine::Text* NameTmp = nullptr;
    engine::Text* InfoTmp = nullptr;
    engine::Button* RewardBtn = nullptr;
    engine::Button* EnterBtn = nullptr;
    engine::Button* LockBtn = nullptr;
    engine::GameObject* RewardListTra = nullptr;
    engine::Image* TipImg = nullptr;
    engine::Image* IconImg = nullptr;
    engine::GameObject* Prop_SeatTra = nullptr;
    engine::GameObject* Prop_ConditionTra = nullptr;
    engine::GameObject* ADTicketTra = nullptr;
    PlotModel* Model = nullptr;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    PanelButtons buttons_;
};

} // namespace seatwise
