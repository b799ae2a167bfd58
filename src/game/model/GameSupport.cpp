/*
 * Drives timed work from the frame update. Update hands scaled and unscaled frame time to Step,
 * which raises the second tick, saves at intervals, runs the OnUpdate callbacks and then at most
 * one free-update lane. The lanes belong to an instance, while the OnUpdate list and the id
 * counter are shared by all instances. Awake must size the lanes before listeners are added or
 * frames run.
 */
#include "game/model/GameSupport.h"

#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Log.h"
#include "game/model/DataContral.h"
#include "game/startup/EvtDispatcher.h"

#include <algorithm>

namespace seatwise {

GameSupport::GameSupport(const GameSupport& other) : engine::Cloneable<GameSupport>(other) {
    // A copy starts with empty lanes: callbacks belong to the instance they were given to.
    FreeUpdateCount = other.FreeUpdateCount;
    // Sized for at least one lane, matching the minimum that Awake enforces.
    FreeUpdateList.assign(static_cast<std::size_t>(std::max(FreeUpdateCount, 1)), {});
}

void GameSupport::Awake() {
    // The count is used as a divisor and lane index bound, so it must not be below 1.
    if (FreeUpdateCount < 1) FreeUpdateCount = 1;
    FreeUpdateList.resize(static_cast<std::size_t>(FreeUpdateCount));
    engine::ServiceSlot<GameSupport>::Claim(this);
    engine::GameObject* object = GetGameObject();
    // Only an object without a parent is kept across scene loads here; a child shares the fate of
    // its parent.
    if (engine::App* app = engine::App::Current(); app && object && !object->Parent()) {
        app->Scenes().DontDestroyOnLoad(object);
    }
}

void GameSupport::OnDestroy() {
    engine::ServiceSlot<GameSupport>::Release(this);
}

void GameSupport::Update() {
    const engine::Time& time = GetTime();
    Step(time.DeltaTime(), time.UnscaledDeltaTime());
}

void GameSupport::Step(double scaledDt, double unscaledDt) {
    SecondTimeValue += static_cast<float>(scaledDt);
    if (SecondTimeValue >= 1.0f) {
        SecondTimeValue = 0; // the surplus of this frame is dropped
        EvtDispatcher::Trigger(Events::OnTimeChange);
        SaveTimeValue += 1;
        if (SaveTimeValue > 60) {
            SaveTimeValue = 0;
            Save();
        }
    }

    RunLive(OnUpdate);

    FreeTimeValue += static_cast<float>(scaledDt);
    // At 60 frames a second two frames are needed to pass 0.02 s, so with five lanes each one runs
    // about every tenth frame.
    if (FreeTimeValue >= 0.02f) {
        FreeTimeValue = 0;
        // The count is a public field, so the index is brought back into range in case the count
        // was lowered.
        RunIndex %= FreeUpdateCount;
        RunLive(FreeUpdateList[static_cast<std::size_t>(RunIndex)]);
        RunIndex = (RunIndex + 1) % FreeUpdateCount;
    }

    // Uses real time, so this clock keeps running while game time is paused.
    ScaleTimeValue += static_cast<float>(unscaledDt);
    if (ScaleTimeValue >= 20.0f) ScaleTimeValue = 0;
    globalUnscaledTime = ScaleTimeValue;
}

void GameSupport::RunLive(std::vector<Callback>& list) {
    // Working from a snapshot of ids means callbacks added during the pass wait for the next one.
    std::vector<std::uint64_t> ids;
    for (const Callback& c : list)
        ids.push_back(c.id);
    for (std::uint64_t id : ids) {
        auto it = std::find_if(list.begin(), list.end(), [id](const Callback& c) { return c.id == id; });
        if (it == list.end() || !it->fn) continue;
        std::function<void()> fn = it->fn; // the list may change while it runs
        try {
            fn();
        } catch (const std::exception& e) {
            // A failing callback is logged and the rest of the list still runs.
            engine::LogError("GameSupport: an update callback failed: {}", e.what());
        }
    }
}

void GameSupport::AddListener_FreeUpdate(const void* owner, std::function<void()> callback) {
    // With five lanes the sixth callback lands in lane 0 again; removals do not move this index
    // back.
    AddIndex %= FreeUpdateCount;
    FreeUpdateList[static_cast<std::size_t>(AddIndex)].push_back({owner, std::move(callback), nextId_++});
    AddIndex += 1;
}

void GameSupport::RemoveListener_FreeUpdate(const void* owner) {
    for (auto& lane : FreeUpdateList) {
        std::erase_if(lane, [owner](const Callback& c) { return c.owner == owner; });
    }
}

void GameSupport::AddOnUpdate(const void* owner, std::function<void()> callback) {
    OnUpdate.push_back({owner, std::move(callback), nextId_++});
}

void GameSupport::RemoveOnUpdate(const void* owner) {
    std::erase_if(OnUpdate, [owner](const Callback& c) { return c.owner == owner; });
}

void GameSupport::Save() {
    DataContral::SaveData();
}

// Saves on losing and on regaining focus alike.
void GameSupport::OnApplicationFocus(bool) {
    Save();
}

void GameSupport::OnApplicationQuit() {
    Save();
}

} // namespace seatwise
