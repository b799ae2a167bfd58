#pragma once
// Calls handed from any thread to the main thread. An advert network may
// report from its own threads; its reports touch panels, the event bus and
// the time scale, so they are posted here and run by the main thread's Drain.
#include <functional>
#include <mutex>
#include <vector>

namespace seatwise {

class MainThreadQueue {
public:
    // Safe from any thread.
    void Post(std::function<void()> call);
    // Main thread only: runs the calls posted so far, in order. Calls posted while
    // draining run at the next Drain, so a call that posts again cannot loop forever.
    void Drain();
    bool Empty() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> pending_;
};

} // namespace seatwise
