#pragma once
// Remembers when the game was last running (stamped on every tick) and, when
// the game starts again or returns to the foreground, announces how many
// seconds it was away (OnOfflineBack); the world turns that into energy.
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"
#include "engine/core/ServiceSlot.h"
#include "game/model/GameInfo.h"
#include "game/startup/EvtDispatcher.h"

#include <memory>

namespace seatwise {

class OfflineControl : public engine::Cloneable<OfflineControl> {
public:
    OfflineControl() = default;
    OfflineControl(const OfflineControl& other);

    static OfflineControl* Inst() { return engine::ServiceSlot<OfflineControl>::Get(); }

    // Starts tracking: subscribes to the tick, takes the calendar record if none is set, checks once.
    void Init();
    // Measures and announces the time away (nothing on the very first start).
    void ChackOfflineTime();
    // Seconds since the stored last-seen moment (negative when the clock went back); 0 without one.
    double GetOfflineTime() const;
    // Stamps the last-seen moment (the tick listener).
    void SaveTime(const EvtArgs& args = {});

    std::shared_ptr<GameInfo> Data;
    float OfflineTime = 0;
    bool IsInit = false;

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool focused) override;

private:
    EvtListener TickListener();
    ListenerLife life_;
};

} // namespace seatwise
