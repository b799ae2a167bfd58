#pragma once
// A developer screen for listening to the game's clips: one row per clip of
// "Music/" (listed in "Music/Clips", written when the sounds are made, since a
// phone package has no folder to list), a play button, and a volume slider in
// decibels on the mixer group "Test" the clip plays through. The slider's
// 0..1 is -80..+20 dB; the group's volume is the linear gain of that level,
// and -80 dB is silence. The engine's groups go no louder than their clips, so
// levels above 0 dB play at 0 dB.
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"
#include "game/ui/BasePanel.h"
#include "game/ui/PanelButtons.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class AudioClip;
class AudioMixer;
class AudioMixerGroup;
class AudioSource;
class Button;
class GameObject;
class Image;
class Slider;
class Text;
} // namespace engine

namespace seatwise {

class AudioSettingPanel : public engine::Cloneable<AudioSettingPanel, BasePanel> {
public:
    static constexpr const char* kTypeName = "AudioSettingPanel";
    static constexpr const char* kGroup = "Test";
    static constexpr const char* kClipList = "Music/Clips";

    AudioSettingPanel() = default;
    AudioSettingPanel(const AudioSettingPanel& other)
        : engine::Cloneable<AudioSettingPanel, BasePanel>(other) {}

    void Init() override;
    void InitAudioClip();
    void InitAudioMixer();
    void InitUI();
    void CreatMusicItem(const std::string& name);
    void SelectItem(const std::string& name);
    void OnValueChanged(float value);
    void ShowBtnCB();
    void BackBtnCB() { CloseBtnCB(); }
    void MusicItemBtnCB() {}
    void CloseBtnCB() override;
    void Close() override;

    // Slider value -> decibels (-80 below 0, else min(value, 1) x 100 - 80), and a group's volume as
    // decibels (-80 for silence).
    static float ToDecibels(float value);
    static float GainOf(float decibels);
    static float DecibelsOf(float gain);

    // The clip's player (on the panel) and the level slider.
    engine::AudioSource* Audio() const { return audio_.Get(); }
    engine::Slider* slider() const { return slider_.Get(); }

    engine::AudioMixer* Mixer = nullptr;
    std::vector<std::string> AudioClipList;
    std::map<std::string, std::shared_ptr<engine::AudioClip>> AudioClipDictionary;
    std::map<std::string, engine::AudioMixerGroup*> MixerGroups;
    std::string CurrntMusicName;
    std::string CurrntMusicGroupName;
    engine::AudioMixerGroup* CurrntMusicGroup = nullptr;

protected:
    void Awake() override;

private:
    // Children of the prefab (Awake).
    engine::Ref<engine::Image> rootImg_;
    engine::Ref<engine::Image> infoImg_;
    engine::Ref<engine::Button> backBtn_;
    engine::Ref<engine::Image> viewportImg_;
    engine::Ref<engine::Text> nameTmp_;
    engine::Ref<engine::Button> showBtn_;
    engine::Ref<engine::Text> mixerTmp_;
    engine::Ref<engine::Text> fbTmp_;
    engine::Ref<engine::GameObject> contentTra_;
    engine::Ref<engine::Image> backgroundImg_;
    engine::Ref<engine::Button> musicItemBtn_;
    engine::Ref<engine::Image> handleImg_;
    engine::Ref<engine::Slider> slider_;
    engine::Ref<engine::AudioSource> audio_;
    PanelButtons buttons_;
};

} // namespace seatwise
