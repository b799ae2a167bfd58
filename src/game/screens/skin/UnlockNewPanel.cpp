/*
 * Plays a timed unlock show and then closes its own panel. Init fills in the picture and name,
 * hides the title and info by scaling them to zero, and starts the IStart routine, which runs the
 * steps in sequence with waits between them. The tweens run alongside the routine, so the wait
 * after each step has to be matched by hand to the tween lengths.
 */
#include "game/screens/skin/UnlockNewPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/audio/AudioControl.h"
#include "game/sdk/HouseAdvert.h"
#include "game/ui/PanelChildren.h"
#include "game/ui/UIRoot.h"

namespace seatwise {

void UnlockNewPanel::Awake() {
    PanelChildren c(*GetGameObject(), kTypeName);
    rootTra_ = c.Object("Root");
    iconImg_ = c.Get<engine::Image>("Root/Icon");
    lockIconImg_ = c.Get<engine::Image>("Root/LockIcon");
    infoTra_ = c.Object("Root/Info");
    nameTmp_ = c.Get<engine::Text>("Root/Info/Name");
    titleTra_ = c.Object("Root/Title");
}

void UnlockNewPanel::Init(const std::string& name, const std::string& icon, engine::Vec3 pos,
                          std::function<void()> cb) {
    // Zero scale hides the title and the info while leaving them active; IStart later scales them
    // up to 1.
    if (auto* titleTra = titleTra_.Get()) titleTra->GetTransform().SetLocalScale({0, 0, 0});
    if (auto* infoTra = infoTra_.Get()) infoTra->GetTransform().SetLocalScale({0, 0, 0});
    if (auto* iconImg = iconImg_.Get()) iconImg->SetSprite(icon);
    if (auto* nameTmp = nameTmp_.Get()) nameTmp->SetText(name);
    // The lambda is mutable so that the callback can be moved out of its capture; in a const
    // lambda the move would turn into a copy.
    StartRoutine([this, pos, cb = std::move(cb)]() mutable { return IStart(pos, std::move(cb)); });
}

// Once no advert is shown, the waits add up to 0.2 + 1.4 + 1.0 + 1.0 = 3.6 seconds before the
// panel closes.
engine::Routine UnlockNewPanel::IStart(engine::Vec3 pos, std::function<void()> cb) {
    // An advert pays before the player closes it: the show starts once the player can see it.
    co_await engine::WaitUntil([] { return HouseAdvert::Shown() == nullptr; });
    co_await engine::WaitForSeconds(0.2);
    if (lockIconImg_) {
        engine::TransformTweens::ShakeRotation(*lockIconImg_.Get()->GetTransform(), 1.5f, 30.0f, 40, 90.0f,
                                               true)
            .SetEase(engine::Ease::Linear);
    }
    // Slightly shorter than the 1.5 second shake, so the lock disappears while it is still moving.
    co_await engine::WaitForSeconds(1.4);
    if (AudioControl* audio = AudioControl::Inst()) audio->ShowSFX(kSound, 0, 1, 1);
    SetActive(lockIconImg_, false);
    if (engine::Image* icon = iconImg_.Get())
        engine::TransformTweens::PunchScale(*icon->GetTransform(), {0.2f, 0.2f, 0.2f}, 0.25f, 1, 1.0f);
    for (engine::GameObject* popped : {titleTra_.Get(), infoTra_.Get()}) {
        if (popped)
            engine::TransformTweens::Scale(popped->GetTransform(), 1.0f, 0.3f).SetEase(engine::Ease::OutBack);
    }
    // The pop takes 0.3 seconds, which leaves about 0.7 seconds to read the name before the
    // picture flies off.
    co_await engine::WaitForSeconds(1.0);
    if (engine::Image* icon = iconImg_.Get()) {
        // InBack draws the picture back a little before it flies. The move and the shrink to half
        // size both last 1 second, the same as the wait below, so the panel closes on arrival.
        engine::TransformTweens::Move(*icon->GetTransform(), pos, 1.0f).SetEase(engine::Ease::InBack);
        engine::TransformTweens::Scale(*icon->GetTransform(), 0.5f, 1.0f).SetEase(engine::Ease::Linear);
    }
    co_await engine::WaitForSeconds(1.0);
    // Closing destroys this panel and stops this routine: the callback is kept apart first.
    std::function<void()> done = std::move(cb);
    CloseBtnCB();
    if (done) done();
}

void UnlockNewPanel::CloseBtnCB() {
    if (UIRoot* ui = UIRoot::Inst()) ui->Close<UnlockNewPanel>(true);
}

void UnlockNewPanel::Close() {
    BasePanel::Close();
}

} // namespace seatwise
