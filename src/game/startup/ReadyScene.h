#pragma once
// The home scene's component: opens the home panel and starts the home music.
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"

namespace seatwise {

class ReadyScene : public engine::Cloneable<ReadyScene> {
public:
    static constexpr const char* kTypeName = "ReadyScene";
    static constexpr const char* kMusic = "主界面循环";
    ReadyScene() = default;
    ReadyScene(const ReadyScene& other) : engine::Cloneable<ReadyScene>(other) {}
    static ReadyScene* Inst() { return inst.Get(); }

protected:
    void Awake() override { inst = engine::Ref<ReadyScene>(this); }
    void Start() override;

private:
    static inline engine::Ref<ReadyScene> inst;
};

} // namespace seatwise
