#pragma once
// A bar in the world: "Num" text and the "Progress/ProgressValue" fill. The
// world is drawn by an orthographic camera looking straight down its view
// axis and objects turn only about that axis, so the bar always faces the
// camera and needs no turning of its own.
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class WorldText;
} // namespace engine

namespace seatwise {

class FollowTip : public engine::Cloneable<FollowTip> {
public:
    static constexpr const char* kTypeName = "FollowTip";
    FollowTip() = default;
    FollowTip(const FollowTip& other) : engine::Cloneable<FollowTip>(other), IsIgnoreX(other.IsIgnoreX) {}

    bool IsIgnoreX = true;
    // "start/end" and the fill start / end.
    void UpdateValue(float start, float end);
    // "N%" and the fill `progress`.
    void UpdateValue(float progress);

protected:
    void Awake() override { FindChildren(); }
    void Start() override;

private:
    void FindChildren();
    void Show(const std::string& text, float fill);
    engine::Ref<engine::GameObject> num_;
    engine::Ref<engine::GameObject> fill_;
};

} // namespace seatwise
