/*
 * Plays music on one looping source and sound effects on pooled emitters, scaled by the saved
 * volume settings. A name finds the clip in a cache, the mixer group and the entry in the maps for
 * single, looping and pitch-changing effects. Awake must run before music can be shown, and Init
 * fills the group map and applies the saved volumes. Update counts down the timers that hold back
 * repeated single and pitch-changing effects, while the methods that play those effects read and
 * restart them.
 */
#include "game/audio/AudioControl.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Log.h"
#include "game/model/DataContral.h"
#include "game/util/GameRandom.h"
#include "game/util/ParticleDestroySelf.h"
#include "game/util/Pool_Sound.h"
#include "game/util/ToolManager.h"
#include <algorithm>

namespace seatwise {
namespace {

constexpr const char* kMissingClip = "没有这个音乐！";

// Stops at exactly 0, so 0.05 minus a 0.1 second frame gives 0 and not -0.05. ShowChangeSFX
// compares its timers with 0 by equality and relies on this.
void CountDown(float& value, float dt) {
    if (value > 0) value = std::max(0.0f, value - dt);
}

engine::AudioSource* SourceOf(engine::GameObject* object) {
    return object ? object->GetComponent<engine::AudioSource>() : nullptr;
}

} // namespace

AudioControl::AudioControl(const AudioControl& other)
    : engine::Cloneable<AudioControl>(other), SFXScale(other.SFXScale) {}

engine::AudioSource* AudioControl::Music() const {
    return music_.Get();
}

engine::AudioMixer* AudioControl::Mixer() const {
    engine::AudioSystem* system = engine::AudioSystem::Current();
    return system ? &system->Mixer() : nullptr;
}

// Reuses a source already on the object or adds one, then clears its clip so that no track is set
// until ShowMusic.
void AudioControl::Awake() {
    engine::ServiceSlot<AudioControl>::Claim(this);
    auto* music = GetComponent<engine::AudioSource>();
    if (!music) music = GetGameObject()->AddComponent<engine::AudioSource>();
    music->SetClip(nullptr);
    music->SetLoop(true);
    music_ = music;
}

void AudioControl::OnDestroy() {
    engine::ServiceSlot<AudioControl>::Release(this);
}

void AudioControl::Update() {
    const float dt = static_cast<float>(GetTime().DeltaTime());
    for (auto& [name, single] : SingleMusic)
        CountDown(single.TimeValue, dt);
    for (auto& [name, change] : ChangeMusic) {
        CountDown(change.TimeValue, dt);
        CountDown(change.IntervalTimeValue, dt);
    }
}

// ---- set-up -------------------------------------------------------------------------------------

void AudioControl::Init() {
    InitAudioMixer();
    RefreshMusicScale();
    RefreshSFXScale();
}

// The map is emptied first, so a repeated Init leaves no groups from an earlier mixer. Without a
// mixer it stays empty and GetMixerGroup returns null.
void AudioControl::InitAudioMixer() {
    MixerGroups.clear();
    if (engine::AudioMixer* mixer = Mixer()) {
        for (engine::AudioMixerGroup* group : mixer->Groups())
            MixerGroups[group->Name()] = group;
    }
}

void AudioControl::Preloading() {
    ChackClip("主界面循环");
    ChackClip("游戏内循环");
}

// A failed load is cached as null, so a missing clip is looked up once and not loaded again on
// each call.
bool AudioControl::ChackClip(const std::string& name) {
    auto it = AudioClips.find(name);
    if (it == AudioClips.end()) {
        engine::AudioSystem* system = engine::AudioSystem::Current();
        std::shared_ptr<engine::AudioClip> clip = system ? system->LoadClip("Music/" + name) : nullptr;
        it = AudioClips.emplace(name, std::move(clip)).first;
    }
    return it->second != nullptr;
}

std::shared_ptr<engine::AudioClip> AudioControl::GetClip(const std::string& name) {
    return ChackClip(name) ? AudioClips[name] : nullptr;
}

// A name without its own group goes to the master group; null comes back only when there is no
// mixer, so callers test the result.
engine::AudioMixerGroup* AudioControl::GetMixerGroup(const std::string& name) {
    if (auto it = MixerGroups.find(name); it != MixerGroups.end()) return it->second;
    engine::AudioMixer* mixer = Mixer();
    return mixer ? &mixer->Master() : nullptr;
}

float AudioControl::SavedSFXScale() const {
    return DataContral::playerData() ? DataContral::playerData()->SFXScale : SFXScale;
}

float AudioControl::SavedMusicScale() const {
    return DataContral::playerData() ? DataContral::playerData()->MusicScale : 1.0f;
}

// ---- music --------------------------------------------------------------------------------------

void AudioControl::ShowMusic(const std::string& name) {
    engine::AudioSource* music = music_.Get();
    if (!music) return;
    // A missing clip gives null here, which removes the previous track; CurrentMusic still takes
    // the new name, but Play is skipped.
    music->SetClip(GetClip(name));
    if (engine::AudioMixerGroup* group = GetMixerGroup(name)) music->SetOutputGroup(group->Name());
    CurrentMusic = name;
    music->SetVolume(SavedMusicScale());
    if (music->Clip()) music->Play();
}

void AudioControl::StopMusic() {
    if (engine::AudioSource* music = music_.Get()) {
        music->SetClip(nullptr);
        music->Stop();
    }
}

void AudioControl::RefreshMusicScale() {
    if (engine::AudioSource* music = music_.Get()) music->SetVolume(SavedMusicScale());
}

// Re-reads the saved scale and applies it to the sources already held. A loop keeps its own volume
// as a factor: a scale of 0.5 and a loop volume of 0.4 give 0.2.
void AudioControl::RefreshSFXScale() {
    SFXScale = SavedSFXScale();
    for (auto& [name, loop] : LoopMusic) {
        if (auto* source = loop.Source.Get()) source->SetVolume(SFXScale * loop.VolumeValue);
    }
    for (auto& [name, single] : SingleMusic) {
        if (auto* source = single.Source.Get()) source->SetVolume(SFXScale);
    }
}

// ---- sound effects ------------------------------------------------------------------------------

engine::GameObject* AudioControl::PlayOnce(const std::string& name, const std::string& group, float volume,
                                           float pitch, float lifetime) {
    std::shared_ptr<engine::AudioClip> clip = GetClip(name);
    if (!clip) {
        engine::LogWarning("{} ({})", kMissingClip, name);
        return nullptr;
    }
    engine::GameObject* emitter = Pool_Sound::GetResources("SFX_Once");
    engine::AudioSource* source = SourceOf(emitter);
    if (!source) return nullptr;
    source->SetClip(clip);
    if (engine::AudioMixerGroup* g = GetMixerGroup(group)) source->SetOutputGroup(g->Name());
    source->SetVolume(volume);
    source->SetPitch(pitch);
    source->SetLoop(false);
    source->Play();
    // Without a given lifetime the emitter gets the clip's length plus 0.1 seconds: 2.1 for a 2
    // second clip.
    const float life = lifetime > 0 ? lifetime : static_cast<float>(clip->Length()) + 0.1f;
    if (auto* timer = emitter->GetComponent<ParticleDestroySelf>()) timer->RefreshTime(life);
    return emitter;
}

void AudioControl::ShowSFX(const std::string& name, float time, float pitch, float volume) {
    PlayOnce(name, name, SFXScale * volume, pitch, time);
}

// The key chooses the mixer group, not the clip, so many clips can share one group, as TalkRoutine
// does with speech.
void AudioControl::ShowSFX(const std::string& name, const std::string& key) {
    PlayOnce(name, key.empty() ? name : key, SFXScale, 1.0f, 0.0f);
}

// Allows one playback per name at a time: calls are ignored while TimeValue runs. The emitter
// stays in the entry and is reused by later calls.
void AudioControl::ShowSingleSFX(const std::string& name, float time) {
    std::shared_ptr<engine::AudioClip> clip = GetClip(name);
    if (!clip) return;
    auto it = SingleMusic.find(name);
    // An entry whose source is gone counts as missing; insert_or_assign then replaces it, with a
    // timer of 0 so that the sound starts in this call.
    if (it == SingleMusic.end() || it->second.Source.IsNull()) {
        engine::AudioSource* source = SourceOf(Pool_Sound::GetResources("SFX_Single"));
        if (!source) return;
        source->SetClip(clip);
        if (engine::AudioMixerGroup* g = GetMixerGroup(name)) source->SetOutputGroup(g->Name());
        source->SetVolume(SFXScale);
        source->SetLoop(false);
        it = SingleMusic
                 .insert_or_assign(name, SingleMusicData{name, engine::Ref<engine::AudioSource>(source), 0})
                 .first;
    }
    SingleMusicData& single = it->second;
    if (single.TimeValue > 0) return;
    engine::AudioSource* source = single.Source.Get();
    source->Stop();
    single.TimeValue = time != 0 ? time : static_cast<float>(clip->Length());
    source->Play();
}

void AudioControl::ShowLoopSFX(const std::string& name) {
    // A loop that still has its source is left running, so repeated calls do not stack emitters.
    if (auto it = LoopMusic.find(name); it != LoopMusic.end() && it->second.Source.Get()) return;
    std::shared_ptr<engine::AudioClip> clip = GetClip(name);
    if (!clip) return;
    engine::GameObject* emitter = Pool_Sound::GetResources("SFX_Loop");
    engine::AudioSource* source = SourceOf(emitter);
    if (!source) return;
    source->SetClip(clip);
    if (engine::AudioMixerGroup* g = GetMixerGroup(name)) source->SetOutputGroup(g->Name());
    source->SetVolume(SFXScale);
    source->SetLoop(true);
    source->Play();
    LoopMusic.insert_or_assign(name, LoopMusicData{name, engine::Ref<engine::AudioSource>(source),
                                                   engine::Ref<engine::GameObject>(emitter), 1});
    engine::LogInfo("ShowLoop{}", name);
}

void AudioControl::HideLoopSFX(const std::string& name) {
    auto it = LoopMusic.find(name);
    if (it == LoopMusic.end()) return;
    if (auto* source = it->second.Source.Get()) source->Stop();
    Pool_Sound::RemoveResources(it->second.Emitter.Get());
    LoopMusic.erase(it);
    engine::LogInfo("HideLoop{}", name);
}

void AudioControl::HideAllLoopSFX() {
    // HideLoopSFX erases from LoopMusic, which would invalidate the iterator of a direct loop over
    // it, so the names are copied first.
    std::vector<std::string> names;
    for (const auto& [name, loop] : LoopMusic)
        names.push_back(name);
    for (const std::string& name : names)
        HideLoopSFX(name);
}

void AudioControl::SetLoopSFXVolume(const std::string& name, float volume) {
    auto it = LoopMusic.find(name);
    if (it == LoopMusic.end()) return;
    it->second.VolumeValue = volume;
    if (auto* source = it->second.Source.Get()) source->SetVolume(SavedSFXScale() * volume);
}

// Raises the pitch step by step on quick repeats. With AllNum 3 and OnceValue 0.1 the pitches run
// 1.0, 1.1, 1.2 and then 1.0 again. Calls within IntervalTime are dropped, and once ResetTime has
// run out the next call starts from step 0.
void AudioControl::ShowChangeSFX(const std::string& name) {
    auto it = ChangeMusic.find(name);
    if (it == ChangeMusic.end()) {
        engine::LogWarning("没有此项变调音乐配置！！！！！ ({})", name);
        return;
    }
    ChangeMusicData& change = it->second;
    if (change.IntervalTimeValue != 0) return;
    change.IntervalTimeValue = change.IntervalTime;
    if (change.TimeValue == 0) change.NumValue = 0;
    change.TimeValue = change.ResetTime;
    PlayOnce(name, name, SFXScale, 1.0f + change.OnceValue * static_cast<float>(change.NumValue), 0.0f);
    change.NumValue = change.NumValue + 1 >= change.AllNum ? 0 : change.NumValue + 1;
}

void AudioControl::ShowTalk() {
    StartRoutine(TalkRoutine());
}

// The numbers are drawn before the loop, and each effect is followed by a 0.1 second wait, so the
// clips start one after another. When getRandoms gives no result the list is empty and nothing is
// played.
engine::Routine AudioControl::TalkRoutine() {
    engine::Random& random = GameRandom::Get();
    const std::string prefix = random.Below(2) == 0 ? "speech_sound_" : "speech_";
    const int count = random.Range(3, 6);
    const std::vector<int> numbers = ToolManager::getRandoms(count, 1, 10).value_or(std::vector<int>{});
    for (int number : numbers) {
        ShowSFX(prefix + std::to_string(number), "speech");
        co_await engine::WaitForSeconds(0.1);
    }
}

} // namespace seatwise
