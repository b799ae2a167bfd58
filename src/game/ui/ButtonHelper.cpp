/*
 * Plays a button's press feedback and, when IsHasLight is set, keeps the SHINE_ON keyword in step
 * with the button's interactable flag. Awake caches the components and the starting flag, Start
 * subscribes to the support service and sets up the material, and OnFreeUpdate then compares the
 * flag with State. OnDestroy undoes the subscription. Show needs none of the light setup.
 */
#include "game/ui/ButtonHelper.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/widgets/Button.h"
#include "game/audio/AudioControl.h"
#include "game/model/DataContral.h"
#include "game/model/GameSupport.h"

namespace seatwise {

ButtonHelper::ButtonHelper(const ButtonHelper& other)
    : engine::Cloneable<ButtonHelper>(other), IsChangeSize(other.IsChangeSize),
      IsShowEffect(other.IsShowEffect), IsShowSFX(other.IsShowSFX), IsHasLight(other.IsHasLight),
      State(other.State) {}

engine::Button* ButtonHelper::Btn() const {
    return btn_.Get();
}
engine::Image* ButtonHelper::Img() const {
    return img_.Get();
}

void ButtonHelper::Awake() {
    btn_ = GetComponent<engine::Button>();
    img_ = GetComponent<engine::Image>();
    // Takes the flag as it is at creation, so Start can set the keyword correctly before the first
    // OnFreeUpdate; without a button State keeps its value.
    if (auto* b = btn_.Get()) State = b->Interactable();
}

void ButtonHelper::Start() {
    if (!IsHasLight) return;
    if (GameSupport* support = GameSupport::Inst()) {
        engine::Ref<ButtonHelper> self(this);
        support->AddListener_FreeUpdate(this, [self] {
            if (auto* h = self.Get()) h->OnFreeUpdate();
        });
        subscribed_ = true;
    }
    // Each lit button shines on its own copy of the highlight material, so switching its keyword
    // leaves every other lit button as it is.
    if (auto* image = img_.Get()) {
        const auto& config = DataContral::Config();
        // Without a loaded config the material falls back to the default shader, so the button
        // still gets one of its own.
        engine::Material light{config ? config->LightMat() : std::string(engine::Material::kDefaultShader)};
        image->SetMaterial(&light);
    }
    SetKeyword("SHINE_ON", State);
}

void ButtonHelper::OnDestroy() {
    if (subscribed_) {
        if (GameSupport* support = GameSupport::Inst()) support->RemoveListener_FreeUpdate(this);
        subscribed_ = false;
    }
}

engine::Material* ButtonHelper::CurrentMaterial() {
    if (auto* image = img_.Get()) return image->GetMaterial();
    return nullptr;
}

void ButtonHelper::SetKeyword(std::string_view keyword, bool on) {
    if (engine::Material* material = CurrentMaterial()) material->SetKeyword(keyword, on);
}

void ButtonHelper::OnFreeUpdate() {
    auto* button = btn_.Get();
    // State holds the flag last applied, so the material is touched only when the button switches
    // between enabled and disabled.
    if (!button || button->Interactable() == State) return;
    State = button->Interactable();
    SetKeyword("SHINE_ON", State);
}

void ButtonHelper::Show() {
    if (IsChangeSize) {
        engine::GameObject* object = GetGameObject();
        // Completes the tweens already running on the object, so a quick second press does not
        // start its punch from a half-shrunk scale.
        engine::Tweens::Complete(object);
        engine::TransformTweens::PunchScale(object->GetTransform(), {-0.2f, -0.2f, -0.2f}, 0.15f, 1, 0.0f);
    }
    if (IsShowSFX) {
        if (AudioControl* audio = AudioControl::Inst()) audio->ShowSFX("button click", 0, 1, 1);
    }
}

} // namespace seatwise
