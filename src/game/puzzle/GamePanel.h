#pragma once
// The in-level panel over the map: the card list the player drags from, the
// clue rows, the two lives, the countdown of difficult levels with its
// banner, the level title, and the layer ("Root/Show") on which lifted icons
// and seated cards are drawn, with the ghost portrait on the hovered seat.
// It decides when a level is lost: both lives gone, or the countdown at 0.
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec3.h"
#include "game/startup/EvtDispatcher.h"
#include "game/ui/BasePanel.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {
class Image;
class RectTransform;
class ScrollRect;
class Text;
} // namespace engine

namespace seatwise {

class ConditionItem;
class PersonItem;

class GamePanel : public engine::Cloneable<GamePanel, BasePanel> {
public:
    static constexpr const char* kTypeName = "GamePanel";
    // The title of the day's challenge.
    static constexpr const char* kDayTitle = "每日挑战";
    static constexpr int kMaxHP = 2;
    // The card list scrolls when its content has more children than this (the hidden template counts).
    static constexpr std::size_t kScrollChildren = 6;
    // The countdown box, and the red one of its last ten seconds.
    static constexpr const char* kCalmBox = "Art/Panel/TimeBox";
    static constexpr const char* kUrgentBox = "Art/Panel/TimeBox_Urgent";

    GamePanel() = default;
    GamePanel(const GamePanel& other);

    void Init() override;
    void Close() override;
    void CloseBtnCB() override;
    // "Root/Top/Setting": the settings pop-up, which is also the way back home.
    void SettingBtnCB();

    // Lives + change, kept in 0..2; a loss fades the lost life, the last one pauses the level and opens
    // the out-of-lives panel 1 s later.
    void SetHP(int change);
    // Time left + change (not below 0); at 0 the level is paused and lost at once.
    void SetTime(float change);
    void RefreshPersonListState();
    // The ghost portrait on the free seat under the lifted one, with the seat lit up.
    void ShowTempIcon(const std::string& sprite, engine::Vec3 panelPos);
    void HideTempIcon();
    void StartMovePerson();
    void EndMovePerson();
    // The shadow under the lifted portrait follows it (a point on the panel).
    void MoveLiftShadow(engine::Vec3 panelPos);
    void HideLiftShadow();
    static constexpr float kShadowDrop = 62; // panel units below the portrait's centre
    // A wrong drop: the seat flashes red with a cross, which fades out over kWrongSeconds.
    void FlashWrongSeat(engine::Vec3 panelPos);
    static constexpr float kWrongSeconds = 1.0f;
    // Scrolls the card list to a waiting person's card; pulses the card either way.
    void ShowPerson(int personId);
    // The revival callback of the out-of-lives panel.
    void ReviveCB(bool revived);
    void RefreshConditionProp();
    void RefreshSeatProp();

    // The level's title plate and lives, which lie where the home counters do when those are brought
    // in front over the level (a dialog asking for energy or diamonds): hidden while they are.
    void ShowTopHud(bool shown);

    engine::GameObject* ShowTra() const;
    engine::GameObject* PersonContent() const;
    engine::Image* TempIconImg() const;
    engine::GameObject* TimeImg() const;
    engine::Text* TimeValueTmp() const;
    engine::Text* LevelTmp() const;
    engine::GameObject* DifficultTra() const;
    engine::GameObject* PropListTra() const;
    // The two prop buttons ("Root/PropList/Seat", "Root/PropList/Condition").
    engine::GameObject* SeatBtn() const;
    engine::GameObject* ConditionBtn() const;
    engine::ScrollRect* PersonScrollRect() const;
    // Life k's fade amount (0 shown, 1 faded).
    float HPFade(int k) const;

    int HPNum = kMaxHP;
    float GameTime = 0;
    bool IsPause = false;
    bool IsEnd = false;
    bool IsCanMove = false;
    std::vector<engine::Ref<PersonItem>> PersonItems;
    std::map<int, engine::Ref<PersonItem>> PersonDictionary;
    std::vector<engine::Ref<ConditionItem>> ConditionItems;
    std::vector<engine::Ref<engine::GameObject>> HPList;

protected:
    void Awake() override;

private:
    void InitLevelInfo();
    void InitTitle();
    void InitHP();
    void InitPersons();
    void InitConditions();
    void RefreshHP(int count, bool animate);
    void RefreshTime();
    void RefreshProp(engine::GameObject* button, float count);
    void Lose(float delay);
    void OnCurrencyChange(const EvtArgs& args);
    void SetPauseOfController(bool pause);
    engine::Routine IRun();
    engine::Routine IShowDifficult();

    bool lost_ = false; // the out-of-lives result is raised; cleared by a revival
    engine::Ref<engine::Text> levelTitle_;
    engine::Ref<engine::GameObject> personContent_;
    engine::Ref<engine::GameObject> personTemplate_;
    engine::Ref<engine::ScrollRect> personScroll_;
    engine::Ref<engine::GameObject> conditionTemplate_;
    engine::Ref<engine::GameObject> hpList_;
    engine::Ref<engine::GameObject> hpTemplate_;
    engine::Ref<engine::GameObject> difficult_;
    engine::Ref<engine::Image> tempIcon_;
    engine::Ref<engine::GameObject> seatGlow_;
    engine::Ref<engine::Image> seatWrong_;
    engine::Ref<engine::GameObject> liftShadow_;
    engine::Ref<engine::GameObject> show_;
    engine::Ref<engine::GameObject> propList_;
    engine::Ref<engine::GameObject> conditionBtn_;
    engine::Ref<engine::GameObject> seatBtn_;
    engine::Ref<engine::GameObject> conditionProp_;
    engine::Ref<engine::GameObject> seatProp_;
    engine::Ref<engine::GameObject> unknowItem_;
    engine::Ref<engine::GameObject> time_;
    engine::Ref<engine::Text> timeValue_;
    // Keeps the currency listener from outliving the panel.
    ListenerLife life_;
};

} // namespace seatwise
