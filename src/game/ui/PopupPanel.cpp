/*
 * Adds opening effects and a background tap to the base panel. Init makes one lasting tie, the
 * background listener, which Close takes off again.
 */
#include "game/ui/PopupPanel.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/GraphicTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/widgets/Button.h"
#include "game/audio/AudioControl.h"

namespace seatwise {

void PopupPanel::Init() {
    BasePanel::Init();
    if (AudioControl* audio = AudioControl::Inst()) audio->ShowSFX("PopUp", 0, 1, 1);

    if (engine::GameObject* background = Children().Object("BackGround")) {
        if (auto* button = background->GetComponent<engine::Button>()) {
            background_ = engine::Ref<engine::Button>(button);
            // The method is virtual, so a tap runs the override of a derived panel.
            backgroundListener_ = Wire(button, &PopupPanel::BackgroundBtnCB);
        }
        if (auto* image = background->GetComponent<engine::Image>()) {
            // The alpha must be read before it is zeroed, as it is the fade's end value: an image
            // at 0.6 drops to 0 and climbs back to 0.6.
            const float alpha = image->Alpha();
            image->SetAlpha(0.0f);
            engine::GraphicTweens::Fade(*image, alpha, 0.5f).SetEase(engine::Ease::Linear);
        }
    }
    if (IsChangeSize) {
        if (engine::GameObject* root = Children().Object("Root")) {
            engine::TransformTweens::PunchScale(root->GetTransform(), {0.1f, 0.1f, 0.1f}, 0.6f, 6, 1.0f);
        }
    }
}

void PopupPanel::Close() {
    BasePanel::Close();
    Unwire(background_.Get(), backgroundListener_);
}

} // namespace seatwise
