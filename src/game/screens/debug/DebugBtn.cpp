/*
 * Counts clicks on a button and, at every ClickNum-th one, fires DebugEvent if the player's saved
 * counter still allows it. Register fills the settings from prefab fields, Awake hooks the click,
 * and Start turns a non-empty Opens into a DebugEvent listener. The debug setting is checked when
 * a screen is about to open, not while clicks are counted.
 */
#include "game/screens/debug/DebugBtn.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/widgets/Button.h"
#include "game/model/DataContral.h"
#include "game/model/PlayerModel.h"
#include "game/screens/debug/AudioSettingPanel.h"
#include "game/screens/debug/DebugPanel.h"
#include "game/ui/UIRoot.h"

namespace seatwise {
namespace {

// The screens a DebugBtn may open from a prefab, only while the debug setting is on.
void OpenDeveloperScreen(const std::string& name) {
    UIRoot* ui = UIRoot::Inst();
    if (!ui) return;
    if (!DataContral::Options().IsDebug) {
        engine::LogInfo("DebugBtn: \"{}\" opens only with the debug setting on", name);
        return;
    }
    if (name == DebugPanel::kTypeName) {
        ui->Add<DebugPanel>();
    } else if (name == AudioSettingPanel::kTypeName) {
        ui->Add<AudioSettingPanel>();
    } else {
        engine::LogError("DebugBtn: no developer screen \"{}\"", name);
    }
}

} // namespace

// Only the settings are copied. The DebugEvent listeners and the click count start fresh, and a
// clone wires Opens in its own Start.
DebugBtn::DebugBtn(const DebugBtn& other)
    : engine::Cloneable<DebugBtn>(other), Key(other.Key), GiftNum(other.GiftNum), ClickNum(other.ClickNum),
      IsReward(other.IsReward), RewardType(other.RewardType), RewardNum(other.RewardNum), Opens(other.Opens) {
}

void DebugBtn::Register() {
    struct Fields {
        std::string key, opens;
        int giftNum = 1, clickNum = 5;
        bool isReward = false;
    };
    engine::ComponentRegistry::Register<Fields>(
        kTypeName,
        [](engine::FieldReader& r) {
            Fields f;
            f.key = r.String("Key", "");
            f.giftNum = r.Int("GiftNum", 1);
            f.clickNum = r.Int("ClickNum", 5);
            f.isReward = r.Bool("IsReward", false);
            f.opens = r.String("opens", "");
            // With 0 or less, every tap would pass the test in OnClick, just as with 1.
            if (f.clickNum < 1) r.Fail("ClickNum", "at least one tap");
            return f;
        },
        [](engine::GameObject& object, const Fields& f) {
            auto* button = object.AddComponent<DebugBtn>();
            if (!button) return;
            button->Key = f.key;
            button->GiftNum = f.giftNum;
            button->ClickNum = f.clickNum;
            button->IsReward = f.isReward;
            button->Opens = f.opens;
        });
}

void DebugBtn::Awake() {
    btn_ = GetGameObject()->GetComponent<engine::Button>();
    if (!btn_) {
        engine::LogError("DebugBtn on \"{}\": no button on the same object", GetGameObject()->Name());
        return;
    }
    buttons_.Add(
        btn_.Get(), [this] { OnClick(); }, *this);
}

// Register assigns Opens after AddComponent has returned, so it is read here rather than in Awake.
void DebugBtn::Start() {
    if (!Opens.empty()) {
        std::string name = Opens;
        DebugEvent.AddListener([name] { OpenDeveloperScreen(name); }, engine::Ref<engine::Component>(this));
    }
}

// With ClickNum 5, four taps return early and the fifth sets num back to 0. The reset comes before
// the other tests, so a refused round also starts counting anew.
void DebugBtn::OnClick() {
    if (++num < ClickNum) return;
    num = 0;
    if (!IsReward) return;
    PlayerModel* player = DataContral::Player().get();
    // With GiftNum 1, a stored count of 0 passes and 1 is refused.
    if (!player || player->GetCustomInfo(Key) >= GiftNum) return;
    DebugEvent.Invoke();
    player->AddCustomInfo(Key);
}

void DebugBtn::OnDestroy() {
    buttons_.Clear();
}

} // namespace seatwise
