#pragma once
// Named mixer groups with volumes, in a tree under "Master". A sound routed
// to a group plays at its own volume times the volumes of the group and of
// every group above it. A name without a group gives "Master".
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioMixerGroup {
public:
    AudioMixerGroup(std::string name, AudioMixerGroup* parent) : name_(std::move(name)), parent_(parent) {}
    const std::string& Name() const { return name_; }
    AudioMixerGroup* Parent() const { return parent_; }
    float Volume() const { return volume_; }
    // 0..1 (clamped; non-finite values are ignored).
    void SetVolume(float volume);
    // The product of the volumes from this group up to Master.
    float EffectiveVolume() const;

private:
    std::string name_;
    AudioMixerGroup* parent_;
    float volume_ = 1.0f;
};

class AudioMixer {
public:
    static constexpr std::string_view kMaster = "Master";

    AudioMixer();
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    AudioMixerGroup& Master() { return *groups_.front(); }
    // A new group under `parent` (Master when unknown). An existing name returns that group unchanged.
    AudioMixerGroup& AddGroup(const std::string& name, std::string_view parent = kMaster);
    // The group of that name, or null.
    AudioMixerGroup* FindGroup(std::string_view name) const;
    // The group of that name, or Master.
    AudioMixerGroup& GroupOrMaster(std::string_view name);
    std::vector<AudioMixerGroup*> Groups() const;

private:
    std::vector<std::unique_ptr<AudioMixerGroup>> groups_;
};

} // namespace engine
