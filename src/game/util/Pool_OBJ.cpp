/*
 * Hands out interface objects from the pool and keeps a separate queue of idle tentacles.
 * GetTentacle takes from the front and RemoveTentacle adds at the back; the pool is asked for a
 * new tentacle only when the queue is empty.
 */
#include "game/util/Pool_OBJ.h"
#include "game/ui/Tip.h"
#include "game/ui/UIRoot.h"

namespace seatwise {

Tip* Pool_OBJ::GetUITip() {
    UIRoot* ui = UIRoot::Inst();
    engine::GameObject* object = Spawn("UITip", ui ? ui->RootTra() : nullptr);
    return object ? object->GetComponent<Tip>() : nullptr;
}

engine::GameObject* Pool_OBJ::ShowTip(const std::string& text, engine::Vec3 worldPoint, float scale) {
    UIRoot* ui = UIRoot::Inst();
    engine::GameObject* object = Spawn("UITip", ui ? ui->RootTra() : nullptr);
    if (!object) return nullptr;
    if (Tip* tip = object->GetComponent<Tip>()) tip->Init(text);
    object->GetTransform().SetLocalScale({scale, scale, scale});
    // Without a UI root there is nothing to convert the world point, so the tip stays where it was
    // spawned.
    if (ui) object->GetTransform().SetPosition(ui->GetUIPos(worldPoint));
    return object;
}

engine::GameObject* Pool_OBJ::GetTentacle() {
    // Entries whose tentacle has been destroyed go first, so the front of the queue is a live
    // object when it is taken below.
    std::erase_if(TentacleQueue, [](const engine::Ref<engine::GameObject>& t) { return t.IsNull(); });
    if (TentacleQueue.empty()) {
        engine::GameObject* made = Spawn("Tentacl_UV", nullptr);
        if (!made) return nullptr;
        TentacleQueue.emplace_back(made);
    }
    engine::GameObject* tentacle = TentacleQueue.front().Get();
    TentacleQueue.pop_front();
    return tentacle;
}

void Pool_OBJ::RemoveTentacle(engine::GameObject* tentacle) {
    if (!tentacle) return;
    // The tentacle is only moved away: it stays active, and its SpawnPool still counts it as
    // spawned.
    tentacle->GetTransform().SetLocalPosition({0, 10000, 0});
    TentacleQueue.emplace_back(tentacle);
}

void Pool_OBJ::OnDestroy() {
    PoolFront<Pool_OBJ>::OnDestroy();
    // The queue is static and outlives this component, so it is emptied here to keep a later pool
    // from starting with old entries.
    TentacleQueue.clear();
}

} // namespace seatwise
