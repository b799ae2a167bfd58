#pragma once
// The component on every button that offers a reward for an advert. It shows
// one of three looks — "ADTicket" while the player holds advert tickets,
// "Active" while an advert is ready, "UnActive" otherwise (then the button is
// not clickable) — and it is how screens ask for an advert (ShowRewardAD).
// The looks are checked when the object is enabled, once more when it is first
// activated, and on every OnRewardADStateChange; not on currency changes.
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"
#include "game/startup/EvtDispatcher.h"

#include <functional>
#include <string>

namespace engine {
class Button;
class GameObject;
} // namespace engine

namespace seatwise {

class ADButton : public engine::Cloneable<ADButton> {
public:
    static constexpr const char* kTypeName = "ADButton";

    ADButton() = default;
    ADButton(const ADButton& other) : engine::Cloneable<ADButton>(other) {}

    // Requests an advert for placement `evtName` (sent in lower case); `cb` gets the result.
    // The button stays unclickable until the next state check.
    void ShowRewardAD(const std::string& evtName, std::function<void(bool)> cb);
    void ChackBtnState();
    void OnRewardADStateChange(const EvtArgs& args);

    // ---- children (looked up when created; null when the prefab lacks one) ----
    engine::Button* Btn() const { return btn_.Get(); }
    engine::GameObject* Active() const { return active_.Get(); }
    engine::GameObject* UnActive() const { return unActive_.Get(); }
    engine::GameObject* ADTicket() const { return adTicket_.Get(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

private:
    EvtListener Listener();
    engine::Ref<engine::Button> btn_;
    engine::Ref<engine::GameObject> active_;
    engine::Ref<engine::GameObject> unActive_;
    engine::Ref<engine::GameObject> adTicket_;
    ListenerLife life_;
    bool subscribed_ = false;
};

} // namespace seatwise
