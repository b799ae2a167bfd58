#pragma once
// A button that spends a fixed amount of one currency and is clickable only
// while the player can afford it (and CustomState, when set, agrees). It only
// spends; what is bought belongs to the other click listeners of the button.
// Prefab fields: "currencyType" (a CurrencyType name, default "Diamond") and
// "Num" (amount per click, 0 or more).
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"
#include "engine/ui/events/CallbackList.h"
#include "game/model/CurrencyType.h"
#include "game/startup/EvtDispatcher.h"

#include <functional>

namespace engine {
class Button;
class Text;
} // namespace engine

namespace seatwise {

class BaseBuyButton : public engine::Cloneable<BaseBuyButton> {
public:
    static constexpr const char* kTypeName = "BaseBuyButton";

    BaseBuyButton() = default;
    BaseBuyButton(const BaseBuyButton& other)
        : engine::Cloneable<BaseBuyButton>(other), currencyType(other.currencyType), Num(other.Num) {}

    void SetConsoume(CurrencyType type, float num);
    void AddCustomState(std::function<bool()> state);
    void RefreshUI();
    void BtnCB();
    void OnCurrencyChange(const EvtArgs& args);

    CurrencyType currencyType = CurrencyType::Diamond;
    float Num = 0;
    std::function<bool()> CustomState;

    // ---- children (looked up when created; null when the prefab lacks one) ----
    engine::Text* NumTmp() const { return numTmp_.Get(); }
    engine::Button* Btn() const { return btn_.Get(); }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    EvtListener Listener();
    engine::Ref<engine::Text> numTmp_;
    engine::Ref<engine::Button> btn_;
    ListenerLife life_;
    engine::ListenerId clickId_ = 0;
};

} // namespace seatwise
