#pragma once
// A timeline of tweens and callbacks (internal; callers use Sequence). The
// sequence owns its children and seeks each by its own position: forwards in
// the order of their start times, backwards (yoyo rounds) in reverse order,
// so of two children on one value the later one wins while playing forwards.
// A restart round first puts every child that has run back to its start.
#include "engine/tween/TweenNode.h"

#include <memory>
#include <vector>

namespace engine::detail {

class SequenceNode final : public TweenNode {
public:
    explicit SequenceNode(TweenTarget target) : TweenNode(std::move(target), Ease::Linear) {}

    // Places `child` at `at` seconds; false (with an error) when it cannot be placed.
    bool Insert(double at, const std::shared_ptr<TweenNode>& child);
    // At the end of the timeline; Join at the start of the last placed child.
    bool Append(const std::shared_ptr<TweenNode>& child) { return Insert(Length(), child); }
    bool Join(const std::shared_ptr<TweenNode>& child) { return Insert(lastPlacedAt_, child); }
    void AppendInterval(double seconds);
    void InsertCallback(double at, Callback callback);

    double Length() const { return length_; }
    // Whether `node` is this sequence or a descendant of it.
    bool Contains(const TweenNode* node) const;
    void SetOuterRound(int rounds) override;

protected:
    void OnRoundStart(int round) override;
    void Render(int round, double raw, double eased) override;

private:
    struct Item {
        double at = 0.0;
        std::shared_ptr<TweenNode> tween; // or
        Callback callback;
    };

    bool Place(double at, Item item);
    void Visit(Item& item, double position, bool forward);
    void PassChildrenTheRound(int round);

    std::vector<Item> items_; // ordered by start time, then by placing order
    double length_ = 0.0;
    double lastPlacedAt_ = 0.0;
    double position_ = -1.0; // last position shown; below 0 before the round's first step
};

} // namespace engine::detail
