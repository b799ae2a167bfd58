#pragma once
// Shared tools: delayed actions on a persistent host, text helpers, random
// picks and ordering used across the game. All randomness comes from
// GameRandom so seeded runs replay.
//
// Delayed actions run on the ToolManager object, which survives scene loads:
// an action may run after the object that asked for it is gone, so actions
// must capture weak handles (engine::Ref) of anything they touch.
#include "engine/core/Cloneable.h"
#include "engine/core/Vec2.h"
#include "engine/core/Vec3.h"
#include "game/util/MonoSingleton.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
class ScrollRect;
} // namespace engine

namespace seatwise {

class ToolManager : public engine::Cloneable<ToolManager, MonoSingleton<ToolManager>> {
public:
    static constexpr const char* kTypeName = "ToolManager";

    // Runs `action` after `time` seconds of scaled game time (never while the time scale stays 0).
    static void DoAction(float time, std::function<void()> action);
    // Runs `action` on the next frame.
    static void DoAction(std::function<void()> action);
    // Runs `action` after `time` seconds of real time, whatever the time scale.
    static void DoActionRealtime(float time, std::function<void()> action);

    // Every image, text, world text and sprite at and below `root` (hidden ones included) to alpha
    // `fade`, colours kept: at once when `time` is 0, else linearly over `time` seconds of game time.
    static void SetColorFade(engine::GameObject* root, float fade, float time);

    // Removes every ASCII decimal digit.
    static std::string RemoveNumbers(std::string_view text);
    // Each "*" takes the next replacement while any remain; later "*" stay.
    // No replacements: logs a warning and returns the text unchanged.
    static std::string ReplaceStarsWithStrings(std::string_view text,
                                               const std::vector<std::string>& replacements);

    // World point (main camera) -> point on the panel plane; see UIRoot::GetUIPos. Without an
    // interface root, the world point unchanged.
    static engine::Vec3 GetUIPos(engine::Vec3 world);
    // Screen point (pixels, top-left origin) -> point on the panel plane (UIRoot::ScreenToUI); the
    // zero point when there is no interface root to convert through.
    static engine::Vec3 Screen2UIPos(engine::Vec2 screen);

    // The horizontal scroll position (0..1) that brings `target` (any object below the scroll view's
    // content) to the middle of the scroll view: its distance from the content's left edge, less
    // half the viewport's width, over the part of the content that does not fit in the viewport. 0 when
    // everything fits (or an object is missing); 1 − that when `isBack`. The content's layout is rebuilt
    // first.
    static float GetScrollViewHorizontalPosValue(engine::GameObject* target, engine::ScrollRect* scrollView,
                                                 bool isBack);
    // The same on heights, measured from the content's top edge: 0 brings a target at the top into
    // view. The scroll view's vertical position counts from the bottom, so callers pass `isBack`.
    static float GetScrollViewVerticalPosValue(engine::GameObject* target, engine::ScrollRect* scrollView,
                                               bool isBack);
    // Direct child i becomes active as `isActive`, or the opposite when i is in `excluded`.
    static void SetAllChildActiveState(engine::GameObject* parent, bool isActive,
                                       const std::vector<int>& excluded);

    // `sum` distinct whole numbers in [min, max), in the order drawn;
    // nullopt (and "参数不对！" in the log) when the range is too small.
    static std::optional<std::vector<int>> getRandoms(int sum, int min, int max);
    // True with the given chance in percent (clamped to 0..100).
    static bool Probability(int percent);
    // An index drawn with chance proportional to its weight; −1 when the weights sum to 0 or less.
    static int GetIndexByWeight(const std::vector<int>& weights);
    // min(num, count) distinct indices by weight; each picked weight is set to 0 in `weights`.
    // Stops early (with a log line) when no positive weight is left.
    static std::vector<int> GetIndexsByWeight(int num, std::vector<int>& weights);

    // Indices 0..count−1 ordered by value(i), stable (equal values keep their order).
    static std::vector<int> GetOrderIndex(int count, bool min2max, const std::function<float(int)>& value);
    // Index of the smallest value (first on ties); −1 when count < 2 or all neighbours are equal.
    static int GetMinIndex(int count, const std::function<float(int)>& value);
};

} // namespace seatwise
