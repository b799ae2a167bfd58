/*
 * Runs a queue of tutorial steps and draws the aids they ask for: message box, dialog, banner,
 * dragging hand, and tap target with spotlight. StartTutorial starts a step; Update polls it, ends
 * it once finished, and starts the next or calls the finish callback. Awake has to find the child
 * objects first; a child that was not found is skipped where it would be used. CurrentRequest
 * reads the same state the aids set, to report what the player is being asked to do.
 */
#include "game/tutorial/TutorialPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/render/Material.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "game/tutorial/BaseTutorial.h"
#include "game/tutorial/CamEventPermeate.h"
#include "game/tutorial/EventPermeate.h"
#include "game/ui/PanelChildren.h"
#include "game/ui/UIRoot.h"

namespace seatwise {
namespace {

constexpr float kTextFade = 0.5f;
constexpr float kFocusTime = 0.5f;

// The point of the interface plane where an object is drawn: an interface object's own position, a
// map object's position seen through the main camera.
engine::Vec3 PanelPosOf(const engine::GameObject& object) {
    const engine::Vec3 world = object.GetTransform().Position();
    if (object.GetComponent<engine::RectTransform>()) return world;
    UIRoot* ui = UIRoot::Inst();
    return ui ? ui->GetUIPos(world) : world;
}

void FadeText(engine::Text& text, float to, float time) {
    engine::Ref<engine::Text> ref(&text);
    // The tween goes through a ref, so a text destroyed during the fade is read as clear and no
    // longer written.
    engine::Tween::Fade(
        &text, [ref] { return ref.Get() ? ref.Get()->GetColor() : engine::Color::Clear(); },
        [ref](engine::Color c) {
            if (auto* t = ref.Get()) t->SetColor(c);
        },
        to, time);
}

} // namespace

void TutorialPanel::SetActive(engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

void TutorialPanel::Awake() {
    PanelChildren c(*GetGameObject(), kTypeName);
    infoRoot_ = c.Object("InfoRoot");
    infoText_ = c.Get<engine::Text>("InfoRoot/Info/Text");
    infoBackground_ = c.Get<engine::Button>("InfoRoot/BackGround");
    infoBackgroundImage_ = c.Get<engine::Image>("InfoRoot/BackGround");
    clickRoot_ = c.Object("ClickRoot");
    permeate_ = c.Get<EventPermeate>("ClickRoot");
    focus_ = c.Get<engine::Image>("ClickRoot/Focus");
    focusHand_ = c.Object("ClickRoot/Hand");
    moveRoot_ = c.Object("MoveRoot");
    moveHand_ = c.Object("MoveRoot/MoveHand");
    moveHandImage_ = c.Get<engine::Image>("MoveRoot/MoveHand/Image");
    dialogRoot_ = c.Object("DialogRoot");
    dialogTip_ = c.Get<engine::Text>("DialogRoot/Tip");
    dialogBackground_ = c.Get<engine::Button>("DialogRoot/BackGround");
    banner_ = c.Object("InfoScrollBanner");
    bannerText_ = c.Get<engine::Text>("InfoScrollBanner/Text");
    mask_ = c.Object("Mask");
    for (auto* root :
         {infoRoot_.Get(), clickRoot_.Get(), moveRoot_.Get(), dialogRoot_.Get(), banner_.Get(), mask_.Get()})
        SetActive(root, false);
    // The tip sits inside the dialog root and needs hiding on its own; otherwise opening the
    // dialog would show it at once.
    if (auto* tip = dialogTip_.Get()) tip->GetGameObject()->SetActive(false);
}

void TutorialPanel::Start() {
    BasePanel::Start();
    SetCurrentSortLayer(kSortLayer);
}

void TutorialPanel::OnDestroy() {
    // A tutorial cut short (its level ended) still lets go of every listener its step holds.
    if (currentTutorial && isPlaying) currentTutorial->End();
    currentTutorial.reset();
    tutorials.clear();
    isPlaying = false;
    OnUpdate = nullptr;
    // This catcher sits on the main camera, not on the panel, so it would keep its target and
    // callback after the panel is gone.
    if (CamEventPermeate* cam = CamEventPermeate::OnMainCamera()) cam->SetTarget(nullptr, nullptr);
}

engine::Image* TutorialPanel::InfoBackground() const {
    return infoBackgroundImage_.Get();
}

engine::Material* TutorialPanel::FocusMat() const {
    engine::Image* image = focus_.Get();
    return image ? image->GetMaterial() : nullptr;
}

// ---- step sequencing ------------------------------------------------------------------------------

void TutorialPanel::StartTutorial(std::vector<std::shared_ptr<BaseTutorial>> steps,
                                  std::function<void()> callback) {
    // Steps are appended and index is not reset, so finished steps stay in front: after 3 steps
    // index is 3, and adding 2 more starts tutorials[3]. Call this only when no step is playing,
    // because StartCurrent would start the step at index a second time; TutorialManager ensures it
    // with hasShow.
    for (auto& step : steps)
        tutorials.push_back(std::move(step));
    finishCb = std::move(callback);
    if (index < static_cast<int>(tutorials.size()))
        StartCurrent();
    else if (finishCb)
        finishCb();
}

void TutorialPanel::StartCurrent() {
    isPlaying = true;
    currentTutorial = tutorials[static_cast<std::size_t>(index)];
    currentTutorial->Start();
}

void TutorialPanel::Update() {
    if (isPlaying && currentTutorial && currentTutorial->IsFinish()) {
        // End or the finish callback may close this panel, as TutorialManager::Finished does; this
        // reference keeps it alive to the end of the block.
        auto keep = shared_from_this();
        std::shared_ptr<BaseTutorial> done = currentTutorial;
        done->End();
        ++index;
        if (index < static_cast<int>(tutorials.size())) {
            StartCurrent();
        } else {
            // Cleared before the callback runs, so that OnDestroy, if the callback closes the
            // panel, does not end the last step twice. finishCb is emptied first too, which lets
            // the callback queue new steps with their own finish callback.
            isPlaying = false;
            currentTutorial.reset();
            std::function<void()> finish = std::move(finishCb);
            finishCb = nullptr;
            if (finish) finish();
        }
    }
    if (OnUpdate) OnUpdate();
}

// ---- drag demonstration -----------------------------------------------------------------------------

void TutorialPanel::StartHandMove(bool isUi, engine::GameObject* start, engine::GameObject* end) {
    handMoving_ = true;
    handIsUi_ = isUi;
    handFrom_ = start;
    handTo_ = end;
    HandLoop();
}

void TutorialPanel::HandLoop() {
    if (!handMoving_) return;
    SetActive(mask_.Get(), true);
    SetActive(moveRoot_.Get(), true);
    engine::GameObject* hand = moveHand_.Get();
    engine::Image* image = moveHandImage_.Get();
    engine::GameObject* from = handFrom_.Get();
    engine::GameObject* to = handTo_.Get();
    // With handIsUi_ set, the pass stops here: the mask and the move root are shown, but nothing
    // is animated.
    if (handIsUi_ || !hand || !image || !from || !to) return;
    engine::Tweens::Kill(hand);
    engine::Tweens::Kill(image->GetGameObject());
    hand->GetTransform().SetPosition(PanelPosOf(*from));
    // The pass before left the hand transparent and at the far end, so position, colour and scale
    // are all put back before it grows again.
    image->SetColor(engine::Color::White());
    hand->GetTransform().SetLocalScale({0, 0, 1});
    engine::Ref<TutorialPanel> self(this);
    engine::Ref<engine::GameObject> handRef(hand);
    engine::Ref<engine::Image> imageRef(image);
    engine::TransformTweens::Scale(hand->GetTransform(), {1, 1, 1}, kHandGrow)
        .SetEase(engine::Ease::OutBack)
        .OnComplete([self, handRef, imageRef] {
            // Everything is checked again, since the objects may have gone or EndHandMove may have
            // been called while the hand grew. Returning here starts no further tween, which ends
            // the loop.
            TutorialPanel* p = self.Get();
            engine::GameObject* h = handRef.Get();
            engine::Image* img = imageRef.Get();
            engine::GameObject* end = p ? p->handTo_.Get() : nullptr;
            if (!p || !h || !img || !end || !p->handMoving_) return;
            engine::Tween::Fade(
                img,
                [imageRef] { return imageRef.Get() ? imageRef.Get()->GetColor() : engine::Color::Clear(); },
                [imageRef](engine::Color c) {
                    if (auto* i = imageRef.Get()) i->SetColor(c);
                },
                0.0f, kHandGlide)
                .SetEase(engine::Ease::InCubic);
            // Fade and glide both last kHandGlide, so the hand vanishes as it arrives. Only the
            // glide's completion calls HandLoop again, giving one new pass for each glide. The end
            // position is read anew in each pass, so a target that has moved is followed from the
            // next glide on.
            engine::TransformTweens::Move(h->GetTransform(), PanelPosOf(*end), kHandGlide)
                .SetEase(engine::Ease::OutCubic)
                .OnComplete([self] {
                    if (TutorialPanel* again = self.Get()) again->HandLoop();
                });
        });
}

void TutorialPanel::EndHandMove() {
    // Cleared first, so that a HandLoop call or a completed growth coming later stops at its
    // check.
    handMoving_ = false;
    if (engine::GameObject* hand = moveHand_.Get()) engine::Tweens::Kill(hand);
    if (engine::Image* image = moveHandImage_.Get()) engine::Tweens::Kill(image->GetGameObject());
    handFrom_.Reset();
    handTo_.Reset();
    SetActive(moveRoot_.Get(), false);
    SetActive(mask_.Get(), false);
}

// ---- message box, dialog, banner ----------------------------------------------------------------------

void TutorialPanel::ShowInfo(const std::string& text, std::function<void()> callback) {
    SetActive(infoRoot_.Get(), true);
    if (engine::Text* t = infoText_.Get()) {
        t->SetAlpha(0);
        t->SetText(text);
        FadeText(*t, 1.0f, kTextFade);
    }
    if (engine::Button* background = infoBackground_.Get()) {
        // Old listeners go first, so showing a second message does not leave the first one's
        // callback on the background.
        background->OnClick().RemoveAllListeners();
        background->OnClick().AddListener(
            [callback = std::move(callback)] {
                if (callback) callback();
            },
            engine::Ref<engine::Component>(this));
    }
}

void TutorialPanel::CloseInfo() {
    SetActive(infoRoot_.Get(), false);
    if (engine::Button* background = infoBackground_.Get()) background->OnClick().RemoveAllListeners();
}

void TutorialPanel::SetDialogText(const std::string& text) {
    if (engine::Text* tip = dialogTip_.Get()) tip->SetText(text);
}

void TutorialPanel::ShowDialog(std::function<void()> callback) {
    SetActive(dialogRoot_.Get(), true);
    // A dialog opens in two calls: without a callback only the root appears, and a later call with
    // one shows the tip and makes the background react to taps.
    if (!callback) return;
    if (engine::Text* tip = dialogTip_.Get()) {
        // The tip's animation: it fades in.
        tip->GetGameObject()->SetActive(true);
        tip->SetAlpha(0);
        FadeText(*tip, 1.0f, kTextFade);
    }
    if (engine::Button* background = dialogBackground_.Get()) {
        background->OnClick().RemoveAllListeners();
        background->OnClick().AddListener(std::move(callback), engine::Ref<engine::Component>(this));
    }
}

void TutorialPanel::CloseDialog() {
    if (engine::Text* tip = dialogTip_.Get()) {
        // The fade is stopped before the alpha is zeroed, or it could raise it again. Hiding the
        // tip lets the next dialog open without it.
        engine::Tweens::Kill(tip->GetGameObject());
        tip->SetAlpha(0);
        tip->GetGameObject()->SetActive(false);
    }
    SetActive(dialogRoot_.Get(), false);
    if (engine::Button* background = dialogBackground_.Get()) background->OnClick().RemoveAllListeners();
}

void TutorialPanel::ShowInfoScrollBanner(const std::string& text, bool changeInfoPos) {
    engine::GameObject* banner = banner_.Get();
    if (!banner) return;
    banner->SetActive(true);
    // Without this the banner slides from wherever it was left, because hiding it only deactivates
    // it. The tween changes x alone, so y and z are reset here or not at all.
    if (changeInfoPos) banner->GetTransform().SetLocalPosition({0, 0, 0});
    engine::TransformTweens::MoveLocalX(banner->GetTransform(), kBannerX, 0.5f);
    if (engine::Text* t = bannerText_.Get()) t->SetText(text);
}

void TutorialPanel::HideInfoScrollBanner() {
    SetActive(banner_.Get(), false);
}

// ---- tap guidance and the spotlight -------------------------------------------------------------------

void TutorialPanel::SetTarget(bool isui, bool /*isRotate*/, engine::GameObject* target,
                              std::function<void()> callback) {
    SetActive(clickRoot_.Get(), true);
    if (isui) {
        if (focus_.Get()) SetActive(focus_.Get()->GetGameObject(), true);
        if (EventPermeate* p = permeate_.Get()) p->SetTarget(target, std::move(callback));
        return;
    }
    // A map object: the see-through catcher would swallow the touch, so only the camera listens.
    if (focus_.Get()) SetActive(focus_.Get()->GetGameObject(), false);
    // A leftover interface target has to go, because CurrentRequest prefers it to the camera's
    // target.
    if (EventPermeate* p = permeate_.Get()) p->SetTarget(nullptr, nullptr);
    SetActive(mask_.Get(), true);
    if (CamEventPermeate* cam = CamEventPermeate::AttachToMainCamera())
        cam->SetTarget(target, std::move(callback));
    else
        engine::LogWarning("tutorial: no main camera to catch the tap on a map object");
}

// Pass the same isui as to SetTarget: only the catcher of that kind is cleared, and the other
// would keep its target and callback.
void TutorialPanel::RevokeTarget(bool isui) {
    SetActive(mask_.Get(), false);
    SetActive(clickRoot_.Get(), false);
    focusPlaced_ = false;
    if (isui) {
        if (EventPermeate* p = permeate_.Get()) p->SetTarget(nullptr, nullptr);
    } else if (CamEventPermeate* cam = CamEventPermeate::OnMainCamera()) {
        cam->SetTarget(nullptr, nullptr);
    }
}

void TutorialPanel::CloseSpotlight(engine::Image& owner) {
    engine::Material* material = owner.GetMaterial();
    if (!material) {
        engine::LogWarning("tutorial: the spotlight image has no material");
        return;
    }
    engine::Tweens::Kill(owner.GetGameObject());
    // Put back to the off value, so each run closes in from the start even if an earlier one left
    // the slider at its focused value.
    material->SetInt("_Silder", kSpotlightOff);
    engine::Ref<engine::Image> ref(&owner);
    engine::Tween::To(
        &owner,
        [ref]() -> int {
            engine::Image* i = ref.Get();
            return i && i->GetMaterial() ? i->GetMaterial()->GetInt("_Silder") : kSpotlightOff;
        },
        [ref](int v) {
            if (engine::Image* i = ref.Get(); i && i->GetMaterial()) i->GetMaterial()->SetInt("_Silder", v);
        },
        kSpotlightFocused, kFocusTime);
}

void TutorialPanel::FocusTo(engine::Vec3 panelPos) {
    if (engine::Image* focus = focus_.Get()) CloseSpotlight(*focus);
    // Forces MoveFocus to place the centre and the hand even if the position is the same as last
    // time.
    focusPlaced_ = false;
    MoveFocus(panelPos);
}

// Turns a point of the interface plane into an offset from the screen's middle, in the root
// rectangle's units. With a 1000 by 2000 screen and a 500 by 1000 root, pixel (750, 500) gives x =
// 250 * 500 / 1000 = 125 and y = 500 * 1000 / 2000 = 250. Without a canvas, a root rectangle or a
// screen size the result is all zeros, which is the middle.
std::array<float, 4> TutorialPanel::SpotlightCenter(engine::Vec3 panelPos) {
    UIRoot* ui = UIRoot::Inst();
    engine::Canvas* canvas = ui ? ui->RootCanvas() : nullptr;
    engine::GameObject* root = ui ? ui->RootTra() : nullptr;
    auto* rect = root ? root->GetComponent<engine::RectTransform>() : nullptr;
    if (!canvas || !rect) return {0, 0, 0, 0};
    const engine::Vec3 local = canvas->GetTransform()->InverseTransformPoint(panelPos);
    const engine::Vec2 screen = canvas->CanvasToScreen({local.x, local.y});
    const engine::Vec2 size = canvas->ScreenSize();
    const engine::Vec2 rootSize = rect->Size();
    if (size.x <= 0 || size.y <= 0) return {0, 0, 0, 0};
    // Screen pixels run downwards here, the spotlight's units upwards.
    return {(screen.x - size.x / 2) * rootSize.x / size.x, (size.y / 2 - screen.y) * rootSize.y / size.y, 0,
            0};
}

void TutorialPanel::MoveFocus(engine::Vec3 panelPos) {
    // Called every frame while a tap step follows its target: a target that stays put keeps its glide.
    if (focusPlaced_ && panelPos.x == focusAt_.x && panelPos.y == focusAt_.y) return;
    focusPlaced_ = true;
    focusAt_ = panelPos;
    // The spotlight's centre jumps to the new point at once, while the hand glides there over
    // kFocusTime; a target that moves again restarts the glide from where the hand is.
    if (engine::Material* material = FocusMat()) material->SetVector("_Center", SpotlightCenter(panelPos));
    if (engine::GameObject* hand = focusHand_.Get()) {
        engine::Tweens::Kill(hand);
        engine::TransformTweens::Move(hand->GetTransform(), panelPos, kFocusTime);
    }
}

// ---- what is asked ------------------------------------------------------------------------------------

TutorialPanel::Request TutorialPanel::CurrentRequest() const {
    Request r;
    if (!isPlaying) return r;
    // The order decides when several aids are open: the message box comes first, then the tap
    // target, the drag, and last the dialog.
    if (infoRoot_.Get() && infoRoot_.Get()->IsActiveSelf() && infoBackground_.Get()) {
        r.kind = Request::Kind::Message;
        r.target = infoBackground_.Get()->GetGameObject();
    } else if (clickRoot_.Get() && clickRoot_.Get()->IsActiveSelf()) {
        EventPermeate* p = permeate_.Get();
        CamEventPermeate* cam = CamEventPermeate::OnMainCamera();
        // If the click root is open but neither catcher has a target, the request keeps its
        // default kind, and drag and dialog are not looked at.
        r.target = p && p->Target() ? p->Target() : cam ? cam->target.Get() : nullptr;
        if (r.target) r.kind = Request::Kind::Tap;
    } else if (handMoving_ && handFrom_.Get() && handTo_.Get()) {
        r.kind = Request::Kind::Drag;
        r.from = handFrom_.Get();
        r.to = handTo_.Get();
    } else if (dialogRoot_.Get() && dialogRoot_.Get()->IsActiveSelf() && dialogTip_.Get() &&
               dialogTip_.Get()->GetGameObject()->IsActiveSelf() && dialogBackground_.Get()) {
        // The tip is shown only by a ShowDialog call with a callback, so a dialog still without
        // its tip, where a tap would do nothing, is not reported.
        r.kind = Request::Kind::Message;
        r.target = dialogBackground_.Get()->GetGameObject();
    }
    return r;
}

} // namespace seatwise
