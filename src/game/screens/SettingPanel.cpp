/*
 * Shows the saved switches of the player record and writes each tap straight back into it. Awake
 * finds the children, Init wires the buttons and InitUI draws the current state without animation;
 * later taps flip one field and pass the new value to SetButtonOnOff, the single place that draws
 * a switch. The volume switches also tell the sound service to refresh. Leaving a level and wiping
 * the data each go through a dialog whose answer comes back to a static function, so neither
 * answer needs this panel to be still open.
 */
#include "game/screens/SettingPanel.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/tween/GraphicTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "game/audio/AudioControl.h"
#include "game/model/DataContral.h"
#include "game/model/PlayerInfo.h"
#include "game/puzzle/MainGameControl.h"
#include "game/puzzle/panel/LevelExit.h"
#include "game/screens/shop/SharePanel.h"
#include "game/ui/BackPanel.h"
#include "game/ui/ConfirmPanel.h"
#include "game/ui/PanelChildren.h"
#include "game/ui/PanelRegistry.h"
#include "game/ui/TipPanel.h"
#include "game/ui/UIRoot.h"

#include <string>
#include <string_view>

namespace seatwise {

namespace {

// A saved switch is on only at exactly 1: anything else (0, or a stray 0.5) shows off, and a tap
// turns it on.
bool IsOn(float scale) {
    return scale == 1.0f;
}
// Returns only 0 or 1, both exact in a float, so the equality test in IsOn is reliable for values
// written here. A stray 0.5 becomes 1 on the first tap and 0 on the second.
float Flipped(float scale) {
    return IsOn(scale) ? 0.0f : 1.0f;
}

// Fades one of the knob's two faces; straight to the end for 0 s.
void FadeFace(engine::GameObject* knob, const char* face, float alpha, float seconds) {
    engine::GameObject* object = knob->Find(face);
    engine::Image* image = object ? object->GetComponent<engine::Image>() : nullptr;
    if (!image) {
        engine::LogError("SettingPanel: switch knob \"{}\" has no image \"{}\"", knob->Name(), face);
        return;
    }
    // A fade still running from an earlier tap would otherwise go on writing its own alpha over
    // the new one. This is needed on the immediate path too.
    engine::Tweens::Kill(image);
    if (seconds <= 0) {
        image->SetAlpha(alpha);
        return;
    }
    engine::GraphicTweens::Fade(*image, alpha, seconds);
}

} // namespace

void SettingPanel::Register() {
    RegisterPanel<SettingPanel>();
}

std::string SettingPanel::VersionText() {
    return std::string("V ") + SEATWISE_VERSION;
}

void SettingPanel::Awake() {
    PanelChildren c(*GetGameObject(), kTypeName);
    rootImg_ = c.Get<engine::Image>("Root");
    nameTmp_ = c.Get<engine::Text>("Root/Name");
    debug1Btn_ = c.Get<engine::Button>("Root/Debug1");
    musicImg_ = c.Get<engine::Image>("Root/Music");
    musicBtn_ = c.Get<engine::Button>("Root/Music/MusicBtn");
    sfxImg_ = c.Get<engine::Image>("Root/SFX");
    sfxBtn_ = c.Get<engine::Button>("Root/SFX/SFXBtn");
    vibrationtImg_ = c.Get<engine::Image>("Root/Vibrationt");
    vibrationtBtn_ = c.Get<engine::Button>("Root/Vibrationt/VibrationtBtn");
    dropReasonBtn_ = c.Get<engine::Button>("Root/DropReason/DropReasonBtn");
    privacyBtn_ = c.Get<engine::Button>("Root/Privacy");
    termsBtn_ = c.Get<engine::Button>("Root/Terms");
    closeBtn_ = c.Get<engine::Button>("Root/Close");
    lvTmp_ = c.Get<engine::Text>("Root/LV");
    backBtn_ = c.Get<engine::Button>("Root/Back");
    // The share button may be absent from the prefab; InitUI handles that case by shrinking the
    // card.
    shareBtn_ = c.Optional<engine::Button>("Root/Share");
}

void SettingPanel::Init() {
    PopupPanel::Init();
    // Starts from an empty list, so that a repeated Init does not wire a button twice: a switch
    // with two listeners would flip and flip back in one tap.
    buttons_.Clear();
    Listen(debug1Btn_.Get(), &SettingPanel::Debug1BtnCB);
    Listen(musicBtn_.Get(), &SettingPanel::MusicBtnCB);
    Listen(sfxBtn_.Get(), &SettingPanel::SFXBtnCB);
    Listen(vibrationtBtn_.Get(), &SettingPanel::VibrationtBtnCB);
    Listen(dropReasonBtn_.Get(), &SettingPanel::DropReasonBtnCB);
    Listen(privacyBtn_.Get(), &SettingPanel::PrivacyBtnCB);
    Listen(termsBtn_.Get(), &SettingPanel::TermsBtnCB);
    Listen(closeBtn_.Get(), &SettingPanel::CloseBtnCB);
    Listen(backBtn_.Get(), &SettingPanel::BackBtnCB);
    Listen(shareBtn_.Get(), &SettingPanel::ShareBtnCB);
    InitUI();
}

// Binds a member function to this panel, and passes the panel along as the owner of the listener.
void SettingPanel::Listen(engine::Button* button, void (SettingPanel::*method)()) {
    buttons_.Add(
        button, [this, method] { (this->*method)(); }, *this);
}

void SettingPanel::InitUI() {
    // The way home is offered only inside a level; on the home screen its row offers sharing (and
    // without a share button the card closes up over the row).
    const bool inLevel = MainGameControl::Inst() != nullptr;
    SetActive(backBtn_, inLevel);
    SetActive(shareBtn_, !inLevel);
    engine::Image* root = rootImg_.Get();
    if (!inLevel && !shareBtn_ && root) {
        if (auto* rect = root->GetGameObject()->GetComponent<engine::RectTransform>()) {
            engine::Vec2 size = rect->SizeDelta();
            // Taken off the current height, so a card 900 high becomes 720; the width stays.
            size.y -= kBackSlot;
            rect->SetSizeDelta(size);
        }
    }
    if (engine::Text* version = lvTmp_.Get()) version->SetText(VersionText());
    const PlayerInfo* player = DataContral::playerData().get();
    // A missing record is not fatal: each switch below tests the pointer first and is drawn as
    // off.
    if (!player) {
        engine::LogError("SettingPanel: no player record; the switches show off");
    }
    // Zero seconds puts the switches in place at once, so opening the panel does not play four
    // slides.
    SetButtonOnOff(player && IsOn(player->MusicScale), musicBtn_.Get(), 0);
    SetButtonOnOff(player && IsOn(player->SFXScale), sfxBtn_.Get(), 0);
    SetButtonOnOff(player && player->HasVibrations, vibrationtBtn_.Get(), 0);
    SetButtonOnOff(player && player->ShowDropReason, dropReasonBtn_.Get(), 0);
}

void SettingPanel::SetButtonOnOff(bool isOn, engine::Button* button, float seconds) {
    if (!button) return;
    engine::GameObject* knob = button->GetGameObject()->Find("Icon");
    if (!knob) {
        engine::LogError("SettingPanel: switch \"{}\" has no knob \"Icon\"", button->GetGameObject()->Name());
        return;
    }
    const float x = isOn ? kKnobX : -kKnobX;
    engine::Transform& transform = knob->GetTransform();
    // Stops a slide still under way, so that a quick second tap starts from where the knob is and
    // the two movements do not compete.
    engine::Tweens::Kill(transform);
    if (seconds <= 0) {
        // Only x changes; y and z keep the values of the prefab.
        engine::Vec3 p = transform.LocalPosition();
        p.x = x;
        transform.SetLocalPosition(p);
    } else {
        engine::TransformTweens::MoveLocalX(transform, x, seconds);
    }
    // The two faces get opposite alphas. Turning on over 0.5 s moves the knob to x = 60 while
    // "Off" fades to 0 and "On" to 1.
    FadeFace(knob, "Off", isOn ? 0.0f : 1.0f, seconds);
    FadeFace(knob, "On", isOn ? 1.0f : 0.0f, seconds);
    // The track turns green under a switch that is on.
    FadeFace(button->GetGameObject(), "Track", isOn ? 1.0f : 0.0f, seconds);
    // The row icon has no transition: it changes at once even when the knob takes time to slide.
    ShowRowIcon(*button, isOn);
}

// The row's icon beside the switch: its drawing, or the "_Off" drawing of it while off.
void SettingPanel::ShowRowIcon(engine::Button& button, bool isOn) {
    // The icon is a sibling of the switch, so it is looked up from the parent: for
    // "Root/Music/MusicBtn" that is "Root/Music/Mark".
    engine::GameObject* row = button.GetGameObject()->Parent();
    engine::GameObject* mark = row ? row->Find("Mark") : nullptr;
    engine::Image* image = mark ? mark->GetComponent<engine::Image>() : nullptr;
    if (!image) {
        engine::LogError("SettingPanel: switch \"{}\" has no row icon \"Mark\"",
                         button.GetGameObject()->Name());
        return;
    }
    static constexpr std::string_view kOff = "_Off";
    std::string sprite = image->Sprite();
    // Stripping the suffix first makes the result independent of the drawing shown now: "Note_Off"
    // switched off again stays "Note_Off" and does not grow a second suffix, and switched on it
    // becomes "Note".
    if (sprite.ends_with(kOff)) sprite.resize(sprite.size() - kOff.size());
    image->SetSprite(isOn ? sprite : sprite + std::string(kOff));
}

void SettingPanel::MusicBtnCB() {
    FlipVolume(&PlayerInfo::MusicScale, musicBtn_.Get(), &AudioControl::RefreshMusicScale);
}

void SettingPanel::SFXBtnCB() {
    FlipVolume(&PlayerInfo::SFXScale, sfxBtn_.Get(), &AudioControl::RefreshSFXScale);
}

// The member pointers choose which volume field to flip and which refresh to call, so music and
// sound share one path.
void SettingPanel::FlipVolume(float PlayerInfo::*scale, engine::Button* button,
                              void (AudioControl::*refresh)()) {
    PlayerInfo* player = DataContral::playerData().get();
    if (!player) return;
    // The record must hold the new value before the refresh below, which is given no argument.
    player->*scale = Flipped(player->*scale);
    SetButtonOnOff(IsOn(player->*scale), button, kToggleSeconds);
    if (AudioControl* audio = AudioControl::Inst()) (audio->*refresh)();
}

void SettingPanel::VibrationtBtnCB() {
    PlayerInfo* player = DataContral::playerData().get();
    if (!player) return;
    player->HasVibrations = !player->HasVibrations;
    // The switch is drawn from the stored value, and a missing button is ignored there, so the
    // setting still flips without one.
    SetButtonOnOff(player->HasVibrations, vibrationtBtn_.Get(), kToggleSeconds);
}

void SettingPanel::DropReasonBtnCB() {
    PlayerInfo* player = DataContral::playerData().get();
    if (!player) return;
    player->ShowDropReason = !player->ShowDropReason;
    SetButtonOnOff(player->ShowDropReason, dropReasonBtn_.Get(), kToggleSeconds);
}

// The reset wipes the player's progress: a developer's tool, so only with the debug setting on, and
// only once the developer has confirmed it.
void SettingPanel::Debug1BtnCB() {
    // Taps are not even counted while the debug setting is off.
    if (!DataContral::Options().IsDebug) return;
    // Taps one to four stop here. The fifth sets the count back to zero and asks, so after a
    // refusal five more taps are needed.
    if (++debugTaps_ < kResetTaps) return;
    debugTaps_ = 0;
    ConfirmPanel* confirm = UIRoot::Open<ConfirmPanel>();
    if (confirm) confirm->Ask(kResetQuestion, &SettingPanel::ResetDataCB);
}

void SettingPanel::ResetDataCB(bool reset) {
    if (!reset) return;
    // Wipes first and shows the tip afterwards, so the data is reset even if the tip panel cannot
    // open.
    DataContral::CleanData();
    engine::LogInfo("saved data reset from the settings panel");
    if (TipPanel* tip = UIRoot::Open<TipPanel>()) tip->Show(kResetTip);
}

void SettingPanel::ShareBtnCB() {
    UIRoot::Open<SharePanel>();
}

void SettingPanel::BackBtnCB() {
    // Closes the settings before the dialog opens. The lines after this must not touch members,
    // since the panel may be gone; they use only static functions.
    CloseBtnCB();
    BackPanel* confirm = UIRoot::Open<BackPanel>();
    // Without the dialog the player stays in the level; the manager has logged the missing prefab.
    if (confirm) confirm->Init(&SettingPanel::LeaveLevelCB);
}

void SettingPanel::LeaveLevelCB(bool leave) {
    if (leave) LevelExit::GoHome();
}

void SettingPanel::CloseBtnCB() {
    if (UIRoot* ui = UIRoot::Inst()) ui->Close<SettingPanel>(true);
}

void SettingPanel::Close() {
    PopupPanel::Close();
    buttons_.Clear();
}

} // namespace seatwise
