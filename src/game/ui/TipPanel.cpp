/*
 * Shows a timed message on a panel that can also be tapped away. Show sets the text and starts a
 * routine that slides and fades it in, waits, closes the panel and runs the callback. Taps and the
 * routine's own ending share CloseBtnCB.
 */
#include "game/ui/TipPanel.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/GraphicTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "game/ui/UIRoot.h"

namespace seatwise {
namespace {

// Fades up from the current alpha, so the caller sets it to 0 beforehand.
void FadeIn(engine::Graphic* g, float time) {
    if (!g) return;
    engine::GraphicTweens::Fade(*g, 1.0f, time);
}

} // namespace

void TipPanel::Awake() {
    const PanelChildren c = Children();
    showImg_ = c.Object("Image/Show");
    tipImg_ = c.Get<engine::Image>("Image/Show/Tip");
    infoTmp_ = c.Get<engine::Text>("Image/Show/Tip/Info");
    closeBtn_ = c.Get<engine::Button>("Image");
}

void TipPanel::Init() {
    BasePanel::Init();
    closeListener_ = Wire(closeBtn_.Get(), &TipPanel::CloseBtnCB);
}

void TipPanel::Close() {
    BasePanel::Close();
    Unwire(closeBtn_.Get(), closeListener_);
}

void TipPanel::CloseBtnCB() {
    // A tap during the wait ends ShowRoutine here, before it reaches its callback.
    StopAllRoutines();
    if (UIRoot* ui = UIRoot::Inst()) ui->Close<TipPanel>(true);
}

void TipPanel::Show(const std::string& text, std::function<void()> cb) {
    if (auto* info = infoTmp_.Get()) info->SetText(text);
    StartRoutine(ShowRoutine(std::move(cb)));
}

engine::Routine TipPanel::ShowRoutine(std::function<void()> cb) {
    engine::Text* info = infoTmp_.Get();
    engine::Image* tip = tipImg_.Get();
    if (info) info->SetAlpha(0.0f);
    if (tip) {
        tip->SetAlpha(0.0f);
        engine::Transform& t = tip->GetGameObject()->GetTransform();
        engine::Vec3 p = t.LocalPosition();
        // Only y is replaced: the text starts at -300 and moves to 0, keeping the x and z of the
        // prefab.
        t.SetLocalPosition({p.x, -300.0f, p.z});
        engine::TransformTweens::MoveLocalY(t, 0.0f, 0.8f);
    }
    FadeIn(tip, 0.8f);
    FadeIn(info, 0.8f);
    // The wait starts together with the 0.8 s tweens, so of the 1.8 s the message stands still and
    // fully visible for about 1 s.
    co_await engine::WaitForSeconds(kShowTime);
    // The panel is gone once it closes; keep the callback out of the destroyed frame.
    std::function<void()> done = std::move(cb);
    CloseBtnCB();
    if (done) done();
}

} // namespace seatwise
