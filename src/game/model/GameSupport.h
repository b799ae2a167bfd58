#pragma once
// The per-frame support service: the one-second tick of game time
// (OnTimeChange), the save every 61st tick and on focus changes and quit, the
// five free-update lanes that share light per-frame work, the OnUpdate hook,
// and the 20-second unscaled shine clock of the art.
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"
#include "engine/core/ServiceSlot.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace seatwise {

class GameSupport : public engine::Cloneable<GameSupport> {
public:
    // A callback with the identity of its owner (one callback per owner and list).
    struct Callback {
        const void* owner = nullptr;
        std::function<void()> fn;
        std::uint64_t id = 0;
    };

    GameSupport() = default;
    GameSupport(const GameSupport& other);

    // The instance registered when the component was created; nullptr before or after.
    static GameSupport* Inst() { return engine::ServiceSlot<GameSupport>::Get(); }

    // Nothing to prepare in this game.
    void Init() {}
    // Puts the callback into the next lane, the lanes taken in rotation.
    void AddListener_FreeUpdate(const void* owner, std::function<void()> callback);
    // Removes the owner's callbacks from every lane.
    void RemoveListener_FreeUpdate(const void* owner);
    // Saves both records.
    void Save();

    // One frame: `scaledDt` of game time, `unscaledDt` of real time.
    void Step(double scaledDt, double unscaledDt);

    // Per-frame hook for other code (owner-keyed like the lanes).
    static void AddOnUpdate(const void* owner, std::function<void()> callback);
    static void RemoveOnUpdate(const void* owner);

    float SecondTimeValue = 0;
    float SaveTimeValue = 0;
    float FreeTimeValue = 0;
    int FreeUpdateCount = 5;
    std::vector<std::vector<Callback>> FreeUpdateList = std::vector<std::vector<Callback>>(5);
    int AddIndex = 0;
    int RunIndex = 0;
    float ScaleTimeValue = 0;

    static inline std::vector<Callback> OnUpdate;
    // Scene to load, handed to the loading screen.
    static inline std::string SceneName;
    // The global shader value "globalUnscaledTime" the renderer reads.
    static inline float globalUnscaledTime = 0;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;

private:
    // Calls the callbacks still present in `list` when their turn comes, so a
    // callback that removes another stops it from running in this pass.
    static void RunLive(std::vector<Callback>& list);

    static inline std::uint64_t nextId_ = 1;
};

} // namespace seatwise
