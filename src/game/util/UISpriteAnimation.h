#pragma once
// A frame-by-frame animation of an interface image: the image shows the
// sprites of `SpriteFrames` one after another, `FPS` frames per second of game
// time, forwards or backwards, once (stopping on the last frame it reaches) or
// in a loop; with `AutoPlay` it starts when first activated.
#include "engine/core/Cloneable.h"

#include <string>
#include <vector>

namespace engine {
class Image;
}

namespace seatwise {

class UISpriteAnimation : public engine::Cloneable<UISpriteAnimation> {
public:
    static constexpr const char* kTypeName = "UISpriteAnimation";

    UISpriteAnimation() = default;
    UISpriteAnimation(const UISpriteAnimation& other);

    // Registers the prefab component (fields "SpriteFrames", "FPS", "AutoPlay", "Loop", "Foward").
    static void Register();

    // Plays forwards from the frame shown.
    void Play();
    // Plays backwards from the frame shown (from the last one when at the first).
    void PlayReverse();
    void Pause();
    void Resume();
    // Stops and shows the first frame.
    void Stop();
    // Back to the first frame (the last one when playing backwards) and plays on.
    void Rewind();
    int FrameCount() const { return static_cast<int>(SpriteFrames.size()); }

    engine::Image* ImageSource = nullptr;
    int mCurFrame = 0;
    float mDelta = 0;
    float FPS = 30;
    std::vector<std::string> SpriteFrames;
    bool IsPlaying = false;
    bool Foward = true;
    bool AutoPlay = true;
    bool Loop = true;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    // Shows frame `mCurFrame`.
    void ShowFrame();
    // One frame on in the playing direction; false when a non-looping run reached its end.
    bool Step();
};

} // namespace seatwise
