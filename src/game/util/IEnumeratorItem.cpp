/*
 * Both Start forms go through StopAndGetHost, which stops the held routine and returns the host,
 * or null with a warning. The new routine is started, and its handle kept, only when there is a
 * host to run it.
 */
#include "game/util/IEnumeratorItem.h"

#include "engine/platform/Log.h"
#include "game/model/GameSupport.h"

namespace seatwise {

IEnumeratorItem::IEnumeratorItem(engine::Behaviour* host)
    : OBJ(host ? engine::Ref<engine::Behaviour>(host) : engine::Ref<engine::Behaviour>(GameSupport::Inst())) {
}

engine::Behaviour* IEnumeratorItem::StopAndGetHost() {
    Stop();
    engine::Behaviour* host = OBJ.Get();
    if (!host) engine::LogWarning("IEnumeratorItem: the host is gone; routine not started");
    return host;
}

void IEnumeratorItem::Start(engine::Routine routine) {
    if (engine::Behaviour* host = StopAndGetHost()) item = host->StartRoutine(std::move(routine));
}

void IEnumeratorItem::Start(std::function<engine::Routine()> body) {
    if (engine::Behaviour* host = StopAndGetHost()) item = host->StartRoutine(std::move(body));
}

// The handle is cleared even when the host is gone, so no handle to an old routine is left behind.
void IEnumeratorItem::Stop() {
    if (OBJ.Get()) item.Stop();
    item = {};
}

} // namespace seatwise
