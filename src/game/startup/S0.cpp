/*
 * Runs start-up as a chain in which each link begins the next: Awake makes the pools, Start loads
 * the data, the load's callback enters PrivacyGate, and agreement starts InitRoutine, which waits
 * for the SDK before asking for the home scene. stage_ records the link reached. The callbacks
 * hold a Ref to this component, so one that arrives after it is gone does nothing.
 */
#include "game/startup/S0.h"
#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/resources/Prefabs.h"
#include "game/audio/AudioControl.h"
#include "game/model/DataContral.h"
#include "game/model/GameSupport.h"
#include "game/model/OfflineControl.h"
#include "game/screens/PrivacyPanel.h"
#include "game/sdk/SDKManager.h"
#include "game/startup/LoadPanel.h"
#include "game/startup/SceneControl.h"
#include "game/ui/UIRoot.h"

namespace seatwise {

void S0::Awake() {
    for (const char* pool : {"Pool/Pool_OBJ", "Pool/Pool_Effect", "Pool/Pool_Sound"}) {
        // A pool that fails is logged and the loop goes on, so one missing pool does not stop
        // start-up.
        if (!engine::Prefabs::Instantiate(pool)) engine::LogError("start-up: pool \"{}\" did not load", pool);
    }
}

void S0::Start() {
    stage_ = Stage::Loading;
    if (engine::App* app = engine::App::Current()) app->SetTargetFrameRate(kTargetFrameRate);
    if (UIRoot* ui = UIRoot::Inst()) ui->Add<LoadPanel>();
    if (AudioControl* audio = AudioControl::Inst()) audio->Preloading();
    std::string error;
    engine::Ref<S0> self(this);
    const bool loaded = DataContral::LoadData(
        [self] {
            if (auto* s = self.Get()) s->PrivacyGate();
        },
        &error);
    // No fallback source for the tables: start-up stops here (the data hub logs why) and the
    // loading screen stays.
    if (!loaded) stage_ = Stage::Failed;
}

void S0::PrivacyGate() {
    // Agreement already stored in the player data skips the panel. Missing player data counts as
    // not agreed.
    if (DataContral::playerData() && DataContral::playerData()->IsAgreePrivacy) {
        StartRoutine(InitRoutine());
        return;
    }
    stage_ = Stage::WaitingForPrivacy;
    UIRoot* ui = UIRoot::Inst();
    PrivacyPanel* panel = ui ? ui->Add<PrivacyPanel>() : nullptr;
    if (!panel) return; // the missing panel is logged by the manager; start-up waits here
    engine::Ref<S0> self(this);
    panel->SetCB([self](bool agreed) {
        // A refusal starts nothing, and stage_ stays at WaitingForPrivacy.
        if (!agreed) return;
        if (auto* s = self.Get()) s->StartRoutine(s->InitRoutine());
    });
}

engine::Routine S0::InitRoutine() {
    stage_ = Stage::WaitingForSdk;
    SDKManager* sdk = SDKManager::Inst();
    if (sdk) sdk->Init();
    // Inst() is read again on each pass, so a manager that appears late is still picked up. When
    // the loop ends sdk is non-null, which the SendEvent call below relies on.
    while (!(sdk = SDKManager::Inst()) || !sdk->IsReadey)
        co_await engine::NextFrame{};
    if (DataContral::playerData() && DataContral::playerData()->ShowNewTutorial) sdk->SendEvent("load", {});
    engine::LogInfo("start");
    if (OfflineControl* offline = OfflineControl::Inst()) offline->Init();
    if (AudioControl* audio = AudioControl::Inst()) audio->Init();
    if (GameSupport* support = GameSupport::Inst()) support->Init();
    stage_ = Stage::Started;
    SceneControl::LoadScene(SceneType::ReadyScene, LevelType::Main, true, nullptr);
}

} // namespace seatwise
