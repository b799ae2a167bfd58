/*
 * Shows the seven sign-in days and pays today's reward as the panel closes. OfferToday decides
 * whether to open it, Init takes the current day from SignInModel, and InitUI draws each row as
 * past, current or coming. Both the Get button and the close button end in CloseBtnCB, which calls
 * GetReward before the panel goes. SignInModel decides whether a day is still to be taken, so the
 * panel keeps no such flag of its own.
 */
#include "game/screens/shop/SignPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/FieldReader.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "game/model/DataContral.h"
#include "game/model/PlayerInfo.h"
#include "game/model/SignInModel.h"
#include "game/screens/reward/RewardPanel.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/PanelChildren.h"
#include "game/ui/PanelRegistry.h"
#include "game/ui/RewardGrant.h"
#include "game/ui/UIRoot.h"
#include "game/util/ToolManager.h"

#include <optional>

namespace seatwise {
namespace {

// A row without the named child is skipped, so rows need not all have the same parts.
void ShowChild(engine::GameObject* row, const char* child, bool shown) {
    if (engine::GameObject* o = row->Find(child)) o->SetActive(shown);
}

void SetText(engine::GameObject* row, const char* child, const std::string& text) {
    engine::GameObject* o = row->Find(child);
    if (auto* t = o ? o->GetComponent<engine::Text>() : nullptr) t->SetText(text);
}

// N whole amounts, none negative; nullopt when the field is left out.
template <std::size_t N>
std::optional<std::array<int, N>> ReadAmounts(engine::FieldReader& r, const char* key) {
    // Leaving the field out is allowed and differs from giving zeros: the caller then keeps the
    // amounts set in the class.
    if (!r.Has(key)) return std::nullopt;
    const nlohmann::json& raw = r.Raw(key);
    if (!raw.is_array() || raw.size() != N)
        r.Fail(key, "must be a list of " + std::to_string(N) + " amounts");
    std::array<int, N> out{};
    for (std::size_t i = 0; i < N; ++i) {
        // The type is tested before the value is read, and the value is compared as long long, so
        // a number too large for int is caught before it is narrowed below. The message counts
        // from one: index 0 is reported as amount 1.
        if (!raw[i].is_number_integer() || raw[i].get<long long>() < 0 || raw[i].get<long long>() > 1'000'000)
            r.Fail(key, "amount " + std::to_string(i + 1) + " must be a whole number from 0 to 1000000");
        out[i] = raw[i].get<int>();
    }
    return out;
}

} // namespace

void SignPanel::Register() {
    struct Fields {
        PanelFields panel;
        std::optional<std::array<int, 6>> days;
        std::optional<std::array<int, 3>> seventh;
    };
    engine::ComponentRegistry::Register<Fields>(
        kTypeName,
        [](engine::FieldReader& r) {
            Fields f;
            f.panel.currentSortLayer = r.Int("currentSortLayer", -1);
            f.panel.IsChangeSize = r.Bool("IsChangeSize", true);
            f.days = ReadAmounts<6>(r, "Rewards_1_6");
            f.seventh = ReadAmounts<3>(r, "RewardNum_7");
            return f;
        },
        [](engine::GameObject& object, const Fields& f) {
            SignPanel* panel = object.AddComponent<SignPanel>();
            if (!panel) return;
            panel->currentSortLayer = f.panel.currentSortLayer;
            panel->IsChangeSize = f.panel.IsChangeSize;
            // Amounts missing from the prefab leave the component's own defaults in place.
            if (f.days) panel->Rewards_1_6 = *f.days;
            if (f.seventh) panel->RewardNum_7 = *f.seventh;
        });
}

void SignPanel::Awake() {
    PanelChildren c(*GetGameObject(), kTypeName);
    rootTra_ = c.Object("Root");
    adButtonBtn_ = c.Get<engine::Button>("Root/ADButton");
    nameTmp_ = c.Get<engine::Text>("Root/Name");
    listTra_ = c.Object("Root/List");
    signItemTra_ = c.Object("Root/List/SignItem");
    getBtn_ = c.Get<engine::Button>("Root/Get");
}

// Returns true only if the panel was really created, so a caller can tell whether something now
// covers the screen. The player is tested for null before its tutorial flag is read.
bool SignPanel::OfferToday() {
    const PlayerInfo* player = DataContral::playerData().get();
    if (!player || player->ShowNewTutorial || SignInModel::IsTakenToday() ||
        TutorialManager::IsShowTutorial())
        return false;
    UIRoot* ui = UIRoot::Inst();
    return ui && ui->Add<SignPanel>() != nullptr;
}

void SignPanel::Init() {
    PopupPanel::Init();
    // The sign-in has no advert doubling: its advert button stays hidden.
    SetActive(adButtonBtn_, false);
    buttons_.Add(
        getBtn_.Get(), [this] { GetBtnCB(); }, *this);
    // Goes to the overload that takes a day, which sets Day before InitUI reads it.
    Init(SignInModel::TodayDay());
}

void SignPanel::Init(int day) {
    Day = day;
    InitUI();
}

// Turns a day counted from 1 into a child index counted from 0: day 1 is child 0. Day 0 or a day
// past the last row gives null, which callers must check.
engine::GameObject* SignPanel::DayRow(int day) const {
    if (!listTra_.Get() || day < 1 || day > static_cast<int>(listTra_.Get()->ChildCount())) return nullptr;
    return listTra_.Get()->GetChild(static_cast<std::size_t>(day - 1));
}

void SignPanel::InitUI() {
    if (!listTra_.Get()) return;
    const bool taken = SignInModel::IsTakenToday();
    for (int i = 0; i < static_cast<int>(listTra_.Get()->ChildCount()); ++i) {
        engine::GameObject* row = listTra_.Get()->GetChild(static_cast<std::size_t>(i));
        SetText(row, "Day", "天数 " + std::to_string(i + 1));
        // With Day 3, rows 0 and 1 are past, row 2 is today and the rest are to come. Today's row
        // gets its Finish mark only once the reward is taken, while past rows have it regardless.
        const bool before = i < Day - 1;
        const bool today = i == Day - 1;
        ShowChild(row, "Current", today);
        ShowChild(row, "Next", !today);
        ShowChild(row, "Old", before);
        ShowChild(row, "Finish", before || (today && taken));
        engine::GameObject* icon = row->Find("CurrentItem/Icon");
        if (auto* image = icon ? icon->GetComponent<engine::Image>() : nullptr; image && before) {
            engine::Material grey{std::string(engine::Material::kGreyShader)};
            image->SetMaterial(&grey);
        }
        if (today) {
            engine::Transform& t = row->GetTransform();
            // The pulse loops without end, so an earlier one is stopped before the scale is reset.
            // Otherwise a second InitUI would leave two tweens working on the same row.
            engine::Tweens::Kill(t);
            t.SetLocalScale({1.1f, 1.1f, 1.1f});
            // The scale swings between 1.1 and this target. The seventh row has its own target,
            // with a different factor on each axis.
            const engine::Vec3 pulse =
                i == 6 ? engine::Vec3{1.025f, 1.05f, 1.0f} : engine::Vec3{1.05f, 1.05f, 1.05f};
            engine::TransformTweens::Scale(t, pulse, 0.5f).SetLoops(-1, engine::LoopType::Yoyo);
        }
        // The first six rows have one amount each and the seventh has three. A row beyond the
        // seventh gets its day label but no amount.
        if (i < 6) {
            SetText(row, "CurrentItem/Num", std::to_string(Rewards_1_6[static_cast<std::size_t>(i)]));
        } else if (i == 6) {
            SetText(row, "CurrentItem/Num", std::to_string(RewardNum_7[0]));
            SetText(row, "CurrentItem2/Num", std::to_string(RewardNum_7[1]));
            SetText(row, "CurrentItem3/Num", std::to_string(RewardNum_7[2]));
        }
    }
}

// The amount is the table entry times Multiple. Day 3 is odd, so it gives Coin from index 2, 1500
// by default; day 4 gives Diamond from index 3, 400 by default. A day outside 1 to 7 gives an
// empty list.
std::vector<RewardAmount> SignPanel::DayReward(int day) const {
    if (day >= 1 && day <= 6) {
        const CurrencyType type = day % 2 == 1 ? CurrencyType::Coin : CurrencyType::Diamond;
        return {{type, Rewards_1_6[static_cast<std::size_t>(day - 1)] * Multiple}};
    }
    if (day == 7)
        return {{CurrencyType::Coin, RewardNum_7[0] * Multiple},
                {CurrencyType::Diamond, RewardNum_7[2] * Multiple}};
    return {};
}

// Taken and credited in one save; the icons fly from today's row and the tips rise over the screen
// in front once this panel has gone (it closes right after).
void SignPanel::GetReward() {
    const int day = SignInModel::Take();
    // Zero means there was nothing to take, so closing the panel again on the same day credits
    // nothing.
    if (day == 0) return;
    // Uses the day Take returned rather than Day, so the row and reward match what was recorded
    // even if Init was given another day.
    engine::GameObject* row = DayRow(day);
    const engine::Vec3 from = row ? row->GetTransform().Position() : engine::Vec3{};
    const std::vector<RewardAmount> granted = RewardGrant::Credit(DayReward(day));
    // The amounts and start position are captured by value because the panel may be gone when this
    // runs. FrontBody is called inside the function, so it finds the screen in front at that later
    // moment.
    ToolManager::DoActionRealtime(
        0.0f, [granted, from] { RewardGrant::Show(granted, from, RewardPanel::FrontBody()); });
}

void SignPanel::CloseBtnCB() {
    // Must run before the close, while today's row still exists to give the start position.
    GetReward();
    if (UIRoot* ui = UIRoot::Inst()) ui->Close<SignPanel>(true);
}

void SignPanel::Close() {
    PopupPanel::Close();
    buttons_.Clear();
}

} // namespace seatwise
