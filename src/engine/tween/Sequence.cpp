/*
 * Passes timeline-building calls on to the SequenceNode behind the handle. A call on an empty
 * handle or an ended sequence does nothing, and the chain goes on either way. The node decides
 * whether a child is accepted; its answer is not returned to the caller.
 */
#include "engine/tween/Sequence.h"

#include "engine/platform/Log.h"
#include "engine/tween/SequenceNode.h"

namespace engine {
namespace {

std::shared_ptr<detail::SequenceNode> AsSequence(const std::shared_ptr<detail::TweenNode>& node) {
    // The cast is unchecked and relies on Create wrapping nothing but a SequenceNode.
    return std::static_pointer_cast<detail::SequenceNode>(node);
}

} // namespace

Sequence Sequence::Create(TweenTarget target) {
    Tween started = Start(std::make_shared<detail::SequenceNode>(std::move(target)));
    return Sequence(started.Node());
}

Sequence& Sequence::Append(const Tween& tween) {
    if (auto node = Node(); node && node->IsLive()) AsSequence(node)->Append(tween.Node());
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    if (auto node = Node(); node && node->IsLive()) AsSequence(node)->Join(tween.Node());
    return *this;
}

Sequence& Sequence::Insert(float seconds, const Tween& tween) {
    if (auto node = Node(); node && node->IsLive()) AsSequence(node)->Insert(seconds, tween.Node());
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (auto node = Node(); node && node->IsLive()) AsSequence(node)->AppendInterval(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (auto node = Node(); node && node->IsLive()) {
        auto sequence = AsSequence(node);
        // The length is read now, so the callback stays at this time even if the timeline grows. A
        // tween appended next starts at the same time but is visited after it in forward play.
        sequence->InsertCallback(sequence->Length(), std::move(callback));
    }
    return *this;
}

Sequence& Sequence::InsertCallback(float seconds, std::function<void()> callback) {
    if (auto node = Node(); node && node->IsLive())
        AsSequence(node)->InsertCallback(seconds, std::move(callback));
    return *this;
}

} // namespace engine
