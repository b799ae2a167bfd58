/*
 * Shared helpers for delayed actions, colour fades, text edits, random picks, ordering, interface
 * positions and scroll values. The delayed actions run as routines on the ToolManager singleton,
 * so they need a running app. Random picks draw from GameRandom, so adding or dropping a draw
 * shifts the results of later ones in a seeded run. The scroll helpers first measure the laid-out
 * content and then turn the measure into a normalized position.
 */
#include "game/util/ToolManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/platform/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/LayoutRebuilder.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "game/ui/UIRoot.h"
#include "game/util/GameRandom.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <unordered_set>

namespace seatwise {

namespace {

// Starts a routine on the persistent host that waits with `wait`, then runs the action.
template <typename Await> void RunAfter(Await wait, std::function<void()> action) {
    // An empty action is dropped here, before the singleton is looked up or created.
    if (!action) return;
    ToolManager* host = ToolManager::inst();
    if (!host) return;
    // The captures live in the closure and not in the coroutine's frame, so the closure has to
    // outlast the suspended routine. `pending` is a modifiable copy, since captures are const in
    // this lambda.
    host->StartRoutine([wait, action = std::move(action)]() -> engine::Routine {
        Await pending = wait;
        co_await pending;
        action();
    });
}

// Sets the alpha of one colour holder (a UI graphic, a sprite, a world text) now or over `time`.
template <typename T, typename Get, typename Set>
void FadeOne(T* holder, float fade, float time, Get get, Set set) {
    // A zero time applies the alpha at once, without creating a tween.
    if (time == 0) {
        set(*holder, get(*holder).WithAlpha(fade));
        return;
    }
    // The tween's callbacks hold a Ref because the holder may be destroyed during the fade; the
    // getter then yields a clear colour and the setter does nothing.
    engine::Ref<T> ref(holder);
    engine::Tween::Fade(
        holder, [ref, get] { return ref.Get() ? get(*ref.Get()) : engine::Color::Clear(); },
        [ref, set](engine::Color c) {
            if (T* h = ref.Get()) set(*h, c);
        },
        fade, time)
        .SetEase(engine::Ease::Linear);
}

} // namespace

// Takes three passes because each kind of component exposes its colour differently; a world text
// keeps it in its block's style.
void ToolManager::SetColorFade(engine::GameObject* root, float fade, float time) {
    if (!root) return;
    for (engine::Graphic* g : root->GetComponentsInChildren<engine::Graphic>(true))
        FadeOne(
            g, fade, time, [](const engine::Graphic& h) { return h.GetColor(); },
            [](engine::Graphic& h, engine::Color c) { h.SetColor(c); });
    for (engine::SpriteRenderer* s : root->GetComponentsInChildren<engine::SpriteRenderer>(true))
        FadeOne(
            s, fade, time, [](const engine::SpriteRenderer& h) { return h.GetColor(); },
            [](engine::SpriteRenderer& h, engine::Color c) { h.SetColor(c); });
    for (engine::WorldText* t : root->GetComponentsInChildren<engine::WorldText>(true))
        FadeOne(
            t, fade, time, [](const engine::WorldText& h) { return h.Block().Style().color; },
            [](engine::WorldText& h, engine::Color c) { h.Block().MutableStyle().color = c; });
}

void ToolManager::DoAction(float time, std::function<void()> action) {
    RunAfter(engine::WaitForSeconds(time), std::move(action));
}

void ToolManager::DoAction(std::function<void()> action) {
    RunAfter(engine::NextFrame{}, std::move(action));
}

void ToolManager::DoActionRealtime(float time, std::function<void()> action) {
    RunAfter(engine::WaitForSecondsRealtime(time), std::move(action));
}

// Works byte by byte, which suits UTF-8 because multi-byte characters contain no ASCII digit
// bytes: "Room12b" becomes "Roomb".
std::string ToolManager::RemoveNumbers(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c < '0' || c > '9') out += c;
    }
    return out;
}

// Fills stars from left to right. "* and *" with the single replacement "A" gives "A and *";
// surplus replacements are ignored, and a star inside a replacement is not filled in turn.
std::string ToolManager::ReplaceStarsWithStrings(std::string_view text,
                                                 const std::vector<std::string>& replacements) {
    if (replacements.empty()) {
        engine::LogWarning("替换字符串数组为空，直接返回原文本");
        return std::string(text);
    }
    std::string out;
    std::size_t next = 0;
    for (char c : text) {
        if (c == '*' && next < replacements.size()) {
            out += replacements[next++];
        } else {
            out += c;
        }
    }
    return out;
}

