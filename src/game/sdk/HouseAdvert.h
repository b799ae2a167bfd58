#pragma once
// The full-screen house advert of the local advert network (prefab
// "UI/HouseAdvert"): a picture of the game, a countdown of the seconds left
// before the reward, a close button, and a hint that changes once the reward
// is earned. It sits above every panel and takes every tap, and the back key,
// while it shows. The network drives it; the advert only reports its two
// buttons.
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"
#include "engine/ui/events/CallbackList.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Button;
class Text;
} // namespace engine

namespace seatwise {

class HouseAdvert : public engine::Cloneable<HouseAdvert> {
public:
    static constexpr const char* kTypeName = "HouseAdvert";
    static constexpr const char* kResource = "UI/HouseAdvert";
    // Above every panel (the consent screen is 9999), below the scene-fade mask.
    static constexpr int kSortLayer = 29000;
    static constexpr const char* kHintWatching = "看完广告即可获得奖励，提前关闭将没有奖励";
    static constexpr const char* kHintRewarded = "奖励已获得，点击关闭返回游戏";

    HouseAdvert() = default;
    HouseAdvert(const HouseAdvert& other) : engine::Cloneable<HouseAdvert>(other) {}

    // Puts the advert on the interface above every panel. Null, logged, without the
    // interface root or the prefab.
    static HouseAdvert* Open(std::function<void()> onClose, std::function<void()> onClick);
    // The advert on the interface now, or null.
    static HouseAdvert* Shown();

    // Shows whole seconds left, rounded up (never below 0).
    void SetSecondsLeft(double seconds);
    void ShowRewarded();
    // Destroyed at the end of the frame.
    void Remove();

    void CloseBtnCB();
    void PlayBtnCB();
    // The platform's back key while the advert shows: once the reward is earned it closes the advert,
    // as its close button does; before that it does nothing, so a stray key neither throws the reward
    // away nor reaches the panels hidden under the advert.
    void BackKeyCB();
    bool IsRewarded() const { return rewarded_; }

    // ---- children (looked up when created; null when the prefab lacks one) ----
    engine::Text* NumTxt() const { return numTxt_.Get(); }
    engine::Text* HintTxt() const { return hintTxt_.Get(); }
    engine::Button* CloseBtn() const { return closeBtn_.Get(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Listen(engine::Button* button, std::function<void()> action);

    engine::Ref<engine::Text> numTxt_;
    engine::Ref<engine::Text> hintTxt_;
    engine::Ref<engine::Button> closeBtn_;
    engine::Ref<engine::Button> playBtn_;
    std::function<void()> onClose_;
    std::function<void()> onClick_;
    int shownSeconds_ = -1;
    bool rewarded_ = false;
    std::vector<std::pair<engine::Ref<engine::Button>, engine::ListenerId>> listeners_;
};

} // namespace seatwise
