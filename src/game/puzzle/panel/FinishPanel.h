#pragma once
// The win screen: fireworks, then the result card. It advances the player's
// progress once, as it opens, shows how far the story mode is (main levels up
// to 10) and pays the level reward in diamonds: the plain 20, or five times
// as much after the "double" advert (offered from main level 5 on; below
// that the toggle starts off and only the plain reward shows). "Next" skips
// the reward and starts the next level at once.
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/ui/BasePanel.h"
#include "game/ui/PanelButtons.h"
#include "game/ui/RewardGrant.h"

#include <vector>

namespace engine {
class Button;
class GameObject;
class ParticleSystem;
class Slider;
class Text;
class Toggle;
} // namespace engine

namespace seatwise {

class FinishPanel : public engine::Cloneable<FinishPanel, BasePanel> {
public:
    static constexpr const char* kTypeName = "FinishPanel";
    static constexpr const char* kPlacement = "double";
    static constexpr int kIconCount = 15;
    // Seconds from collecting a reward to leaving for the home scene.
    static constexpr double kLeaveDelay = 1.5;
    // The story mode opens after this main level.
    static constexpr int kPlotLevel = 10;
    // Height the card loses when the story block is left out (past kPlotLevel, story and daily levels).
    static constexpr float kPlotSlot = 270.0f;
    // From this main level on (read after the advance) the advert reward is offered first.
    static constexpr int kDoubleFromLevel = 5;

    void Init() override;
    void Close() override;
    void CloseBtnCB() override;
    // Back: the plain reward, credited at once, and on to the next level as "Next" goes.
    void BackKeyCB() override;

    void OnValueChanged(bool on);
    void GetBtnCB();
    void ADButtonBtnCB();
    void NextBtnCB();

    // The story progress text for main level `level` (below the story mode's level).
    static std::string PlotInfoText(int level);

    float Num = 20;
    int Multiple = 5;

    // True once a reward is being collected: the mask blocks every further tap.
    bool IsCollecting() const { return collecting_; }

protected:
    void Awake() override;

private:
    void InitPlot(int level);
    void CloseUpOver(engine::GameObject& plot);
    void AdvanceProgress(int level);
    void Collect(float amount);
    engine::Routine IShow();
    engine::Routine ILeave();

    engine::Ref<engine::ParticleSystem> effect_;
    engine::Ref<engine::GameObject> mask_;
    engine::Ref<engine::GameObject> background_;
    engine::Ref<engine::GameObject> root_;
    engine::Ref<engine::Button> getBtn_;
    engine::Ref<engine::Text> numTmp_;
    engine::Ref<engine::Button> adBtn_;
    engine::Ref<engine::Text> adNumTmp_;
    engine::Ref<engine::Toggle> doubleTge_;
    engine::Ref<engine::Button> nextBtn_;
    engine::Ref<engine::GameObject> plot_;
    engine::Ref<engine::Slider> plotProgress_;
    engine::Ref<engine::Text> plotScale_;
    engine::Ref<engine::Text> plotInfo_;
    PanelButtons buttons_;
    bool collecting_ = false;
    // The day's challenge reward, credited as the panel opened, shown once the card appears.
    std::vector<RewardAmount> dayReward_;
};

} // namespace seatwise
