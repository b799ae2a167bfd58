#pragma once
// A hidden button that counts taps: every `ClickNum` taps in a row it fires
// `DebugEvent`, as long as the saved counter `Key` is below `GiftNum` (and
// raises the counter), so a gift behind it is given `GiftNum` times at most.
// Without `IsReward` it does nothing. What it fires is wired where it is
// placed: in a prefab, "opens" names a developer screen ("DebugPanel") that it
// opens while the debug setting is on.
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"
#include "engine/ui/events/CallbackList.h"
#include "game/model/CurrencyType.h"
#include "game/ui/PanelButtons.h"

#include <string>

namespace engine {
class Button;
}

namespace seatwise {

class DebugBtn : public engine::Cloneable<DebugBtn> {
public:
    static constexpr const char* kTypeName = "DebugBtn";

    DebugBtn() = default;
    DebugBtn(const DebugBtn& other);

    // Registers the prefab component "DebugBtn" (fields Key, GiftNum, ClickNum, IsReward, opens).
    static void Register();

    void OnClick();

    std::string Key;
    int GiftNum = 1;
    int ClickNum = 5;
    bool IsReward = false;
    CurrencyType RewardType = CurrencyType::Coin; // kept for the designers; not read
    int RewardNum = 0;                            // kept for the designers; not read
    engine::CallbackList<> DebugEvent;
    int num = 0;
    // The developer screen the prefab's wiring opens (empty: none).
    std::string Opens;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // Children of the prefab (Awake).
    engine::Ref<engine::Button> btn_;
    PanelButtons buttons_;
};

} // namespace seatwise
