#pragma once
// A careless child at the controls: `events` random pointer events (taps,
// holds, drags, swipes, back) anywhere on the screen, through the real input
// path, one after the other. After every event has been delivered and a few
// frames have passed it checks the invariants:
//   - no currency balance below 0;
//   - the panel manager's list matches what is drawn: every listed panel is
//     alive under the interface root with its canvas at its sort layer, one
//     per type, and no other panel object is there;
//   - nothing was logged at warning or error level except the warning that a
//     screen's panel resource does not exist yet and the note that a clue
//     names no person;
//   - while a level is open: lives in 0..2; a seated person only on its own
//     seat (and the seat holding it); no card held or floating once its drop
//     has settled (a drop gets the one-second settle of a wrong seat, and a
//     margin, before this counts); the level ends once: its win raised at
//     most once, its out-of-lives result at most once per revival plus one,
//     and never after the win;
//   - while a tutorial step waits for a tap, its target exists, is shown and
//     lies on screen;
//   - after the back key, never a finished board (won, or lost and not
//     revived) with no panel over it.
// Now and then it plays a short streak as a player who knows the game
// (MonkeyPlayer: right drops, results, leaving a level through settings,
// giving up, every button of a screen in turn), the more often the longer one
// screen has stayed on top (an advert it cannot leave by random taps, a dialog
// whose buttons it keeps missing), and after some thousands of events it
// closes the game and opens it again; MonkeyCoverage keeps where the events
// went.
// The first broken invariant stops the run (the app is asked to quit) and is
// kept with the seed and the event number.
//
// When the game itself quits (declining the consent does that), the child
// opens it again: the runner attaches the same monkey to the new launch and
// the count goes on.
#include "engine/core/App.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"
#include "engine/platform/Random.h"
#include "game/startup/EvtDispatcher.h"
#include "game/startup/LevelHost.h"
#include "game/unattended/MonkeyCoverage.h"
#include "game/unattended/MonkeyPlayer.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>

namespace engine {
class InputInjector;
}

namespace seatwise {

class MainGameControl;
struct ShownScreens;

// While attached, the monkey stands in front of the game's level host, so it sees every result the
// level raises (even one the panel manager would show once) before passing it on.
class Monkey : private LevelHost {
public:
    enum class EventKind { Tap, Hold, Drag, Swipe, Back, Player };

    struct Failure {
        std::int64_t event = 0; // 1-based number of the event after which the invariant broke
        std::string invariant;
    };

    Monkey(std::uint64_t seed, std::int64_t events);
    ~Monkey();

    // Plays on this launch of the game: `screen` is the output size in pixels, `back` is what the
    // platform's back key does (may be empty). Until Detach, the monkey owns the log observer.
    void Attach(engine::App& app, engine::InputInjector& injector, engine::Vec2 screen,
                std::function<void()> back);
    void Detach();
    // Launches so far.
    int Launches() const { return launches_; }
    Monkey(const Monkey&) = delete;
    Monkey& operator=(const Monkey&) = delete;

    std::uint64_t Seed() const { return seed_; }
    std::int64_t EventsPlanned() const { return planned_; }
    // Events whose invariants were checked, and how many of them with a level open.
    std::int64_t EventsChecked() const { return checked_; }
    std::int64_t EventsInLevel() const { return inLevel_; }
    bool Finished() const { return checked_ == planned_ || failure_.has_value(); }
    const std::optional<Failure>& GetFailure() const { return failure_; }
    // One line for the end of the run: passed, failed (seed, event, invariant) or cut short.
    std::string Summary() const;
    // Where the events went (per screen, per level, the panels reached).
    const MonkeyCoverage& Coverage() const { return coverage_; }

    // The invariants as they stand now; empty when all hold. Exposed for tests.
    std::string CheckInvariants() const;
    // Longest a drop may take to settle before a held or floating card counts as left behind.
    static constexpr double kSettleSeconds = 1.5;
    // Whether a warning or error line is the one allowed: the note that a clue names no person (its text
    // is kept).
    static bool IsAllowedLogLine(std::string_view line);
    // A purposeful streak starts with 1 chance in this many per event, fresh on a screen.
    static constexpr int kStreakOdds = 120;
    // The same while a tutorial is on top.
    static constexpr int kTutorialStreakOdds = 15;
    // A child that stays on one screen gets bored of it: the odds are divided by 1 + the seconds (of
    // real time) since the screen came on top, or since the last streak, over this many.
    static constexpr double kBoredSeconds = 5.0;
    // The odds of a streak now (1 chance in the result, at least 2) with `top` on top.
    static int StreakOdds(const std::string& top, double secondsBored);
    // Events between relaunches, at random in this range.
    static constexpr int kRelaunchMin = 4000, kRelaunchMax = 30000;

private:
    // What the monkey remembers of the level that is open: its results and the drop being settled.
    struct LevelWatch {
        engine::Ref<MainGameControl> control;
        int level = 0;
        int wins = 0;
        int deaths = 0;
        int revivals = 0;
        bool lostAfterWin = false;
        double settlingSince = -1; // game time the current drop started settling, or -1
    };
    void HookLevelResults();
    void UnhookLevelResults();
    void OnLevelResult(bool won);
    BaseGameControl* AddLevelController(engine::GameObject& scene) override;
    void OpenFinishPanel() override;
    void OpenDeathPanel(int deathNum, DeathCallback finishCB) override;
    // The watch of the running level (a new one for a new controller); null with no level open.
    LevelWatch* Level();
    void WatchSettling();
    bool IsSettling() const;
    std::string CheckLevel() const;
    std::string CheckAfterBack() const;
    EventKind NextKind(const std::string& top);

    void Tick();
    void QueueNext(const ShownScreens& screens);
    engine::Vec2 RandomPoint();

    engine::App* app_ = nullptr;
    engine::InputInjector* injector_ = nullptr;
    engine::Vec2 screen_;
    int launches_ = 0;
    std::uint64_t seed_;
    engine::Random random_;
    std::int64_t planned_;
    std::int64_t started_ = 0;
    std::int64_t checked_ = 0;
    std::int64_t inLevel_ = 0;
    int settle_ = 0;
    int streak_ = 0; // purposeful moves left in the current streak
    MonkeyPlayer player_;
    std::string onTop_;     // the screen on top at the last frame
    double boredSince_ = 0; // real time the screen came on top, or the last streak ended
    bool lastWasBack_ = false;
    std::int64_t relaunchAt_ = 0;
    MonkeyCoverage coverage_;
    std::set<std::string> knownScreens_; // the prefabs in "UI/"
    std::function<void()> back_;
    std::optional<Failure> failure_;
    std::string badLogLine_;
    engine::SystemId system_ = 0;
    LevelWatch watch_;
    LevelHost* gameHost_ = nullptr; // the game's own host, which the monkey passes everything on to
    ListenerLife life_;             // keeps the revival listener from outliving the attachment
};

} // namespace seatwise
