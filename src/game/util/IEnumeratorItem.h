#pragma once
// Keeps at most one routine running on a host behaviour: Start stops the one
// it holds first. The host is held weakly; once it is gone, Stop does nothing.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace seatwise {

class IEnumeratorItem {
public:
    // `host` runs the routines; the support service when none is given.
    explicit IEnumeratorItem(engine::Behaviour* host = nullptr);

    void Start(engine::Routine routine);
    void Start(std::function<engine::Routine()> body);
    void Stop();
    bool IsRunning() const { return item.IsRunning(); }

    engine::RoutineHandle item;
    engine::Ref<engine::Behaviour> OBJ;

private:
    engine::Behaviour* StopAndGetHost();
};

} // namespace seatwise
