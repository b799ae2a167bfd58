/*
 * Gives a tester a list of shortcuts that send fixed amounts to the current world's currencies or
 * open the audio and info panels. Awake finds the close button, Init binds it and the list rows to
 * handlers in buttons_, and Close empties buttons_ again. The handlers look up UIRoot or the
 * current world at the moment of the press, so a missing one makes the press do nothing.
 */
#include "game/screens/debug/DebugPanel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/widgets/Button.h"
#include "game/model/CurrencyType.h"
#include "game/model/DataContral.h"
#include "game/model/WorldModel.h"
#include "game/screens/debug/AudioSettingPanel.h"
#include "game/screens/debug/InfoPanel.h"
#include "game/ui/PanelChildren.h"
#include "game/ui/UIRoot.h"

namespace seatwise {

void DebugPanel::Awake() {
    closeBtn_ = PanelChildren(*GetGameObject(), kTypeName).Get<engine::Button>("Close");
}

void DebugPanel::Init() {
    BasePanel::Init();
    // Clearing first keeps a second Init from binding a row twice.
    buttons_.Clear();
    buttons_.Add(
        closeBtn_.Get(), [this] { CloseBtnCB(); }, *this);
    // The shortcuts are rows of the prefab; a prefab without one offers less.
    PanelChildren c(*GetGameObject(), kTypeName);
    buttons_.Add(
        c.Optional<engine::Button>("List/AddCoin"), [this] { AddCoinBtnCB(); }, *this);
    buttons_.Add(
        c.Optional<engine::Button>("List/AddDiamond"), [this] { AddDiamondBtnCB(); }, *this);
    buttons_.Add(
        c.Optional<engine::Button>("List/Audio"),
        [] {
            if (UIRoot* ui = UIRoot::Inst()) ui->Add<AudioSettingPanel>();
        },
        *this);
    buttons_.Add(
        c.Optional<engine::Button>("List/Info"),
        [] {
            if (UIRoot* ui = UIRoot::Inst()) ui->Add<InfoPanel>();
        },
        *this);
}

// Coin is the currency shown to the player as energy (体力), so this row passes 100000 to the energy
// count.
void DebugPanel::AddCoinBtnCB() {
    if (WorldModel* world = DataContral::CurrentWorld()) world->SetCurrency(CurrencyType::Coin, kCoin);
}

void DebugPanel::AddDiamondBtnCB() {
    if (WorldModel* world = DataContral::CurrentWorld()) world->SetCurrency(CurrencyType::Diamond, kDiamond);
}

void DebugPanel::CloseBtnCB() {
    if (UIRoot* ui = UIRoot::Inst()) ui->Close<DebugPanel>(true);
}

void DebugPanel::Close() {
    BasePanel::Close();
    buttons_.Clear();
}

} // namespace seatwise
