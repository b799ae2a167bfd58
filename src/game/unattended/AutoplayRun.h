#pragma once
// An unattended session of the whole game (--autoplay). It makes the taps a
// player would: agrees on the consent screen, taps the home screen's start
// button (or, with the story or daily goal, the story tile and the chapters'
// buttons, the daily tile and its buttons), lets the level's test player (Autoplay) play the level, takes the
// plain reward after a win (switching the advert reward off where it is
// offered first), and after a loss gives up and restarts the level. With no
// energy left it watches the energy advert on the no-energy dialog. Each
// level played gives one line:
//
//   level 12: won, lives 2, 41.3 s
//   level 13: lost, lives 0, 22.5 s
//   story 1-3: won, lives 2, 30.1 s
//   daily 5: won, lives 2, 28.0 s
//
// (seconds of game time from the level's first frame to its end). The run
// stops with status 0 after the planned number of levels, and with status 1
// and a "stuck" line saying where, when nothing on screen has changed for a
// span of game time (a drop that keeps missing, a dialog it cannot pass, no
// energy and no advert to watch).
#include "engine/core/App.h"
#include "engine/core/Ref.h"
#include "game/unattended/Autoplay.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class InputInjector;
} // namespace engine

namespace seatwise {

class AutoplayRun {
public:
    struct Options {
        float mistakes = 0;        // share of deliberate wrong drops, 0..1
        std::optional<int> levels; // stop after this many levels played; run on otherwise
        std::uint64_t seed = 1;
        double stuckSeconds = 60; // game time without any change on screen that counts as stuck
        // Plays the story chapters in order (main levels first while the story mode is locked): unlock
        // adverts, each level to a win, each chapter's reward; stops once all are done.
        bool story = false;
        // Plays the day's challenge (advert, enter, win) on as many days as the rotation has maps: after
        // each day the launch quits and the runner opens the game again a day later (NextDay).
        bool daily = false;
    };
    using LineCB = std::function<void(const std::string&)>;

    AutoplayRun(Options options, LineCB printLine);
    ~AutoplayRun();
    AutoplayRun(const AutoplayRun&) = delete;
    AutoplayRun& operator=(const AutoplayRun&) = delete;

    // Plays on this launch of the game until Detach.
    void Attach(engine::App& app, engine::InputInjector& injector);
    void Detach();

    bool Finished() const { return finished_; }
    // The day's challenge is done and more days are planned: the runner opens the game a day later.
    bool WantsNextDay() const { return wantsNextDay_ && !finished_; }
    // The new launch is a day later.
    void NextDay() { wantsNextDay_ = false; }
    int DaysPlayed() const { return daysPlayed_; }
    // 0 while running and after the planned levels, 1 once stuck.
    int ExitCode() const { return exitCode_; }
    const std::vector<Autoplay::LevelResult>& Results() const { return results_; }
    // One line for the end of the run: levels played, won and lost.
    std::string Summary() const;

    // "level 12: won, lives 2, 41.3 s".
    static std::string LevelLine(const Autoplay::LevelResult& result);

private:
    void Tick(const engine::Time& time);
    void WatchProgress(double now);
    void PlayLevel();
    void OnLevelEnd(const Autoplay::LevelResult& result);
    void ActOnTopPanel(const std::string& top);
    void ActOnFinishPanel();
    void ActOnNoEnergy(const std::string& panel);
    void ActOnHome();
    void ActOnChapters();
    void ActOnChapter();
    void ActOnDay();
    // The unattended goals still open.
    bool StoryLeft() const;
    bool DayLeft() const;
    // Everything planned is done: the run ends, or the launch ends for the next day.
    void GoalsDone();
    bool ActOnAdvert();
    bool Tap(engine::GameObject* object, const std::string& what);
    bool ScrollIntoView(engine::GameObject& object);
    void Stop(int exitCode);
    std::string WhereAmI() const;

    Options options_;
    LineCB printLine_;
    engine::App* app_ = nullptr;
    engine::InputInjector* injector_ = nullptr;
    engine::SystemId system_ = 0;
    engine::Ref<Autoplay> player_;
    bool levelEnded_ = false;
    std::vector<Autoplay::LevelResult> results_;
    std::string lastScreen_; // what was on screen, compared frame to frame to see progress
    double lastChange_ = 0;
    double nextTapAt_ = 0;
    std::string lastTop_; // the top panel last seen
    std::string lastAction_ = "none yet";
    std::string waitingFor_;
    bool finished_ = false;
    int exitCode_ = 0;
    bool wantsNextDay_ = false;
    int daysPlayed_ = 0;
    bool dayDone_ = false; // today's challenge has been seen finished on this launch
};

} // namespace seatwise
