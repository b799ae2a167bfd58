/*
 * Keeps a flat list of shared tween nodes and steps the top-level ones at each update. Update
 * walks the list, lets each node advance itself, then has Compact drop nodes that ended or became
 * nested. The kill and complete calls first gather the matching nodes and act on them afterwards,
 * so callbacks may change the list meanwhile. updating_ ties these together: while it is set
 * nothing is erased from nodes_, which keeps Update's indices valid.
 */
#include "engine/tween/TweenRunner.h"

#include "engine/platform/Log.h"
#include "engine/tween/TweenNode.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Live runners, newest last; the newest is the current one.
std::vector<TweenRunner*>& Runners() {
    static std::vector<TweenRunner*> runners;
    return runners;
}

// Zero, negative, NaN and infinite steps all become 0, so a bad clock reading advances no tween.
double ValidDelta(double dt) {
    return dt > 0.0 && std::isfinite(dt) ? dt : 0.0;
}

} // namespace

TweenRunner::TweenRunner(std::uint64_t seed) : random_(seed) {
    Runners().push_back(this);
}

TweenRunner::~TweenRunner() {
    auto& runners = Runners();
    // Erased by value, because runners need not die in reverse order of construction. If the
    // newest goes, the one before it becomes current again.
    runners.erase(std::remove(runners.begin(), runners.end(), this), runners.end());
}

TweenRunner* TweenRunner::Current() {
    return Runners().empty() ? nullptr : Runners().back();
}

void TweenRunner::Add(std::shared_ptr<detail::TweenNode> node) {
    if (node) nodes_.push_back(std::move(node));
}

void TweenRunner::Update(double scaledDt, double unscaledDt) {
    if (updating_) {
        LogError("TweenRunner::Update called from inside a tween update; ignored");
        return;
    }
    updating_ = true;
    scaledDt = ValidDelta(scaledDt);
    unscaledDt = ValidDelta(unscaledDt);
    // By index up to the size at the start: callbacks may add tweens (they wait for the next update), and
    // the local copy keeps a node alive while its own callbacks kill it.
    const std::size_t count = nodes_.size();
    for (std::size_t i = 0; i < count; ++i) {
        std::shared_ptr<detail::TweenNode> node = nodes_[i];
        // State is read when the node's turn comes, so a node killed or paused by an earlier
        // callback in this pass is skipped.
        if (!node->IsLive() || node->IsNested() || node->IsPaused()) continue;
        node->Advance(node->IsRealtime() ? unscaledDt : scaledDt);
    }
    updating_ = false;
    Compact();
}

void TweenRunner::Compact() {
    std::erase_if(nodes_,
                  [](const std::shared_ptr<detail::TweenNode>& n) { return !n->IsLive() || n->IsNested(); });
}

// An empty key selects every live top-level node, which is what KillAll passes. Kill and Complete
// turn such a key away first, so a missing target cannot end everything.
template <typename F> int TweenRunner::ForEachOn(TweenKey key, F&& action) {
    // A snapshot: what the callbacks of the reached tweens start is not reached by this call.
    std::vector<std::shared_ptr<detail::TweenNode>> reached;
    for (const auto& node : nodes_) {
        if (node->IsLive() && !node->IsNested() && (key.IsNone() || node->Target().Key() == key)) {
            reached.push_back(node);
        }
    }
    for (const auto& node : reached)
        action(*node);
    // Inside an update the erase is left to Update's own Compact, since its index walk is still
    // running.
    if (!updating_) Compact();
    return static_cast<int>(reached.size());
}

int TweenRunner::Kill(TweenKey key, bool complete) {
    if (key.IsNone()) return 0;
    return ForEachOn(key, [complete](detail::TweenNode& node) {
        if (complete) node.Complete();
        node.Kill();
    });
}

int TweenRunner::Complete(TweenKey key) {
    if (key.IsNone()) return 0;
    return ForEachOn(key, [](detail::TweenNode& node) { node.Complete(); });
}

int TweenRunner::KillAll(bool complete) {
    return ForEachOn(TweenKey{}, [complete](detail::TweenNode& node) {
        if (complete) node.Complete();
        node.Kill();
    });
}

bool TweenRunner::IsTweening(TweenKey key) const {
    if (key.IsNone()) return false;
    // The target is checked apart from IsLive, so a node stops counting once its target is gone,
    // even while it still sits in nodes_.
    return std::any_of(nodes_.begin(), nodes_.end(), [&](const auto& n) {
        return n->IsLive() && !n->IsNested() && n->Target().IsAlive() && n->Target().Key() == key;
    });
}

std::size_t TweenRunner::ActiveCount() const {
    return static_cast<std::size_t>(std::count_if(nodes_.begin(), nodes_.end(), [](const auto& n) {
        return n->IsLive() && !n->IsNested() && n->Target().IsAlive();
    }));
}

} // namespace engine
