/*
 * Measures the time between the stored last-seen stamp and the present clock, announces it and
 * renews the stamp. Init subscribes to the tick and makes the first check; later checks come with
 * regained focus, once IsInit is set. The stamp lives in the shared calendar record, so it is kept
 * when that record is saved.
 */
#include "game/model/OfflineControl.h"

#include "engine/platform/Clock.h"
#include "engine/platform/Log.h"
#include "game/model/DataContral.h"
#include "game/model/DateBinary.h"

namespace seatwise {

OfflineControl::OfflineControl(const OfflineControl& other) : engine::Cloneable<OfflineControl>(other) {
    // A copy is not initialised: it tracks nothing until its own Init.
    Data.reset();
    IsInit = false;
    OfflineTime = 0;
}

void OfflineControl::Awake() {
    engine::ServiceSlot<OfflineControl>::Claim(this);
}

void OfflineControl::OnDestroy() {
    EvtDispatcher::RemoveListener(Events::OnTimeChange, TickListener());
    engine::ServiceSlot<OfflineControl>::Release(this);
}

// Init and OnDestroy both build the listener here, so adding and removing use the same target,
// method and life.
EvtListener OfflineControl::TickListener() {
    return EvtListener::Bind(this, &OfflineControl::SaveTime, life_);
}

void OfflineControl::Init() {
    EvtDispatcher::AddListener(Events::OnTimeChange, TickListener());
    // A record assigned before Init is kept.
    if (!Data) Data = DataContral::gameData();
    if (!Data) {
        engine::LogError("OfflineControl: no calendar record to track");
        return;
    }
    ChackOfflineTime();
    IsInit = true;
}

void OfflineControl::SaveTime(const EvtArgs&) {
    if (Data) Data->OfflineTime = DateBinary::Now(DataContral::Clock());
}

double OfflineControl::GetOfflineTime() const {
    if (!Data) return 0;
    auto stored = DateBinary::ToUtcMicros(Data->OfflineTime);
    if (!stored) {
        if (Data->OfflineTime != 0)
            engine::LogWarning("GameInfo.OfflineTime {} is not a valid date", Data->OfflineTime);
        return 0;
    }
    return static_cast<double>(DataContral::Clock().NowUtcMicros() - *stored) / 1e6;
}

void OfflineControl::ChackOfflineTime() {
    if (!Data) return;
    if (Data->OfflineTime == 0) {
        SaveTime();
        OfflineTime = 0;
        return;
    }
    // Measured before SaveTime overwrites the stamp, or the gap would be about zero. An unreadable
    // stamp counts as 0 seconds and is replaced.
    OfflineTime = static_cast<float>(GetOfflineTime());
    SaveTime();
    // The payload is a float, so listeners must cast the std::any to float, not double.
    EvtDispatcher::Trigger(Events::OnOfflineBack, {std::any(OfflineTime)});
    engine::LogInfo("Offline{}", OfflineTime);
}

void OfflineControl::OnApplicationFocus(bool focused) {
    if (focused && IsInit) ChackOfflineTime();
}

} // namespace seatwise
