#pragma once
// The day's sharing: the share button (the text goes to the clipboard on the
// desktop), a mark per share done today, and reward rows (BaseRewardItem)
// reached by the day's share count: row i by share i + 1. Each row is taken
// once, ever (its saved reward state). The time to the daily reset counts down.
// Opened from the settings screen.
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"
#include "game/ui/CurrencyBar.h"
#include "game/ui/PanelButtons.h"
#include "game/ui/PopupPanel.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
} // namespace engine

namespace seatwise {

class SharePanel : public engine::Cloneable<SharePanel, PopupPanel> {
public:
    static constexpr const char* kTypeName = "SharePanel";
    static constexpr const char* kShareText = "这游戏特别上头，快来试试！";

    SharePanel() = default;
    SharePanel(const SharePanel& other) : engine::Cloneable<SharePanel, PopupPanel>(other) {}

    void Init() override;
    void InitUI();
    void RefreshUI();
    void ShareBtnCB();
    void CloseBtnCB() override;
    void Close() override;

    // Seconds from local time `secondsOfDay` to the next midnight.
    static int SecondsToMidnight(int secondsOfDay) { return 86400 - secondsOfDay; }

protected:
    void Awake() override;
    void Update() override;

private:
    // Children of the prefab (Awake).
    engine::Ref<engine::Image> rootImg_;
    engine::Ref<engine::Text> nameTmp_;
    engine::Ref<engine::Button> closeBtn_;
    engine::Ref<engine::Text> refreshTimeTmp_;
    engine::Ref<engine::Button> shareBtn_;
    engine::Ref<engine::GameObject> progressListTra_;
    engine::Ref<engine::GameObject> shareRewardItemImg_;
    engine::Ref<engine::GameObject> freeListTra_;
    engine::Ref<engine::GameObject> progressItemTra_;
    PanelButtons buttons_;
    CurrencyBarLook bar_;
    int shownSeconds_ = -1;
};

} // namespace seatwise
