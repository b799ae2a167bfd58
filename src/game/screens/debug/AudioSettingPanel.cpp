/*
 * Loads the listed clips, builds one row per clip and plays the selected one through a mixer group
 * whose volume the slider sets. Awake finds the children and the mixer, then Init fills
 * AudioClipList, AudioClipDictionary and MixerGroups before InitUI reads them. SelectItem makes a
 * clip and its group current and shows the group's level; OnValueChanged goes the other way, from
 * slider to decibels to gain. The level is kept in the group as a linear gain, so it carries over
 * from clip to clip.
 */
#include "game/screens/debug/AudioSettingPanel.h"

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Slider.h"
#include "game/ui/PanelChildren.h"
#include "game/ui/UIRoot.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace seatwise {
namespace {

// The bottom of the slider's range, treated as no sound at all rather than as the small gain of
// 0.0001 it would work out to.
constexpr float kSilence = -80.0f;

} // namespace

// 0.5 gives -30 dB, 0.8 gives 0 dB, and 1 or more gives 20 dB. The negated test also sends NaN to
// silence.
float AudioSettingPanel::ToDecibels(float value) {
    if (!(value >= 0)) return kSilence;
    return std::min(value, 1.0f) * 100.0f - 80.0f;
}
// Amplitude decibels: -20 dB gives 0.1 and 0 dB gives 1.
float AudioSettingPanel::GainOf(float decibels) {
    return decibels <= kSilence ? 0.0f : std::pow(10.0f, decibels / 20.0f);
}
// The inverse of GainOf, so 0.1 gives -20 dB. Gains up to that of -79.99 dB count as silence,
// which keeps zero and negative values out of log10.
float AudioSettingPanel::DecibelsOf(float gain) {
    return gain <= GainOf(kSilence + 0.01f) ? kSilence : 20.0f * std::log10(gain);
}

void AudioSettingPanel::Awake() {
    PanelChildren c(*GetGameObject(), kTypeName);
    rootImg_ = c.Get<engine::Image>("Root");
    infoImg_ = c.Get<engine::Image>("Root/Info");
    nameTmp_ = c.Get<engine::Text>("Root/Info/Name");
    showBtn_ = c.Get<engine::Button>("Root/Info/Show");
    mixerTmp_ = c.Get<engine::Text>("Root/Info/Mixer");
    fbTmp_ = c.Get<engine::Text>("Root/Info/FB");
    slider_ = c.Get<engine::Slider>("Root/Info/Slider");
    backgroundImg_ = c.Get<engine::Image>("Root/Info/Slider/Background");
    handleImg_ = c.Get<engine::Image>("Root/Info/Slider/Handle Slide Area/Handle");
    backBtn_ = c.Get<engine::Button>("Root/Back");
    viewportImg_ = c.Get<engine::Image>("Root/Scroll View/Viewport");
    contentTra_ = c.Object("Root/Scroll View/Viewport/Content");
    musicItemBtn_ = c.Get<engine::Button>("Root/Scroll View/Viewport/Content/MusicItem");
    if (rootImg_) audio_ = rootImg_.Get()->GetGameObject()->GetComponent<engine::AudioSource>();
    if (rootImg_ && !audio_) audio_ = rootImg_.Get()->GetGameObject()->AddComponent<engine::AudioSource>();
    // The row in the prefab is only a template; CreatMusicItem copies it and switches each copy
    // on.
    SetActive(musicItemBtn_, false);
    engine::AudioSystem* system = engine::AudioSystem::Current();
    Mixer = system ? &system->Mixer() : nullptr;
    if (!Mixer) engine::LogError("{}: no sound system; nothing can be played", kTypeName);
}

void AudioSettingPanel::Init() {
    BasePanel::Init();
    buttons_.Clear();
    buttons_.Add(
        backBtn_.Get(), [this] { BackBtnCB(); }, *this);
    buttons_.Add(
        showBtn_.Get(), [this] { ShowBtnCB(); }, *this);
    if (slider_) {
        engine::Ref<AudioSettingPanel> self(this);
        slider_.Get()->OnValueChanged().AddListener(
            [self](float v) {
                if (AudioSettingPanel* p = self.Get()) p->OnValueChanged(v);
            },
            engine::Ref<engine::Component>(this));
    }
    InitAudioClip();
    InitAudioMixer();
    InitUI();
}

