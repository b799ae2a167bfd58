#pragma once
// The settings pop-up, opened from the home panel and from inside a level.
// Its sliding switches flip the saved music, sound, vibration and
// wrong-drop reason settings; the version reads "V <version>"; "Back" (shown only inside a
// level) asks the leave dialog and, on leaving, goes home. Five taps on the
// hidden "Debug1" button within one opening reset the saved data.
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"
#include "game/ui/PanelButtons.h"
#include "game/ui/PopupPanel.h"

#include <string>

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
} // namespace engine

namespace seatwise {

class AudioControl;
class PlayerInfo;

class SettingPanel : public engine::Cloneable<SettingPanel, PopupPanel> {
public:
    static constexpr const char* kTypeName = "SettingPanel";
    static constexpr int kResetTaps = 5;
    static constexpr float kToggleSeconds = 0.5f;
    // Local x of a switch's knob when on; off is the negative.
    static constexpr float kKnobX = 60.0f;
    // Height of the "Back" row; the card drops it when the button is hidden.
    static constexpr float kBackSlot = 180.0f;
    static constexpr const char* kResetTip = "数据重置成功！请重启游戏！";
    static constexpr const char* kResetQuestion = "确定清除全部进度吗？此操作无法撤销。";

    SettingPanel() = default;
    SettingPanel(const SettingPanel& other) : engine::Cloneable<SettingPanel, PopupPanel>(other) {}

    // Registers the prefab component type "SettingPanel".
    static void Register();
    // The text of "Root/LV".
    static std::string VersionText();

    void Init() override;
    void InitUI();
    // Slides the knob "Icon" of `button` to ±kKnobX and cross-fades its "Off" and "On" images and the
    // green "Track" under it over `seconds` (at once for 0); the row's icon shows its "_Off" drawing
    // while off.
    static void SetButtonOnOff(bool isOn, engine::Button* button, float seconds);

    void Debug1BtnCB();
    // The answer of the reset's confirmation: true wipes the saved data.
    static void ResetDataCB(bool reset);
    void Debug2BtnCB() {}
    void Debug3BtnCB() {}
    void MusicBtnCB();
    void SFXBtnCB();
    void VibrationtBtnCB();
    void DropReasonBtnCB();
    void PrivacyBtnCB() {}
    void TermsBtnCB() {}
    void BackBtnCB();
    // On the home screen: the day's sharing (SharePanel).
    void ShareBtnCB();
    void CloseBtnCB() override;
    void Close() override;

protected:
    void Awake() override;

private:
    void Listen(engine::Button* button, void (SettingPanel::*method)());
    // Flips a saved volume between 1 and 0, slides its switch and lets the sound service apply it.
    void FlipVolume(float PlayerInfo::*scale, engine::Button* button, void (AudioControl::*refresh)());
    // What the leave dialog's answer does: on true, the level's panels go and the home scene loads.
    static void LeaveLevelCB(bool leave);
    static void ShowRowIcon(engine::Button& button, bool isOn);

    // Children of the prefab (Awake).
    engine::Ref<engine::Image> rootImg_;
    engine::Ref<engine::Text> nameTmp_;
    engine::Ref<engine::Button> debug1Btn_;
    engine::Ref<engine::Button> musicBtn_;
    engine::Ref<engine::Button> sfxBtn_;
    engine::Ref<engine::Button> vibrationtBtn_;
    engine::Ref<engine::Button> dropReasonBtn_;
    engine::Ref<engine::Button> privacyBtn_;
    engine::Ref<engine::Button> termsBtn_;
    engine::Ref<engine::Button> closeBtn_;
    engine::Ref<engine::Button> backBtn_;
    engine::Ref<engine::Button> shareBtn_;
    engine::Ref<engine::Image> musicImg_;
    engine::Ref<engine::Image> sfxImg_;
    engine::Ref<engine::Image> vibrationtImg_;
    engine::Ref<engine::Text> lvTmp_;
    // Taps on the hidden reset button in this opening.
    int debugTaps_ = 0;

    PanelButtons buttons_;
};

} // namespace seatwise
