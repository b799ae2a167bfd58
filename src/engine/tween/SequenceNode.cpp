/*
 * Keeps tweens and callbacks sorted by time and plays them by seeking each to the sequence's
 * position minus its own start. Additions are refused once the sequence has started or is nested.
 * Whenever the length is updated it is also handed to SetDuration, so that the base class plays
 * the same span. During play, position_ holds the last position shown, which gives the direction
 * and tells which callbacks were passed.
 */
#include "engine/tween/SequenceNode.h"

#include "engine/platform/Log.h"

#include <algorithm>
#include <cmath>

namespace engine::detail {
namespace {

bool ValidTime(double at) {
    // NaN fails the comparison and infinity fails isfinite, so neither can upset the sort order or
    // the length.
    return at >= 0.0 && std::isfinite(at);
}

} // namespace

bool SequenceNode::Place(double at, Item item) {
    if (HasStarted()) {
        LogError("sequence: cannot add to a sequence that is already playing");
        return false;
    }
    if (IsNested()) {
        LogError("sequence: cannot add to a sequence placed inside another sequence");
        return false;
    }
    if (!ValidTime(at)) {
        LogError("sequence: insert time {} refused", at);
        return false;
    }
    // upper_bound inserts after items of equal time, which keeps placing order: A at 0, B at 1,
    // then C at 0 gives A, C, B.
    auto pos =
        std::upper_bound(items_.begin(), items_.end(), at, [](double t, const Item& i) { return t < i.at; });
    items_.insert(pos, std::move(item));
    lastPlacedAt_ = at;
    return true;
}

bool SequenceNode::Insert(double at, const std::shared_ptr<TweenNode>& child) {
    if (!child || !child->IsLive()) {
        LogError("sequence: the tween to add has ended already");
        return false;
    }
    if (child->IsNested()) {
        LogError("sequence: the tween to add belongs to another sequence");
        return false;
    }
    if (child->HasStarted()) {
        LogError("sequence: the tween to add is already playing");
        return false;
    }
    const auto* asSequence = dynamic_cast<const SequenceNode*>(child.get());
    // Contains is also true for the sequence itself. A cycle would make Contains and the seeking
    // recurse without end, and the shared pointers would keep each other alive.
    if (asSequence && asSequence->Contains(this)) {
        LogError("sequence: a sequence cannot contain itself");
        return false;
    }
    // An endless child has no finite span to lay on the timeline, so its loops are cut before Span
    // is read.
    if (child->Loops() < 0) {
        LogWarning("sequence: endless loops inside a sequence play once");
        child->SetLoops(1, LoopType::Restart);
    }
    const double span = child->Span();
    if (!Place(at, Item{at, child, {}})) return false;
    // Only after Place has succeeded, so a refused child is not marked as belonging here.
    child->MarkNested();
    // A child at 0.6 with span 0.5 stretches a length of 0.8 to 1.1; one that ends earlier leaves
    // it alone.
    length_ = std::max(length_, at + span);
    SetDuration(length_);
    return true;
}

void SequenceNode::AppendInterval(double seconds) {
    if (HasStarted() || IsNested() || !ValidTime(seconds)) {
        LogError("sequence: interval {} refused", seconds);
        return;
    }
    // No item is stored; the gap exists because the next Append starts at the new length.
    length_ += seconds;
    SetDuration(length_);
}

void SequenceNode::InsertCallback(double at, Callback callback) {
    if (!callback) return;
    if (Place(at, Item{at, nullptr, std::move(callback)})) {
        length_ = std::max(length_, at);
        SetDuration(length_);
    }
}

bool SequenceNode::Contains(const TweenNode* node) const {
    if (node == this) return true;
    for (const Item& item : items_) {
        if (!item.tween) continue;
        if (item.tween.get() == node) return true;
        const auto* inner = dynamic_cast<const SequenceNode*>(item.tween.get());
        if (inner && inner->Contains(node)) return true;
    }
    return false;
}

void SequenceNode::SetOuterRound(int rounds) {
    TweenNode::SetOuterRound(rounds);
    PassChildrenTheRound(0);
}

void SequenceNode::PassChildrenTheRound(int round) {
    // Only incremental loops add their own round. With an outer round of 2 and an own round of 1,
    // the children get 3.
    const int own = GetLoopType() == LoopType::Incremental ? round : 0;
    for (Item& item : items_) {
        if (item.tween) item.tween->SetOuterRound(OuterRound() + own);
    }
}

void SequenceNode::OnRoundStart(int round) {
    if (GetLoopType() == LoopType::Yoyo) return; // the next round plays back from where this one ended
    PassChildrenTheRound(round);
    // Latest first, so the earliest child's start value is the one left standing.
    const bool applyStart = GetLoopType() == LoopType::Restart;
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
        if (it->tween) it->tween->Rewind(applyStart);
    }
    // Below any valid time, so the new round starts forwards and a callback at 0 fires again.
    position_ = -1.0;
}

void SequenceNode::Visit(Item& item, double position, bool forward) {
    if (item.callback) {
        // The old position is excluded and the new one included, so a callback on a step boundary
        // fires once: going 0.4 to 0.6 fires one at 0.6, and going on to 0.8 does not repeat it.
        const bool passed =
            forward ? position_ < item.at && item.at <= position : position <= item.at && item.at < position_;
        if (passed) Fire(item.callback);
        return;
    }
    // The child gets its own local time, which is negative while the sequence is still before its
    // start.
    item.tween->SeekTo(position - item.at);
}

void SequenceNode::Render(int, double, double eased) {
    // The clamp holds curves that overshoot, such as Back, inside the timeline.
    const double position = std::clamp(eased * length_, 0.0, length_);
    const bool forward = position >= position_;
    // Children may end this sequence from a callback; keep the items alive and stop at once then.
    const std::size_t count = items_.size();
    for (std::size_t n = 0; n < count && IsLive() && CheckTarget(); ++n) {
        Item& item = items_[forward ? n : count - 1 - n];
        Visit(item, position, forward);
    }
    // Updated after the loop, because Visit compares each callback with the previous position.
    position_ = position;
}

} // namespace engine::detail
