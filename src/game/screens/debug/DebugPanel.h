#pragma once
// The developer's shortcuts: energy and diamonds, the audio screen and the
// level intro. Opened by a DebugBtn (five taps on the settings' version line)
// while the debug setting is on.
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"
#include "game/ui/BasePanel.h"
#include "game/ui/PanelButtons.h"

namespace engine {
class Button;
}

namespace seatwise {

class DebugPanel : public engine::Cloneable<DebugPanel, BasePanel> {
public:
    static constexpr const char* kTypeName = "DebugPanel";
    static constexpr int kCoin = 100000;
    static constexpr int kDiamond = 1000;

    DebugPanel() = default;
    DebugPanel(const DebugPanel& other) : engine::Cloneable<DebugPanel, BasePanel>(other) {}

    void Init() override;
    void AddCoinBtnCB();
    void AddDiamondBtnCB();
    void CloseBtnCB() override;
    void Close() override;

protected:
    void Awake() override;

private:
    // Children of the prefab (Awake).
    engine::Ref<engine::Button> closeBtn_;
    PanelButtons buttons_;
};

} // namespace seatwise
