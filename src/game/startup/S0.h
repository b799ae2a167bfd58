#pragma once
// The boot scene's start-up order: pools when created; on first activation
// the frame rate, the loading panel, audio preloading and the data load; then
// the privacy gate and the init routine that starts the services and requests
// the home scene.
#include "engine/core/Cloneable.h"
#include "engine/core/Routine.h"

namespace seatwise {

class S0 : public engine::Cloneable<S0> {
public:
    static constexpr const char* kTypeName = "S0";
    static constexpr int kTargetFrameRate = 120;
    S0() = default;

    // Where start-up stands (for tests and diagnostics).
    enum class Stage { Created, Loading, WaitingForPrivacy, WaitingForSdk, Started, Failed };
    Stage CurrentStage() const { return stage_; }

protected:
    void Awake() override;
    void Start() override;

private:
    void PrivacyGate();
    engine::Routine InitRoutine();
    Stage stage_ = Stage::Created;
};

} // namespace seatwise
