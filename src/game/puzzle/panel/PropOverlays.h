#pragma once
// The two props on the in-level panel: its seat and clue prop buttons, the
// seat overlay with one mark on the own seat of every waiting person (a tap
// seats that person) and the clue overlay that makes every open clue row
// tappable (a tap seats every person the clue depends on). Without a prop
// the button offers one (PropPanel) and opens the overlay once it is had.
// It rides on the in-level panel's object and reads the panel's children.
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"
#include "engine/ui/events/CallbackList.h"
#include "game/model/CurrencyType.h"
#include "game/ui/PanelButtons.h"

#include <vector>

namespace engine {
class Button;
class GameObject;
} // namespace engine

namespace seatwise {

class ConditionItem;
class GamePanel;

class PropOverlays : public engine::Cloneable<PropOverlays> {
public:
    static constexpr const char* kTypeName = "PropOverlays";
    // Adds the props to the open in-level panel, once; nothing when none is open.
    static void AttachToOpenLevel();

    void SeatBtnCB();
    void ConditionBtnCB();
    void ShowSeatProp();
    void HideSeatProp();
    void CreatUnknowItem(int personId);
    void ShowConditionProp();
    void HideConditionProp();
    void ShowPropButtons(bool show);
    // The taps on a mark and on a clue row.
    void UseSeatProp(int personId);
    void UseConditionProp(ConditionItem& row);

    std::vector<engine::Ref<engine::GameObject>> TempUnknowItemList;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Offer(CurrencyType type, void (PropOverlays::*open)());
    GamePanel* Panel() const;

    engine::Ref<engine::Button> seatBtn_;
    engine::Ref<engine::Button> conditionBtn_;
    engine::Ref<engine::Button> seatClose_;
    engine::Ref<engine::Button> conditionClose_;
    engine::Ref<engine::GameObject> seatOverlay_;
    engine::Ref<engine::GameObject> conditionOverlay_;
    engine::Ref<engine::GameObject> markTemplate_;
    PanelButtons buttons_;
    std::vector<std::pair<engine::Ref<engine::Button>, engine::ListenerId>> rowClicks_;
};

} // namespace seatwise
