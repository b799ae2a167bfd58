/*
 * Counts the day's shares and shows what they unlock. InitUI ties each reward row to its key, and
 * RefreshUI derives rows and marks from the world's share count, both on opening and after a
 * successful share. Update separately runs the countdown to local midnight.
 */
#include "game/screens/shop/SharePanel.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Clock.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "game/config/Const.h"
#include "game/model/DataContral.h"
#include "game/model/WorldModel.h"
#include "game/screens/reward/BaseRewardItem.h"
#include "game/sdk/SDKManager.h"
#include "game/ui/PanelChildren.h"
#include "game/ui/UIRoot.h"
#include "game/util/EngineExtension.h"

#include <string>

namespace seatwise {

void SharePanel::Awake() {
    PanelChildren c(*GetGameObject(), kTypeName);
    rootImg_ = c.Get<engine::Image>("Root");
    nameTmp_ = c.Get<engine::Text>("Root/Name");
    closeBtn_ = c.Get<engine::Button>("Root/Close");
    refreshTimeTmp_ = c.Get<engine::Text>("Root/RefreshTime");
    shareBtn_ = c.Get<engine::Button>("Root/Share");
    freeListTra_ = c.Object("Root/FreeList");
    shareRewardItemImg_ = c.Object("Root/FreeList/ShareRewardItem");
    progressListTra_ = c.Object("Root/ProgressList");
    progressItemTra_ = c.Object("Root/ProgressList/ProgressItem");
}

void SharePanel::Init() {
    PopupPanel::Init();
    bar_.BringToFront();
    buttons_.Add(
        closeBtn_.Get(), [this] { CloseBtnCB(); }, *this);
    buttons_.Add(
        shareBtn_.Get(), [this] { ShareBtnCB(); }, *this);
    InitUI();
}

void SharePanel::InitUI() {
    for (std::size_t i = 0; freeListTra_.Get() && i < freeListTra_.Get()->ChildCount(); ++i) {
        // Keys count from 1, so the first row uses the suffix 1. The order of the children
        // therefore decides which reward a row stands for.
        if (auto* item = freeListTra_.Get()->GetChild(i)->GetComponent<BaseRewardItem>())
            item->Init(std::string(Const::ShareRewardKey) + std::to_string(i + 1));
    }
    RefreshUI();
}

void SharePanel::RefreshUI() {
    const WorldModel* world = DataContral::CurrentWorld();
    // Without a world the count is 0 and nothing is reached. With 2 shares, rows and marks 0 and 1
    // are reached and index 2 is not.
    const int shares = world ? world->DayShareNum() : 0;
    for (std::size_t i = 0; freeListTra_.Get() && i < freeListTra_.Get()->ChildCount(); ++i) {
        if (auto* item = freeListTra_.Get()->GetChild(i)->GetComponent<BaseRewardItem>())
            item->RefrshState(static_cast<int>(i) < shares);
    }
    for (std::size_t i = 0; progressListTra_.Get() && i < progressListTra_.Get()->ChildCount(); ++i) {
        engine::GameObject* mark = progressListTra_.Get()->GetChild(i);
        const bool done = static_cast<int>(i) < shares;
        if (engine::GameObject* o = mark->Find("Finish")) o->SetActive(done);
        if (engine::GameObject* o = mark->Find("UnFinish")) o->SetActive(!done);
    }
}

void SharePanel::ShareBtnCB() {
    SDKManager* sdk = SDKManager::Inst();
    if (!sdk) return;
    engine::Ref<SharePanel> self(this);
    sdk->Share(kShareText, [self](bool shared) {
        // The world is fetched when the answer arrives, not captured at the press, as the answer
        // may come later.
        WorldModel* world = DataContral::CurrentWorld();
        if (!shared || !world) return;
        // The share is counted and saved even if the panel has gone; only the refresh needs it.
        // The event below reads the count after this increase, so the first share of the day is
        // sent as 1.
        world->AddDayShareNum();
        DataContral::SaveData();
        if (SharePanel* panel = self.Get()) panel->RefreshUI();
        if (SDKManager* s = SDKManager::Inst())
            s->SendEvent("share", std::map<std::string, std::string>{
                                      {"number", std::to_string(world->DayShareNum())}});
    });
}

// The text is set only when the second shown changes.
void SharePanel::Update() {
    if (!refreshTimeTmp_.Get()) return;
    const std::int64_t micros = DataContral::Clock().NowLocalMicros();
    const std::int64_t day = 86'400'000'000;
    // Adding a day before the second modulo keeps the result in 0 to 86399 even for a negative
    // clock value. At 23:00 it is 82800, which leaves 3600 seconds; at midnight exactly, 86400 are
    // left, so the countdown never shows 0.
    const int secondsOfDay = static_cast<int>(((micros % day) + day) % day / 1'000'000);
    const int left = SecondsToMidnight(secondsOfDay);
    // shownSeconds_ starts at -1, a value the countdown can't have, so the first update sets the
    // text.
    if (left == shownSeconds_) return;
    shownSeconds_ = left;
    refreshTimeTmp_.Get()->SetText(EngineExtension::ToTimeStr(left, false));
}

void SharePanel::CloseBtnCB() {
    if (UIRoot* ui = UIRoot::Inst()) ui->Close<SharePanel>(true);
}

void SharePanel::Close() {
    PopupPanel::Close();
    bar_.Restore();
    buttons_.Clear();
}

} // namespace seatwise
