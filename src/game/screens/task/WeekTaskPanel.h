#pragma once
// The weekly task screen: a row per task of the week, the star bar with its
// four markers and three star boxes (at one third, two thirds and all of
// MaxStarNum), and the time left until the week starts again (Monday 00:00).
// Claimed stars are in the save at once; the bar grows when their flight
// lands on it, so closing the screen during the flight loses nothing.
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vec3.h"
#include "game/ui/PanelButtons.h"
#include "game/ui/PopupPanel.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Button;
class GameObject;
class Image;
class LocalDateTime;
class Text;
} // namespace engine

namespace seatwise {

class WeekTaskItem;

class WeekTaskPanel : public engine::Cloneable<WeekTaskPanel, PopupPanel> {
public:
    static constexpr const char* kTypeName = "WeekTaskPanel";
    static constexpr int kMarkerCount = 4;
    static constexpr int kBoxCount = 3;
    // A reached marker's colour (255, 201, 8); markers not reached are white.
    static constexpr float kReachedGreen = 0.7882353f;
    static constexpr float kReachedBlue = 0.03137255f;

    struct BoxReward {
        int diamond = 0;
        int seat = 0;
        int condition = 0;
    };
    // What box 0, 1 and 2 hold.
    static constexpr BoxReward kBoxRewards[kBoxCount] = {{150, 0, 0}, {150, 0, 1}, {300, 1, 0}};

    WeekTaskPanel() = default;
    WeekTaskPanel(const WeekTaskPanel& other)
        : engine::Cloneable<WeekTaskPanel, PopupPanel>(other), MaxStarNum(other.MaxStarNum),
          StarIcon(other.StarIcon) {}

    void Init() override;
    void InitUI();
    void RefreshUI();
    void RefreshRewardBoxItemBtn(int index);
    void RefreshTime();
    void CloseBtnCB() override;
    void Close() override;

    // Flies `objNum` stars from `start` to the bar's star; `num` stars, already credited, join the
    // bar when they land, then `finishCB` runs (if the panel is still open).
    void CreateObjEffect(engine::Vec3 start, int num, std::function<void()> finishCB, int objNum);
    void ShowStar(engine::Vec3 start, int num, int objNum) { CreateObjEffect(start, num, nullptr, objNum); }
    // Box `index` (0 to 2): marks it claimed and grants its rewards; nothing while it is locked or claimed.
    void BoxClaim(int index);

    // "{0}天 {1}小时" until the Monday 00:00 after `now`.
    static std::string TimeLeftText(const engine::LocalDateTime& now);

    // The fraction of the bar the player sees filled (stars still flying not counted).
    float ShownFraction() const;
    bool IsBoxOpen(int index) const;
    engine::GameObject* RootTra() const;
    const std::vector<engine::Ref<WeekTaskItem>>& Items() const { return ItemList; }

    static void Register();

    std::vector<engine::Ref<WeekTaskItem>> ItemList;
    int MaxStarNum = 100;
    std::string StarIcon = "Icon/Star";

protected:
    void Awake() override;
    void OnDestroy() override { Unsubscribe(); }
    // Hidden, the panel's flights stop with it; the stars they carried are in the save already, and
    // the bar shows them all when it is shown again.
    void OnDisable() override { starsInFlight_ = 0; }
    void OnEnable() override { RefreshUI(); }

private:
    // Children of the prefab (Awake).
    engine::Ref<engine::Image> rootImg_;
    engine::Ref<engine::Image> titleImg_;
    engine::Ref<engine::Button> closeBtn_;
    engine::Ref<engine::Image> rewardImg_;
    engine::Ref<engine::GameObject> taskListImg_;
    engine::Ref<engine::GameObject> timeBGImg_;
    engine::Ref<engine::GameObject> progressImg_;
    engine::Ref<engine::GameObject> progressItemListTra_;
    engine::Ref<engine::GameObject> rewardBoxItemListTra_;
    engine::Ref<engine::GameObject> viewportImg_;
    engine::Ref<engine::Text> timeValueTmp_;
    engine::Ref<engine::Image> progressValueImg_;
    engine::Ref<engine::GameObject> contentTra_;
    engine::Routine IStarFlight(engine::Vec3 start, int num, std::function<void()> finishCB, int objNum);
    engine::GameObject* Marker(int index) const;
    engine::Button* Box(int index) const;
    int MarkerCount() const;
    int BoxCount() const;
    int StarTarget() const;
    void Unsubscribe();

    PanelButtons buttons_;
    // Stars credited whose flight has not reached the bar yet.
    int starsInFlight_ = 0;
    bool subscribed_ = false;
};

} // namespace seatwise
