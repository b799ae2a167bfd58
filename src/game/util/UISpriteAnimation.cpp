/*
 * Steps an image through a list of sprite names by accumulating game time. Register reads the
 * prefab fields and copies them onto a new component; Awake then finds the image on the same
 * object, and Start begins playback if asked. The playback calls only change the frame index,
 * direction and playing flag, while Update turns elapsed time into calls to Step and shows the
 * result.
 */
#include "game/util/UISpriteAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/Image.h"

#include <cmath>

namespace seatwise {

// The image pointer, accumulated time and playing flag are left at their defaults, so a copy is
// idle and looks up its own image in Awake.
UISpriteAnimation::UISpriteAnimation(const UISpriteAnimation& other)
    : engine::Cloneable<UISpriteAnimation>(other), mCurFrame(other.mCurFrame), FPS(other.FPS),
      SpriteFrames(other.SpriteFrames), Foward(other.Foward), AutoPlay(other.AutoPlay), Loop(other.Loop) {}

void UISpriteAnimation::Register() {
    struct Fields {
        std::vector<std::string> frames;
        float fps = 30;
        bool autoPlay = true, loop = true, foward = true;
    };
    engine::ComponentRegistry::Register<Fields>(
        kTypeName,
        [](engine::FieldReader& r) {
            Fields f;
            f.frames = r.Strings("SpriteFrames");
            f.fps = r.Float("FPS", 30.0f);
            // NaN would slip past the `< 0` test alone, hence isfinite. Zero is accepted and holds
            // the frame, since Update returns early.
            if (!std::isfinite(f.fps) || f.fps < 0) r.Fail("FPS", "frames per second must be 0 or more");
            f.autoPlay = r.Bool("AutoPlay", true);
            f.loop = r.Bool("Loop", true);
            f.foward = r.Bool("Foward", true);
            return f;
        },
        [](engine::GameObject& object, const Fields& f) {
            if (auto* animation = object.AddComponent<UISpriteAnimation>()) {
                animation->SpriteFrames = f.frames;
                animation->FPS = f.fps;
                animation->AutoPlay = f.autoPlay;
                animation->Loop = f.loop;
                animation->Foward = f.foward;
            }
        });
}

void UISpriteAnimation::Awake() {
    ImageSource = GetGameObject()->GetComponent<engine::Image>();
    if (!ImageSource)
        engine::LogError("UISpriteAnimation on \"{}\": no image on the same object", GetGameObject()->Name());
}

void UISpriteAnimation::Start() {
    if (AutoPlay) Foward ? Play() : PlayReverse();
}

void UISpriteAnimation::ShowFrame() {
    if (ImageSource && mCurFrame >= 0 && mCurFrame < FrameCount())
        ImageSource->SetSprite(SpriteFrames[static_cast<std::size_t>(mCurFrame)]);
}

void UISpriteAnimation::Play() {
    Foward = true;
    IsPlaying = FrameCount() > 0;
    ShowFrame();
}

void UISpriteAnimation::PlayReverse() {
    Foward = false;
    // With no sprites this gives -1, which ShowFrame's range check ignores.
    if (mCurFrame <= 0) mCurFrame = FrameCount() - 1;
    IsPlaying = FrameCount() > 0;
    ShowFrame();
}

void UISpriteAnimation::Pause() {
    IsPlaying = false;
}

void UISpriteAnimation::Resume() {
    IsPlaying = FrameCount() > 0;
}

void UISpriteAnimation::Stop() {
    IsPlaying = false;
    mCurFrame = 0;
    mDelta = 0;
    ShowFrame();
}

void UISpriteAnimation::Rewind() {
    mCurFrame = Foward ? 0 : FrameCount() - 1;
    mDelta = 0;
    IsPlaying = FrameCount() > 0;
    ShowFrame();
}

bool UISpriteAnimation::Step() {
    const int last = FrameCount() - 1;
    const int next = mCurFrame + (Foward ? 1 : -1);
    if (next >= 0 && next <= last) {
        mCurFrame = next;
        return true;
    }
    // The index stays on the end frame here, so that sprite remains visible.
    if (!Loop) return false;
    mCurFrame = Foward ? 0 : last;
    return true;
}

void UISpriteAnimation::Update() {
    if (!IsPlaying || FPS <= 0 || FrameCount() == 0) return;
    mDelta += static_cast<float>(GetTime().DeltaTime());
    const float frame = 1.0f / FPS;
    bool changed = false;
    // A slow tick may cover several frames: at 10 FPS, 0.25 s steps twice and carries about 0.05 s
    // over. Only the final sprite is set.
    while (mDelta >= frame) {
        mDelta -= frame;
        if (!Step()) {
            IsPlaying = false;
            mDelta = 0;
            break;
        }
        changed = true;
    }
    if (changed) ShowFrame();
}

} // namespace seatwise
