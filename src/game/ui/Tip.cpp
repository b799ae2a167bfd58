/*
 * Animates a reusable floating text with an optional icon. Awake collects the parts once, Init
 * sets the text and height, and each OnEnable resets the look and plays a new sequence. Init with
 * a height therefore has to come before the enabling it is meant for.
 */
#include "game/ui/Tip.h"
#include "engine/core/GameObject.h"
#include "engine/tween/GraphicTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/PanelChildren.h"
#include "game/util/GameRandom.h"

namespace seatwise {

engine::Image* Tip::Icon() const {
    return icon_.Get();
}

void Tip::Awake() {
    PanelChildren c(*GetGameObject(), kTypeName);
    tipTra_ = c.Object("Tip");
    icon_ = c.Optional<engine::Image>("Tip/Image");
    if (engine::GameObject* tip = tipTra_.Get()) {
        for (engine::Graphic* g : tip->GetComponentsInChildren<engine::Graphic>(true))
            graphics_.emplace_back(g);
    }
}

void Tip::Init(const std::string& s, float h) {
    Init(s);
    LocalH = h;
}

void Tip::Init(const std::string& s) {
    engine::GameObject* tip = tipTra_.Get();
    if (!tip) return;
    // Looks at direct children only and stops at the first one with a text; deeper texts are not
    // touched.
    for (std::size_t i = 0; i < tip->ChildCount(); ++i) {
        if (auto* text = tip->GetChild(i)->GetComponent<engine::Text>()) {
            text->SetText(s);
            return;
        }
    }
}

void Tip::OnEnable() {
    engine::GameObject* tip = tipTra_.Get();
    if (!tip) return;
    engine::Transform& t = tip->GetTransform();
    t.SetLocalPosition({0, 0, 0});
    t.SetLocalScale({0, 0, 0});
    // The last showing may have faded these to 0, so a pooled tip would otherwise come back
    // invisible.
    for (auto& ref : graphics_) {
        if (auto* g = ref.Get()) g->SetAlpha(1.0f);
    }
    // An unfinished earlier sequence has to stop first, or it would move and fade the same objects
    // as the new one.
    sequence.Kill();
    t.SetLocalScale({1, 1, 1});
    sequence = engine::Sequence::Create(tip);
    // The random factor spreads tips apart: a LocalH of 150 rises between 120 and 180.
    const float rise = LocalH * GameRandom::Get().Range(0.8f, 1.2f);
    sequence.Insert(0.0f, engine::TransformTweens::MoveLocalY(t, rise, 0.8f).SetEase(ease));
    if (IsHide) {
        for (auto& ref : graphics_) {
            if (engine::Graphic* g = ref.Get())
                sequence.Insert(0.6f,
                                engine::GraphicTweens::Fade(*g, 0.0f, 0.2f).SetEase(engine::Ease::Linear));
        }
    }
}

} // namespace seatwise
