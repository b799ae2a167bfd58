#pragma once
// The common base of level controllers. When first activated it runs Init
// (the base only calls InitMap) and then the scene-start callback handed to
// the last scene switch. StartGame subscribes OnFreeUpdate to the support
// service's throttled update; destruction removes that and stops every
// looping sound.
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"
#include "engine/core/ServiceSlot.h"

namespace seatwise {

class BaseGameControl : public engine::Cloneable<BaseGameControl> {
public:
    static constexpr const char* kTypeName = "BaseGameControl";
    BaseGameControl() = default;
    BaseGameControl(const BaseGameControl& other) : engine::Cloneable<BaseGameControl>(other) {}

    static BaseGameControl* Inst() { return engine::ServiceSlot<BaseGameControl>::Get(); }
    // The game's normal time scale and the engine's global time scale.
    static void SetTime(float timeScale);

    virtual void Init();
    virtual void InitMap() {}
    virtual void StartGame();
    virtual void OnFreeUpdate() {}

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    bool subscribed_ = false;
};

} // namespace seatwise
