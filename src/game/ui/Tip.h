#pragma once
// The floating reward tip (pooled as "UITip"): each time it is enabled it
// pops to full size, rises by LocalH (± 20 %) over 0.8 s and, when IsHide,
// fades out from 0.6 s to 0.8 s.
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include <string>
#include <vector>

namespace engine {
class Graphic;
class Image;
} // namespace engine

namespace seatwise {

class Tip : public engine::Cloneable<Tip> {
public:
    static constexpr const char* kTypeName = "Tip";
    Tip() = default;
    Tip(const Tip& other)
        : engine::Cloneable<Tip>(other), ease(other.ease), LocalH(other.LocalH), IsHide(other.IsHide) {}

    engine::Ease ease = engine::Ease::OutQuad;
    float LocalH = 100.0f;
    bool IsHide = true;

    // The first text under "Tip" shows `s`; the next rise uses `h`.
    void Init(const std::string& s, float h);
    void Init(const std::string& s);

    engine::GameObject* TipTra() const { return tipTra_.Get(); }
    engine::Image* Icon() const;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    engine::Ref<engine::GameObject> tipTra_;
    engine::Ref<engine::Image> icon_;
    std::vector<engine::Ref<engine::Graphic>> graphics_;
    engine::Sequence sequence;
};

} // namespace seatwise
