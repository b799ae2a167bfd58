#pragma once
// The prop offer of the level: one seat prop or clue prop for a rewarded
// advert ("prop_seattip" / "prop_conditiontip") or for 150 diamonds. The
// opener learns, after the dialog has closed, whether a prop was obtained
// (then it opens the prop's overlay at once).
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"
#include "game/model/CurrencyType.h"
#include "game/ui/PanelButtons.h"
#include "game/ui/PopupPanel.h"

#include <functional>
#include <string>

namespace engine {
class Button;
class GameObject;
class Text;
} // namespace engine

namespace seatwise {

class PropPanel : public engine::Cloneable<PropPanel, PopupPanel> {
public:
    static constexpr const char* kTypeName = "PropPanel";
    bool ShowsCurrency() const override { return true; }
    static constexpr const char* kSeatInfo = "选中一个空位立即分配";
    static constexpr const char* kConditionInfo = "选中一个线索立即完成";

    void Init() override;
    // What is offered (Prop_Seat or Prop_Condition; anything else is refused and the dialog closes),
    // how many one purchase gives, and who hears the outcome.
    void Init(CurrencyType type, int num, std::function<void(bool)> cb);
    void Close() override;
    void CloseBtnCB() override;

    void GetBtnCB();
    void BuyBtnCB();
    void BackBtnCB() { CloseBtnCB(); }

    // "prop_seattip" or "prop_conditiontip".
    static std::string Placement(CurrencyType type);

    CurrencyType Currency = CurrencyType::Prop_Seat;
    int Num = 1;
    int DiamondNum = 150;
    std::function<void(bool)> CB;
    bool IsGet = false;

protected:
    void Awake() override;

private:
    void Grant();

    engine::Ref<engine::Text> infoTmp_;
    engine::Ref<engine::GameObject> seatImg_;
    engine::Ref<engine::GameObject> conditionImg_;
    engine::Ref<engine::Text> numTmp_;
    engine::Ref<engine::Button> getBtn_;
    engine::Ref<engine::Button> buyBtn_;
    engine::Ref<engine::Text> diamondNumTmp_;
    engine::Ref<engine::Button> backBtn_;
    PanelButtons buttons_;
    bool closing_ = false;
};

} // namespace seatwise
