#pragma once
// The press feedback of a button: a quick press-in punch and the "button
// click" sound (Show, triggered by UITool), and for lit buttons the shine
// keyword that follows the interactable flag.
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"
#include <string_view>

namespace engine {
class Button;
class Image;
class Material;
} // namespace engine

namespace seatwise {

class ButtonHelper : public engine::Cloneable<ButtonHelper> {
public:
    static constexpr const char* kTypeName = "ButtonHelper";
    ButtonHelper() = default;
    ButtonHelper(const ButtonHelper& other);

    bool IsChangeSize = true;
    bool IsShowEffect = true; // kept for the resources; no behaviour
    bool IsShowSFX = true;
    bool IsHasLight = false;
    bool State = true;

    void Show();
    // Switches a material keyword; silently nothing when the button has no material.
    void SetKeyword(std::string_view keyword, bool on);
    // The throttled check of the interactable flag (lit buttons only).
    void OnFreeUpdate();

    engine::Button* Btn() const;
    engine::Image* Img() const;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Material* CurrentMaterial();
    engine::Ref<engine::Button> btn_;
    engine::Ref<engine::Image> img_;
    bool subscribed_ = false;
};

} // namespace seatwise
