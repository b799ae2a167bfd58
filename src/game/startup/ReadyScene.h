#pragma once
// The home scene's component: opens the home panel and starts the home music.
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"
#include "engine/core/ServiceSlot.h"

namespace seatwise {

class ReadyScene : public engine::Cloneable<ReadyScene> {
public:
    static constexpr const char* kTypeName = "ReadyScene";
    static constexpr const char* kMusic = "主界面循环";
    ReadyScene() = default;
    ReadyScene(const ReadyScene& other) : engine::Cloneable<ReadyScene>(other) {}
    static ReadyScene* Inst() { return engine::ServiceSlot<ReadyScene>::Get(); }

protected:
    void Awake() override { engine::ServiceSlot<ReadyScene>::Claim(this); }
    void Start() override;
};

} // namespace seatwise
