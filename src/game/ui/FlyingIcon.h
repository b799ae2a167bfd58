#pragma once
// One icon of a reward burst (the pooled "CurrencyIcon"): it appears at the
// start point at twice its size and turned at random, scatters within 150
// units of it over 0.5 s, then flies to the target over 0.5 s (turning back,
// shrinking to 0.4, ease InQuart), goes back to its pool and punches the
// target. Without a target it shrinks away where it scattered to. The home
// panel's currency flights and the weekly screen's stars are made of these.
#include "engine/core/Vec3.h"
#include "game/model/CurrencyType.h"

#include <functional>
#include <string>

namespace engine {
class GameObject;
class Image;
} // namespace engine

namespace seatwise {

class FlyingIcon {
public:
    static constexpr float kBurstRadius = 150.0f;

    // Takes an icon under `parent` showing `sprite` and sends it from `start` to `target`.
    static void Launch(engine::GameObject& parent, const std::string& sprite, engine::Vec3 start,
                       engine::GameObject* target);
    // The same showing currency `type` (the energy as the selected bacon skin).
    static void Launch(engine::GameObject& parent, CurrencyType type, engine::Vec3 start,
                       engine::GameObject* target);

private:
    static void LaunchPainted(engine::GameObject& parent, const std::function<void(engine::Image&)>& paint,
                              engine::Vec3 start, engine::GameObject* target);
};

} // namespace seatwise
