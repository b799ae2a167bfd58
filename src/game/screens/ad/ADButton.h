#pragma once
// The component on every button that offers a reward for an advert. It shows
// one of three looks — "ADTicket" while the player holds advert tickets,
// "Active" while an advert is ready, "UnActive" otherwise (then the button is
// not clickable) — and it is how screens ask for an advert (ShowRewardAD).
// The looks are checked when the object is enabled, once more when it is first
// activated, and on every OnRewardADStateChange; not on currency changes.
#include "engine/core/Cloneable.h"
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

    engine::Button* Btn = nullptr;
    engine::GameObject* Active = nullptr;
    engine::GameObject* UnActive = nullptr;
    engine::GameObject* ADTicket = nullptr;

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

private:
    EvtListener Listener();
    ListenerLife life_;
    bool subscribed_ = false;
};

} // namespace seatwise
