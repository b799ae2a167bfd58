#pragma once
// The seven-day sign-in, opened once a day at the first home visit after the
// new-player tutorial. Rows "Root/List/SignItem…" show the days: those taken
// (grey icon), today's (pulsing) and those to come. Closing it in any way takes
// today's reward, once a day (SignInModel keeps the day); opened again on a
// day already taken it shows that day as done and gives nothing. Days 1, 3, 5
// give energy, 2, 4, 6 diamonds, day 7 both (the first and third amount of
// RewardNum_7; the middle one has no currency and its block stays hidden).
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"
#include "game/ui/PanelButtons.h"
#include "game/ui/PopupPanel.h"
#include "game/ui/RewardGrant.h"

#include <array>
#include <vector>

namespace engine {
class Button;
class GameObject;
class Text;
} // namespace engine

namespace seatwise {

class SignPanel : public engine::Cloneable<SignPanel, PopupPanel> {
public:
    static constexpr const char* kTypeName = "SignPanel";
    static constexpr int kIconCount = 15;

    SignPanel() = default;
    SignPanel(const SignPanel& other)
        : engine::Cloneable<SignPanel, PopupPanel>(other), Rewards_1_6(other.Rewards_1_6),
          RewardNum_7(other.RewardNum_7) {}

    // The panel component; its prefab may set the amounts ("Rewards_1_6": six, "RewardNum_7": three).
    static void Register();

    void Init() override;
    void Init(int day);
    void InitUI();
    void GetBtnCB() { CloseBtnCB(); }
    void GetReward();
    void CloseBtnCB() override;
    void Close() override;

    // What day `day` gives, `multiple` times over; nothing outside 1..7.
    std::vector<RewardAmount> DayReward(int day) const;
    // Opens the panel when today's sign-in is still to be taken; true when it opened.
    static bool OfferToday();

    int Day = 1;
    int Multiple = 1;
    std::array<int, 6> Rewards_1_6{500, 200, 1500, 400, 3000, 600};
    std::array<int, 3> RewardNum_7{5000, 30, 800};
    int RewardCardID = 103;

protected:
    void Awake() override;

private:
    // Children of the prefab (Awake).
    engine::Ref<engine::Button> adButtonBtn_;
    engine::Ref<engine::GameObject> rootTra_;
    engine::Ref<engine::Text> nameTmp_;
    engine::Ref<engine::GameObject> signItemTra_;
    engine::Ref<engine::GameObject> listTra_;
    engine::Ref<engine::Button> getBtn_;
    engine::GameObject* DayRow(int day) const;
    PanelButtons buttons_;
};

} // namespace seatwise