// Draws `sum` distinct values from min up to but not including max, in draw order. With min 3 and
// max 6, three values are a shuffle of 3, 4 and 5, while asking for four gives nullopt.
std::optional<std::vector<int>> ToolManager::getRandoms(int sum, int min, int max) {
    // Widened before subtracting, since max - min can exceed the range of int.
    const std::int64_t span = static_cast<std::int64_t>(max) - min;
    if (span < sum) {
        engine::LogError("参数不对！");
        return std::nullopt;
    }
    std::vector<int> drawn;
    if (sum <= 0) return drawn;
    drawn.reserve(static_cast<std::size_t>(sum));
    std::unordered_set<int> seen;
    engine::Random& random = GameRandom::Get();
    // Repeats are drawn again. The span check ensures enough distinct values exist, but the number
    // of retries grows as `sum` nears the span.
    while (static_cast<int>(drawn.size()) < sum) {
        int v =
            static_cast<int>(min + static_cast<std::int64_t>(random.Below(static_cast<std::uint64_t>(span))));
        if (seen.insert(v).second) drawn.push_back(v);
    }
    return drawn;
}

// Percentages outside 0 to 100 are clamped, and a number is drawn even at 0 or 100, so each call
// advances the random sequence.
bool ToolManager::Probability(int percent) {
    percent = std::clamp(percent, 0, 100);
    return GameRandom::Get().Range(0, 100) < percent;
}

// Weights {2, 0, 3} total 5, so r runs from 1 to 5: 1 and 2 pick index 0, and 3 to 5 pick index 2.
// A zero weight covers no value of r and cannot be picked. A total of zero or less returns -1
// without drawing.
int ToolManager::GetIndexByWeight(const std::vector<int>& weights) {
    std::int64_t total = 0;
    for (int w : weights)
        total += w;
    std::int64_t r = 0;
    if (total > 0) {
        r = 1 + static_cast<std::int64_t>(GameRandom::Get().Below(static_cast<std::uint64_t>(total)));
        std::int64_t s = 0;
        for (std::size_t i = 0; i < weights.size(); ++i) {
            if (s < r && r <= s + weights[i]) return static_cast<int>(i);
            s += weights[i];
        }
    }
    engine::LogInfo("{}--{}", r, -1);
    return -1;
}

// Picks without repeats by zeroing each chosen weight in the caller's own vector, so pass a copy
// if the weights are needed again. The result may be shorter than `num`: {5, 0} with num 2 yields
// only index 0.
std::vector<int> ToolManager::GetIndexsByWeight(int num, std::vector<int>& weights) {
    std::vector<int> picked;
    const int count = std::min<int>(num, static_cast<int>(weights.size()));
    for (int n = 0; n < count; ++n) {
        int index = GetIndexByWeight(weights);
        if (index < 0) {
            engine::LogWarning("GetIndexsByWeight: only {} of {} picks had a positive weight", n, count);
            break;
        }
        picked.push_back(index);
        weights[static_cast<std::size_t>(index)] = 0;
    }
    return picked;
}

// Returns indices and not values: 3, 1, 2 sorted ascending gives {1, 2, 0}. `value` is called
// again for each comparison, so it must give steady answers during the sort.
std::vector<int> ToolManager::GetOrderIndex(int count, bool min2max, const std::function<float(int)>& value) {
    std::vector<int> order;
    for (int i = 0; i < count; ++i)
        order.push_back(i);
    // Bubble sort swapping only strictly out-of-order neighbours: stable.
    for (std::size_t pass = 0; pass + 1 < order.size(); ++pass) {
        // After each pass one more place at the end is final, so the inner loop stops earlier.
        for (std::size_t j = 0; j + 1 < order.size() - pass; ++j) {
            float a = value(order[j]), b = value(order[j + 1]);
            if (min2max ? a > b : a < b) std::swap(order[j], order[j + 1]);
        }
    }
    return order;
}