// A name enters the list and the dictionary only after its clip has loaded, so each listed name
// has a clip to select.
void AudioSettingPanel::InitAudioClip() {
    AudioClipList.clear();
    AudioClipDictionary.clear();
    auto list = engine::Resources::LoadJson(kClipList);
    if (!list || !list->contains("Clips") || !(*list)["Clips"].is_array()) {
        engine::LogError("{}: \"{}\" lists no clips", kTypeName, kClipList);
        return;
    }
    engine::AudioSystem* system = engine::AudioSystem::Current();
    for (const auto& name : (*list)["Clips"]) {
        if (!name.is_string()) continue;
        auto clip = system ? system->LoadClip("Music/" + name.get<std::string>()) : nullptr;
        if (!clip) continue; // logged by the loader
        AudioClipList.push_back(name.get<std::string>());
        AudioClipDictionary[name.get<std::string>()] = std::move(clip);
    }
}

// Maps names to the mixer's own group pointers. kGroup is added before the groups are read, so
// that SelectItem can find it.
void AudioSettingPanel::InitAudioMixer() {
    MixerGroups.clear();
    if (!Mixer) return;
    Mixer->AddGroup(kGroup); // the listening group, made on first use
    for (engine::AudioMixerGroup* group : Mixer->Groups())
        MixerGroups[group->Name()] = group;
}

void AudioSettingPanel::InitUI() {
    for (const std::string& name : AudioClipList)
        CreatMusicItem(name);
    if (!AudioClipList.empty()) SelectItem(AudioClipList.front());
}

void AudioSettingPanel::CreatMusicItem(const std::string& name) {
    if (!musicItemBtn_ || !contentTra_) return;
    engine::GameObject* row = engine::Instantiate(*musicItemBtn_.Get()->GetGameObject(), contentTra_.Get());
    row->SetName(name);
    row->SetActive(true);
    if (engine::GameObject* label = row->Find("Text")) {
        if (auto* text = label->GetComponent<engine::Text>()) text->SetText(name);
    }
    // The name is captured by copy because the argument refers to an element of AudioClipList,
    // which InitAudioClip clears.
    buttons_.Add(
        row->GetComponent<engine::Button>(), [this, name] { SelectItem(name); }, *this);
}

// An unknown name leaves the current selection as it is. Without the group, the output name is
// empty and the slider shows silence.
void AudioSettingPanel::SelectItem(const std::string& name) {
    auto clip = AudioClipDictionary.find(name);
    if (clip == AudioClipDictionary.end()) return;
    CurrntMusicName = name;
    if (auto* nameTmp = nameTmp_.Get()) nameTmp->SetText(name);
    auto group = MixerGroups.find(kGroup);
    CurrntMusicGroup = group == MixerGroups.end() ? nullptr : group->second;
    CurrntMusicGroupName = CurrntMusicGroup ? CurrntMusicGroup->Name() : std::string();
    if (auto* mixerTmp = mixerTmp_.Get()) mixerTmp->SetText(CurrntMusicGroupName);
    if (audio_) {
        audio_.Get()->SetClip(clip->second);
        audio_.Get()->SetOutputGroup(CurrntMusicGroupName);
    }
    const float decibels = CurrntMusicGroup ? DecibelsOf(CurrntMusicGroup->Volume()) : kSilence;
    // Undoes ToDecibels: -20 dB puts the slider at 0.6. Setting it without notifying keeps
    // OnValueChanged from writing the level back to the group.
    if (auto* slider = slider_.Get()) slider->SetValueWithoutNotify((decibels + 80.0f) / 100.0f);
    if (auto* fbTmp = fbTmp_.Get()) fbTmp->SetText(fmt::format("{:.0f}分贝", decibels));
}

void AudioSettingPanel::OnValueChanged(float value) {
    if (!CurrntMusicGroup) return;
    const float decibels = ToDecibels(value);
    // The group is changed before SyncVolume is called, so that the source syncs to the new level.
    CurrntMusicGroup->SetVolume(GainOf(decibels));
    if (auto* audio = audio_.Get()) audio->SyncVolume();
    if (auto* fbTmp = fbTmp_.Get()) fbTmp->SetText(fmt::format("{:.0f}分贝", decibels));
}

void AudioSettingPanel::ShowBtnCB() {
    if (audio_ && audio_.Get()->Clip()) audio_.Get()->Play();
}

void AudioSettingPanel::CloseBtnCB() {
    if (UIRoot* ui = UIRoot::Inst()) ui->Close<AudioSettingPanel>(true);
}

void AudioSettingPanel::Close() {
    BasePanel::Close();
    buttons_.Clear();
    if (auto* audio = audio_.Get()) audio->Stop();
}

} // namespace seatwise
