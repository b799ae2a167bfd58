#pragma once
// Number and time formatting shown on every counter and timer, tag and name
// helpers, the random element pick, and small helpers over scene objects:
// typed child lookup, alpha, breadth-first walks and layers.
#include "engine/core/GameObject.h"
#include "engine/core/Vec3.h"
#include "game/util/GameRandom.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Graphic;
} // namespace engine

namespace seatwise {

class EngineExtension {
public:
    // 12 → "12", 12.5 (index 2) → "12.5", 1500 → "1.5K", 12345678 → "12.35m".
    // Below 1000, `index` picks the decimals (0, 1, else 2); above, two decimals and a unit.
    // Trailing zeros are dropped; "." is the decimal point whatever the locale.
    static std::string ToNumString(float num, int index = 0);
    static std::string ToNumString(int num, int index = 0);

    // 65 → "01:05", 3725 → "01:02:05", 90061 → "01:01:01:01".
    static std::string ToTimeStr(float seconds, bool remainMS = false);
    static std::string ToTimeStr(int seconds, bool remainMS = false);

    // Nearest whole number, halves to the even neighbour (2.5 → 2, 3.5 → 4).
    static int NumRound(float value);

    // Removes every rich-text tag ("<...>", at least one character inside).
    static std::string RemoveTags(std::string_view text);

    // "Root|WeekTask" with [3] → "Root|WeekTask|3".
    static std::string NewNodeName(std::string_view name, const std::vector<int>& values);

    // A uniformly drawn element, or nullptr for an empty list.
    template <typename T> static const T* RandomValue(const std::vector<T>& items) {
        if (items.empty()) return nullptr;
        return &items[static_cast<std::size_t>(GameRandom::Get().Below(items.size()))];
    }

    // The point with its z replaced.
    static engine::Vec3 SetZ(engine::Vec3 point, float z) { return {point.x, point.y, z}; }

    // The T component of the child at `path` (relative, "Root/Close"), or nullptr when the child or
    // its component is missing. Silent: callers that need the child report it themselves.
    template <typename T> static T* Find(const engine::GameObject* parent, std::string_view path) {
        engine::GameObject* child = parent ? parent->Find(path) : nullptr;
        return child ? child->GetComponent<T>() : nullptr;
    }

    // Keeps red, green and blue and sets alpha (images and panel texts alike); nothing for nullptr.
    static void SetColora(engine::Graphic* graphic, float alpha);

    // Breadth first over the object and all its descendants, inactive ones included: the root first,
    // then its children in order, then theirs. The children of an object are taken before it is
    // handled, so a handler may add or remove children of the object it is given.
    static void IterateObject(engine::GameObject* root,
                              const std::function<void(engine::GameObject&)>& handler);
    // Puts the object and all its descendants on `layer`.
    static void SetAllLayer(engine::GameObject* root, int layer);

    // Sets the object's own active flag when it differs from `state`; nothing for a null object.
    static void SetActiveBetter(engine::GameObject* object, bool state);

private:
    // Decimal text of `value` rounded to `decimals` places, half away from zero,
    // taken from its 7 significant digits (as a float shows them).
    static std::string FormatFixed(double value, int decimals);
};

} // namespace seatwise
