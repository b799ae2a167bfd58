/*
 * Keeps a tree of groups in a flat list, linked by parent pointers, and multiplies volumes up to
 * the root. The constructor puts Master first and the list only grows, which is what Master()
 * relies on when it takes the front element.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace engine {

void AudioMixerGroup::SetVolume(float volume) {
    if (!std::isfinite(volume)) return;
    volume_ = std::clamp(volume, 0.0f, 1.0f);
}

float AudioMixerGroup::EffectiveVolume() const {
    float v = 1.0f;
    // A group at 0.5 under a parent at 0.8, with Master at 1, gives 0.4.
    for (const AudioMixerGroup* g = this; g; g = g->parent_)
        v *= g->volume_;
    return v;
}

AudioMixer::AudioMixer() {
    groups_.push_back(std::make_unique<AudioMixerGroup>(std::string(kMaster), nullptr));
}

AudioMixerGroup& AudioMixer::AddGroup(const std::string& name, std::string_view parent) {
    if (AudioMixerGroup* existing = FindGroup(name)) return *existing;
    AudioMixerGroup* up = FindGroup(parent);
    // Groups are held by pointer, so parent links and returned references survive when the list
    // reallocates.
    groups_.push_back(std::make_unique<AudioMixerGroup>(name, up ? up : &Master()));
    return *groups_.back();
}

AudioMixerGroup* AudioMixer::FindGroup(std::string_view name) const {
    for (const auto& g : groups_) {
        if (g->Name() == name) return g.get();
    }
    return nullptr;
}

AudioMixerGroup& AudioMixer::GroupOrMaster(std::string_view name) {
    AudioMixerGroup* g = FindGroup(name);
    return g ? *g : Master();
}

std::vector<AudioMixerGroup*> AudioMixer::Groups() const {
    std::vector<AudioMixerGroup*> all;
    for (const auto& g : groups_)
        all.push_back(g.get());
    return all;
}

} // namespace engine
