#pragma once
// The overlay a tutorial plays on, above every other panel (sort layer 998).
// It plays a list of steps one after the other: every frame it ends the
// current step once that reports finished and starts the next, and after the
// last one runs the tutorial's finish callback.
//
// Children of "UI/TutorialPanel" (all hidden at creation):
//   "Mask"             dimming layer (takes no touches)
//   "InfoRoot"         message box: "Info/Text" and the full-screen button
//                      "BackGround", whose image carries the spotlight material
//   "ClickRoot"        tap guidance: a see-through full-screen touch target
//                      with EventPermeate; "ClickRoot/Focus" is the spotlight
//                      (its image's material), "ClickRoot/Hand" the hand
//   "MoveRoot"         drag demonstration: "MoveRoot/MoveHand/Image" the hand
//   "DialogRoot"       dialog: "Tip" (text that fades in) and "BackGround"
//   "InfoScrollBanner" the info banner of event steps: "Text"
// The mask, the hands and the spotlight take no touches, so the player can
// still drag a card or tap a control below them.
//
// Spotlight material: "_Silder" is the hole's radius (1000 shows no
// spotlight, 130 is the focused size), "_Center" the focus point as an offset
// from the screen centre in the interface root's units (y up).
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"
#include "engine/core/Vec3.h"
#include "engine/ui/events/CallbackList.h"
#include "game/ui/BasePanel.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Button;
class Image;
class Material;
class Text;
} // namespace engine

namespace seatwise {

class BaseTutorial;
class EventPermeate;

class TutorialPanel : public engine::Cloneable<TutorialPanel, BasePanel> {
public:
    static constexpr const char* kTypeName = "TutorialPanel";
    static constexpr int kSortLayer = 998;
    static constexpr int kSpotlightOff = 1000;
    static constexpr int kSpotlightFocused = 130;
    static constexpr float kHandGrow = 0.6f;  // the demonstration hand pops up
    static constexpr float kHandGlide = 2.0f; // and glides while it fades: one round is 2.6 s
    static constexpr float kBannerX = -380.0f;

    // What the tutorial asks of the player right now (read by the unattended players).
    struct Request {
        enum class Kind { None, Drag, Tap, Message };
        Kind kind = Kind::None;
        engine::GameObject* target = nullptr; // Tap: the control; Message: the background to tap
        engine::GameObject* from = nullptr;   // Drag: the demonstration's start and end
        engine::GameObject* to = nullptr;
    };

    TutorialPanel() = default;
    TutorialPanel(const TutorialPanel& other) : Cloneable(other) {}

    void StartTutorial(std::vector<std::shared_ptr<BaseTutorial>> steps, std::function<void()> callback);
    bool IsPlaying() const { return isPlaying; }
    BaseTutorial* CurrentTutorial() const { return currentTutorial.get(); }

    // ---- the drag demonstration ----
    void StartHandMove(bool isUi, engine::GameObject* start, engine::GameObject* end);
    void EndHandMove();

    // ---- the message box, the dialog and the banner ----
    void ShowInfo(const std::string& text, std::function<void()> callback);
    void CloseInfo();
    void SetDialogText(const std::string& text);
    void ShowDialog(std::function<void()> callback);
    void CloseDialog();
    void ShowInfoScrollBanner(const std::string& text, bool changeInfoPos);
    void HideInfoScrollBanner();

    // ---- tap guidance and the spotlight ----
    void SetTarget(bool isui, bool isRotate, engine::GameObject* target, std::function<void()> callback);
    void RevokeTarget(bool isui);
    // Closes the spotlight from 1000 to 130 over 0.5 s around `panelPos`, then MoveFocus.
    void FocusTo(engine::Vec3 panelPos);
    // Puts the spotlight's centre at `panelPos` and glides the pointing hand there.
    void MoveFocus(engine::Vec3 panelPos);
    // "_Center" for a point of the interface plane.
    static std::array<float, 4> SpotlightCenter(engine::Vec3 panelPos);
    // Animates "_Silder" of `material` (owned by `owner`'s image) from 1000 to 130 in whole numbers.
    static void CloseSpotlight(engine::Image& owner);
    void SetUpdataCB(std::function<void()> callback) { OnUpdate = std::move(callback); }

    Request CurrentRequest() const;

    engine::GameObject* InfoRoot() const { return infoRoot_.Get(); }
    engine::GameObject* ClickRoot() const { return clickRoot_.Get(); }
    engine::GameObject* MoveRoot() const { return moveRoot_.Get(); }
    engine::GameObject* DialogRoot() const { return dialogRoot_.Get(); }
    engine::GameObject* Mask() const { return mask_.Get(); }
    engine::GameObject* MoveHand() const { return moveHand_.Get(); }
    engine::GameObject* FocusHand() const { return focusHand_.Get(); }
    engine::Material* FocusMat() const;
    engine::Image* InfoBackground() const;

    std::vector<std::shared_ptr<BaseTutorial>> tutorials;
    int index = 0;
    bool isPlaying = false;
    std::shared_ptr<BaseTutorial> currentTutorial;
    std::function<void()> finishCb;
    std::function<void()> OnUpdate;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void StartCurrent();
    void HandLoop();
    static void SetActive(engine::GameObject* object, bool active);

    engine::Ref<engine::GameObject> infoRoot_;
    engine::Ref<engine::Text> infoText_;
    engine::Ref<engine::Button> infoBackground_;
    engine::Ref<engine::Image> infoBackgroundImage_;
    engine::Ref<engine::GameObject> clickRoot_;
    engine::Ref<EventPermeate> permeate_;
    engine::Ref<engine::Image> focus_;
    engine::Ref<engine::GameObject> focusHand_;
    engine::Ref<engine::GameObject> moveRoot_;
    engine::Ref<engine::GameObject> moveHand_;
    engine::Ref<engine::Image> moveHandImage_;
    engine::Ref<engine::GameObject> dialogRoot_;
    engine::Ref<engine::Text> dialogTip_;
    engine::Ref<engine::Button> dialogBackground_;
    engine::Ref<engine::GameObject> banner_;
    engine::Ref<engine::Text> bannerText_;
    engine::Ref<engine::GameObject> mask_;

    bool handMoving_ = false;
    bool handIsUi_ = false;
    engine::Ref<engine::GameObject> handFrom_;
    engine::Ref<engine::GameObject> handTo_;
    bool focusPlaced_ = false;
    engine::Vec3 focusAt_{0, 0, 0};
};

} // namespace seatwise
