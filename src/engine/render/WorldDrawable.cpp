/*
 * Keeps one process-wide list of enabled drawables, which enabling appends to and disabling erases
 * from, and copies its active entries out in drawing order.
 */
#include "engine/render/WorldDrawable.h"

#include <algorithm>

namespace engine {

namespace {
std::vector<WorldDrawable*>& Drawables() {
    static std::vector<WorldDrawable*> drawables;
    return drawables;
}
std::uint64_t g_sequence = 0;
} // namespace

void WorldDrawable::OnEnable() {
    // Each enable takes a fresh number, so a drawable switched off and on again is drawn after
    // others of equal sorting order.
    sequence_ = ++g_sequence;
    Drawables().push_back(this);
}

void WorldDrawable::OnDisable() {
    std::erase(Drawables(), this);
}

std::vector<WorldDrawable*> WorldDrawable::InDrawOrder() {
    std::vector<WorldDrawable*> out;
    for (WorldDrawable* d : Drawables()) {
        if (d->IsActiveAndEnabled()) out.push_back(d);
    }
    std::stable_sort(out.begin(), out.end(), [](const WorldDrawable* a, const WorldDrawable* b) {
        if (a->sortingOrder_ != b->sortingOrder_) return a->sortingOrder_ < b->sortingOrder_;
        return a->sequence_ < b->sequence_;
    });
    return out;
}

} // namespace engine
