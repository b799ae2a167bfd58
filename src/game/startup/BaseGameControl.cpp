/*
 * Ties a level controller to shared services: waking claims the service slot, and the flag
 * StartGame sets tells OnDestroy whether a listener needs removing.
 */
#include "game/startup/BaseGameControl.h"
#include "engine/core/App.h"
#include "game/audio/AudioControl.h"
#include "game/model/DataContral.h"
#include "game/model/GameSupport.h"
#include "game/startup/LevelHost.h"

namespace seatwise {

// The scale is stored in the options even when no App is running.
void BaseGameControl::SetTime(float timeScale) {
    DataContral::Options().TimeScale = timeScale;
    if (engine::App* app = engine::App::Current()) app->GetTime().SetTimeScale(timeScale);
}

void BaseGameControl::Awake() {
    engine::ServiceSlot<BaseGameControl>::Claim(this);
}

void BaseGameControl::Start() {
    Init();
    // Runs after Init, so the callback finds InitMap already done.
    if (LevelHost* host = LevelHost::Current()) host->RunSceneStart();
}

void BaseGameControl::Init() {
    InitMap();
}

void BaseGameControl::StartGame() {
    GameSupport* support = GameSupport::Inst();
    // Without the support service the flag stays false, so a later call can still subscribe;
    // repeated calls add no second listener.
    if (!support || subscribed_) return;
    engine::Ref<BaseGameControl> self(this);
    support->AddListener_FreeUpdate(this, [self] {
        if (auto* c = self.Get()) c->OnFreeUpdate();
    });
    subscribed_ = true;
}

void BaseGameControl::OnDestroy() {
    if (subscribed_) {
        if (GameSupport* support = GameSupport::Inst()) support->RemoveListener_FreeUpdate(this);
        subscribed_ = false;
    }
    if (AudioControl* audio = AudioControl::Inst()) audio->HideAllLoopSFX();
    engine::ServiceSlot<BaseGameControl>::Release(this);
}

} // namespace seatwise
