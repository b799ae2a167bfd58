/*
 * Holds mutex_ only to append or to swap the list out, then runs the calls unlocked, so a running
 * call may Post again without deadlocking.
 */
#include "game/sdk/MainThreadQueue.h"

namespace seatwise {

void MainThreadQueue::Post(std::function<void()> call) {
    if (!call) return;
    std::lock_guard lock(mutex_);
    pending_.push_back(std::move(call));
}

void MainThreadQueue::Drain() {
    std::vector<std::function<void()>> calls;
    {
        std::lock_guard lock(mutex_);
        calls.swap(pending_);
    }
    for (auto& call : calls)
        call();
}

bool MainThreadQueue::Empty() const {
    std::lock_guard lock(mutex_);
    return pending_.empty();
}

} // namespace seatwise
