/*
 * Builds the house advert from its prefab, places it on the interface and passes its button
 * presses to the callbacks given to Open. The opener drives the rest: SetSecondsLeft during the
 * countdown, ShowRewarded when it has paid, Remove at the end. A press on the close button does
 * not take the advert down by itself; it only calls onClose_.
 */
#include "game/sdk/HouseAdvert.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/render/Color.h"
#include "engine/resources/Prefabs.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "game/ui/PanelChildren.h"
#include "game/ui/UIRoot.h"

#include <cmath>

namespace seatwise {

HouseAdvert* HouseAdvert::Open(std::function<void()> onClose, std::function<void()> onClick) {
    UIRoot* ui = UIRoot::Inst();
    if (!ui || !ui->RootTra()) {
        engine::LogWarning("house advert: no interface to show it on");
        return nullptr;
    }
    engine::GameObject* object = engine::Prefabs::Instantiate(kResource);
    HouseAdvert* advert = object ? object->GetComponent<HouseAdvert>() : nullptr;
    if (!advert) {
        engine::LogError("house advert: \"{}\" did not load or lacks its component", kResource);
        // Without this, a prefab lacking the component would leave its new object behind.
        if (object) engine::Destroy(object);
        return nullptr;
    }
    ui->AddToRoot(*object);
    ui->AddCanvas(*object, kSortLayer);
    advert->onClose_ = std::move(onClose);
    advert->onClick_ = std::move(onClick);
    if (engine::Text* hint = advert->hintTxt_.Get()) hint->SetText(kHintWatching);
    return advert;
}

HouseAdvert* HouseAdvert::Shown() {
    UIRoot* ui = UIRoot::Inst();
    engine::GameObject* root = ui ? ui->RootTra() : nullptr;
    HouseAdvert* advert = root ? root->GetComponentInChildren<HouseAdvert>() : nullptr;
    // Remove takes effect at the end of the frame, so an advert already removed in this frame must
    // not count as shown.
    return advert && !advert->GetGameObject()->IsDestroyPending() ? advert : nullptr;
}

void HouseAdvert::Awake() {
    PanelChildren c(*GetGameObject(), kTypeName);
    numTxt_ = c.Get<engine::Text>("Root/Countdown/Num");
    hintTxt_ = c.Get<engine::Text>("Root/Hint");
    closeBtn_ = c.Get<engine::Button>("Root/Close");
    playBtn_ = c.Get<engine::Button>("Root/Play");
    Listen(closeBtn_.Get(), [this] { CloseBtnCB(); });
    Listen(playBtn_.Get(), [this] { PlayBtnCB(); });
}

void HouseAdvert::Listen(engine::Button* button, std::function<void()> action) {
    if (!button) return;
    const engine::ListenerId id =
        button->OnClick().AddListener(std::move(action), engine::Ref<engine::Component>(this));
    // OnDestroy needs both the button and the id to remove the listener; a button that is gone by
    // then is skipped.
    listeners_.emplace_back(engine::Ref<engine::Button>(button), id);
}

void HouseAdvert::OnDestroy() {
    for (auto& [button, id] : listeners_) {
        if (engine::Button* b = button.Get()) b->OnClick().RemoveListener(id);
    }
    listeners_.clear();
}

void HouseAdvert::SetSecondsLeft(double seconds) {
    // Rounding up keeps 0 for the real end: 14.2 shows 15 and 0.3 still shows 1. Negative,
    // infinite and NaN values show 0. Since shownSeconds_ starts at -1, the first call writes the
    // text even for 0.
    const int whole = std::isfinite(seconds) && seconds > 0.0 ? static_cast<int>(std::ceil(seconds)) : 0;
    if (whole == shownSeconds_) return; // the text is only rebuilt when the number changes
    shownSeconds_ = whole;
    if (engine::Text* text = numTxt_.Get()) text->SetText(std::to_string(whole));
}

void HouseAdvert::ShowRewarded() {
    // Set ahead of the hint check, so the back key can close a paid advert even when the prefab
    // has no hint text.
    rewarded_ = true;
    SetSecondsLeft(0);
    engine::Text* hint = hintTxt_.Get();
    if (!hint) return;
    hint->SetText(kHintRewarded);
    hint->SetColor(engine::Color::FromBytes(0x32, 0x9A, 0x4F)); // success green (shade), readable on cream
}

void HouseAdvert::Remove() {
    // The object lives until the end of the frame; with both callbacks dropped, a late press
    // reaches nobody.
    onClose_ = nullptr;
    onClick_ = nullptr;
    engine::Destroy(GetGameObject());
}

void HouseAdvert::CloseBtnCB() {
    // The call may remove this advert; keep the callback alive through it.
    if (auto close = onClose_) close();
}

void HouseAdvert::BackKeyCB() {
    if (rewarded_) CloseBtnCB();
}

void HouseAdvert::PlayBtnCB() {
    if (auto click = onClick_) click();
}

} // namespace seatwise
