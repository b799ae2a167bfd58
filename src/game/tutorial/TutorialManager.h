#pragma once
// The four scripted first-time tutorials, one at a time:
//   ShowNewTutorial        first level: the hand drags person 7 to seat 7
//                          (person 8 and seat 8 are held back), then 8 to 8;
//   ShowSeatTutorial       main level 2: the seat prop, tapped through;
//   ShowConditionTutorial  main level 3: the clue prop, tapped through;
//   ShowHPTutorial         after the first wrong drop: the lives message with
//                          the spotlight closing on the life just lost.
// Each is offered while its flag in the player record is set; TryStart clears
// the flag when (and only when) the tutorial really starts, and OnFinish
// saves. The prop tutorials grant exactly what their tap will spend, so the
// player's prop count afterwards is what it was.
//
// A level that ends while a tutorial plays (left, lost, out of time) cuts the
// tutorial short: the overlay closes, whatever it held back is released, an
// unspent grant is taken back, and the flag is set again so the tutorial is
// offered next time.
#include "game/model/CurrencyType.h"
#include "game/startup/EvtDispatcher.h"

#include <functional>
#include <memory>
#include <vector>

namespace seatwise {

class BaseTutorial;
class PlayerInfo;
class TutorialPanel;

class TutorialManager {
public:
    using Flag = bool PlayerInfo::*;
    static constexpr float kFirstWait = 0.5f;
    static constexpr const char* kHPInfo = "每关只有2次失败机会哦";

    // A tutorial is playing.
    static inline bool hasShow = false;
    static bool IsShowTutorial() { return hasShow; }

    // Starts `show` if the player's `flag` is set and no tutorial is playing (the flag then stays set
    // for a later chance); the flag is cleared just before. True when it started.
    static bool TryStart(Flag flag, void (*show)());

    static void ShowNewTutorial();
    static void ShowSeatTutorial();
    static void ShowConditionTutorial();
    static void ShowHPTutorial();
    // Plays caller-made steps on the tutorial panel that is already open.
    static void ShowCustomTutorial(std::vector<std::shared_ptr<BaseTutorial>> steps,
                                   std::function<void()> finishCB);
    // Closes the tutorial panel and saves.
    static void OnFinish();
    // The running level ended (left, lost, out of time); see above. Nothing when no tutorial plays.
    static void OnLevelEnd();
    // A new launch: no tutorial plays.
    static void Reset();

private:
    struct Grant {
        CurrencyType type;
        int amount;
        bool spent;
    };
    // Opens the panel for the tutorial of `flag`; null (and nothing started) when it cannot open.
    static TutorialPanel* Begin(Flag flag);
    static void Play(TutorialPanel& panel, std::vector<std::shared_ptr<BaseTutorial>> steps);
    static void Finished();
    static void GrantProps(CurrencyType type, int amount);
    static void TopUpGrant(int amount);
    static void SettleGrant();
    static void Release();

    static inline Flag flag_ = nullptr;
    static inline std::function<void()> release_; // undoes what the tutorial holds back
    static inline Grant grant_{CurrencyType::Prop_Seat, 0, false};
    static inline ListenerLife life_; // keeps the prop listeners to this tutorial
};

} // namespace seatwise
