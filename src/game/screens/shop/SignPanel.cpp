#include "game/screens/shop/SignPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "game/model/DataContral.h"
#include "game/model/PlayerInfo.h"
#include "game/model/SignInModel.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/PanelChildren.h"
#include "game/ui/RewardGrant.h"
#include "game/ui/UIRoot.h"

namespace seatwise {
namespace {

void ShowChild(engine::GameObject* row, const char* child, bool shown) {
    if (engine::GameObject* o = row->Find(child)) o->SetActive(shown);
}

void SetText(engine::GameObject* row, const char* child, const std::string& text) {
    engine::GameObject* o = row->Find(child);
    if (auto* t = o ? o->GetComponent<engine::Text>() : nullptr) t->SetText(text);
}

} // namespace

void SignPanel::Awake() {
    PanelChildren c(*GetGameObject(), kTypeName);
    RootTra = c.Object("Root");
    ADButtonBtn = c.Get<engine::Button>("Root/ADButton");
    NameTmp = c.Get<engine::Text>("Root/Name");
    ListTra = c.Object("Root/List");
    SignItemTra = c.Object("Root/List/SignItem");
    GetBtn = c.Get<engine::Button>("Root/Get");
}

bool SignPanel::OfferToday() {
    const PlayerInfo* player = DataContral::playerData().get();
    if (!player || player->ShowNewTutorial || SignInModel::IsTakenToday() || TutorialManager::IsShowTutorial())
        return false;
    UIRoot* ui = UIRoot::Inst();
    return ui && ui->Add<SignPanel>() != nullptr;
}

void SignPanel::Init() {
    PopupPanel::Init();
    // The sign-in has no advert doubling: its advert button stays hidden.
    SetActive(ADButtonBtn, false);
    buttons_.Add(
        GetBtn, [this] { GetBtnCB(); }, *this);
    Init(SignInModel::TodayDay());
}

void SignPanel::Init(int day) {
    Day = day;
    InitUI();
}

engine::GameObject* SignPanel::DayRow(int day) const {
    if (!ListTra || day < 1 || day > static_cast<int>(ListTra->ChildCount())) return nullptr;
    return ListTra->GetChild(static_cast<std::size_t>(day - 1));
}

void SignPanel::InitUI() {
    if (!ListTra) return;
    const bool taken = SignInModel::IsTakenToday();
    for (int i = 0; i < static_cast<int>(ListTra->ChildCount()); ++i) {
        engine::GameObject* row = ListTra->GetChild(static_cast<std::size_t>(i));
        SetText(row, "Day", "天数 " + std::to_string(i + 1));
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
            engine::Tweens::Kill(t);
            t.SetLocalScale({1.1f, 1.1f, 1.1f});
            const engine::Vec3 pulse = i == 6 ? engine::Vec3{1.025f, 1.05f, 1.0f} : engine::Vec3{1.05f, 1.05f, 1.05f};
            engine::TransformTweens::Scale(t, pulse, 0.5f).SetLoops(-1, engine::LoopType::Yoyo);
        }
        if (i < 6) {
            SetText(row, "CurrentItem/Num", std::to_string(Rewards_1_6[static_cast<std::size_t>(i)]));
        } else if (i == 6) {
            SetText(row, "CurrentItem/Num", std::to_string(RewardNum_7[0]));
            SetText(row, "CurrentItem2/Num", std::to_string(RewardNum_7[1]));
            SetText(row, "CurrentItem3/Num", std::to_string(RewardNum_7[2]));
        }
    }
}

std::vector<RewardAmount> SignPanel::DayReward(int day) const {
    if (day >= 1 && day <= 6) {
        const CurrencyType type = day % 2 == 1 ? CurrencyType::Coin : CurrencyType::Diamond;
        return {{type, Rewards_1_6[static_cast<std::size_t>(day - 1)] * Multiple}};
    }
    if (day == 7)
        return {{CurrencyType::Coin, RewardNum_7[0] * Multiple}, {CurrencyType::Diamond, RewardNum_7[2] * Multiple}};
    return {};
}

// Taken and credited in one save; the icons fly from today's row.
void SignPanel::GetReward() {
    const int day = SignInModel::Take();
    if (day == 0) return;
    engine::GameObject* row = DayRow(day);
    const engine::Vec3 from = row ? row->GetTransform().Position() : engine::Vec3{};
    RewardGrant::Grant(DayReward(day), from, nullptr);
}

void SignPanel::CloseBtnCB() {
    GetReward();
    if (UIRoot* ui = UIRoot::Inst()) ui->Close<SignPanel>(true);
}

void SignPanel::Close() {
    PopupPanel::Close();
    buttons_.Clear();
}

} // namespace seatwise