// Returns -1 when there is no distinct minimum to report: fewer than two items, or all equal.
// Otherwise the first of tied minimums wins, so 4, 2, 2 gives 1.
int ToolManager::GetMinIndex(int count, const std::function<float(int)>& value) {
    if (count < 2) return -1;
    int best = 0;
    float bestValue = value(0);
    bool allEqual = true;
    float previous = bestValue;
    for (int i = 1; i < count; ++i) {
        float v = value(i);
        // Comparing neighbours is enough: if each equals the one before, all are equal.
        if (v != previous) allEqual = false;
        previous = v;
        if (v < bestValue) {
            bestValue = v;
            best = i;
        }
    }
    return allEqual ? -1 : best;
}

// ---- positions ----------------------------------------------------------------------------------

engine::Vec3 ToolManager::GetUIPos(engine::Vec3 world) {
    const UIRoot* ui = UIRoot::Inst();
    return ui ? ui->GetUIPos(world) : world;
}

// Without a UI root or canvas the result is the origin, whereas GetUIPos hands its input back
// unchanged.
engine::Vec3 ToolManager::Screen2UIPos(engine::Vec2 screen) {
    const UIRoot* ui = UIRoot::Inst();
    return ui && ui->RootCanvas() ? ui->ScreenToUI(screen) : engine::Vec3{0, 0, 0};
}

namespace {

struct ScrollMeasure {
    float offset = 0; // the target's distance from the content's leading edge
    float view = 0;   // the length of the scroll view's viewport (its own rect when it has none)
    float content = 0;
};

// Measures along `axis` (0: x from the left edge, 1: y from the top edge), after the content's layout.
std::optional<ScrollMeasure> MeasureScroll(engine::GameObject* target, engine::ScrollRect* scrollView,
                                           int axis) {
    engine::RectTransform* content = scrollView ? scrollView->Content() : nullptr;
    // The viewport, not the scroll view's outer rect: the normalized position spreads the content that
    // does not fit in the viewport, and a viewport inset in its frame would put the target off centre.
    engine::RectTransform* viewRect = scrollView ? scrollView->Viewport() : nullptr;
    if (!target || !content || !viewRect) return std::nullopt;
    // Positions and sizes are read below, so pending layout changes must be applied first.
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*content->GetGameObject());
    const engine::Vec3 local =
        content->GetTransform()->InverseTransformPoint(target->GetTransform().Position());
    const engine::Rect rect = content->GetRect();
    ScrollMeasure m;
    // Both are in the content's local space, which makes the offset independent of its pivot. With
    // rect.y = -300, height 400 and local.y = 50, the target is 50 below the top.
    m.offset = axis == 0 ? local.x - rect.x : rect.y + rect.height - local.y;
    m.view = axis == 0 ? viewRect->Size().x : viewRect->Size().y;
    m.content = axis == 0 ? rect.width : rect.height;
    return m;
}

// Centres the target in the view. Offset 500, view 200 and content 1000 give (500 - 100) / 800 =
// 0.5; near the ends the clamp stops at 0 or 1. A failed measure counts as 0, which `isBack` turns
// into 1.
float ScrollValue(const std::optional<ScrollMeasure>& m, bool isBack) {
    float p = 0;
    // Content that fits in the view has nothing to scroll (and no share to divide by).
    if (m && m->content - m->view > 0)
        p = std::clamp((m->offset - m->view * 0.5f) / (m->content - m->view), 0.0f, 1.0f);
    return isBack ? 1.0f - p : p;
}

} // namespace

float ToolManager::GetScrollViewHorizontalPosValue(engine::GameObject* target, engine::ScrollRect* scrollView,
                                                   bool isBack) {
    return ScrollValue(MeasureScroll(target, scrollView, 0), isBack);
}

float ToolManager::GetScrollViewVerticalPosValue(engine::GameObject* target, engine::ScrollRect* scrollView,
                                                 bool isBack) {
    return ScrollValue(MeasureScroll(target, scrollView, 1), isBack);
}

// Excluded indices get the opposite state; they are not left as they were. With isActive true and
// {1} excluded, child 1 is switched off and its siblings on. Only direct children are set.
void ToolManager::SetAllChildActiveState(engine::GameObject* parent, bool isActive,
                                         const std::vector<int>& excluded) {
    if (!parent) return;
    for (std::size_t i = 0; i < parent->ChildCount(); ++i) {
        const bool skip = std::find(excluded.begin(), excluded.end(), static_cast<int>(i)) != excluded.end();
        parent->GetChild(i)->SetActive(skip ? !isActive : isActive);
    }
}

} // namespace seatwise
