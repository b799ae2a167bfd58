#pragma once
// A test player for the running level: it plays through the real input path
// like a finger would — press a waiting card that is in view, swipe up to
// lift it, drag it over the map to a seat, let go — using each person's own
// seat, except for a settable share of deliberate drops on another free
// seat. It waits for each drop to settle before the next one and reports the
// level's end once: won (every person seated) or lost (paused out of lives or
// time). Randomness comes from its own seeded source, so a run replays.
// While a tutorial plays it does what the tutorial shows, as a new player
// would: it drags the person the hand demonstrates to the seat it points at,
// taps the spotlighted control, taps a message away, and otherwise waits.
#include "engine/core/Cloneable.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"
#include "engine/platform/Random.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

namespace seatwise {

class BasePerson;
class GameSeat;
class MainGameControl;

class Autoplay : public engine::Cloneable<Autoplay> {
public:
    struct LevelResult {
        int level = 0;     // the main-line level number
        std::string label; // what was played: "level 12", "story 1-3" (chapter, level), "daily 5" (row)
        bool won = false;
        int livesLeft = 0;
        double seconds = 0; // game time from the first frame of the level to its end
        int drops = 0;
        int wrongDrops = 0;
    };
    using ResultCB = std::function<void(const LevelResult&)>;

    Autoplay() = default;
    // `mistakes`: the share of drops (0..1, clamped) made on a wrong free seat on purpose.
    Autoplay(float mistakes, std::uint64_t seed)
        : mistakes_(std::clamp(mistakes, 0.0f, 1.0f)), random_(seed) {}

    void SetResultCB(ResultCB cb) { onResult_ = std::move(cb); }
    // The label of the level being played now (LevelResult::label).
    static std::string CurrentLabel();
    float Mistakes() const { return mistakes_; }
    int LevelsPlayed() const { return levelsPlayed_; }

    // The first waiting person of the running level whose card is well inside the card list's
    // viewport (cards scrolled away are not pressed, as a player would not press them); null if none.
    static std::shared_ptr<BasePerson> CardInView();
    // Queues a finger's drop of the person's card on the seat: press the card, lift it, drag it over
    // the map to the seat, let go.
    static void QueueDrop(const BasePerson& person, const GameSeat& seat);
    // A waiting person whose card is well inside the card list's viewport.
    static bool IsInView(const BasePerson& person);
    // The seat to drop the person on: its own, or with chance `mistakes` (0..1) a wrong free seat a
    // finger can hit (its own when there is none).
    static GameSeat* ChooseSeat(const BasePerson& person, float mistakes, engine::Random& random);

protected:
    void Update() override;

private:
    enum class Phase { WaitLevel, Playing, Ended };
    void PlanDrop();
    void Drop(const BasePerson& person, const GameSeat& seat);
    // True while a tutorial plays (it then did what the tutorial asks, or waits for the next request).
    bool FollowTutorial();
    static bool IsUncovered(const BasePerson& person);
    static bool IsTopmost(const engine::GameObject& object, engine::Vec2 at);
    static bool CanBeHit(const GameSeat& seat);
    void ReportEnd(bool won);

    float mistakes_ = 0;
    engine::Random random_;
    ResultCB onResult_;
    Phase phase_ = Phase::WaitLevel;
    engine::Ref<MainGameControl> level_; // the controller of the level being played
    int levelNumber_ = 0; // read at the start: a win advances the player's level before it is reported
    std::string label_;
    double startTime_ = 0;
    int drops_ = 0;
    int wrongDrops_ = 0;
    int levelsPlayed_ = 0;
    engine::Ref<engine::GameObject> lastTutorialTap_; // a tap step's target is tapped once
    double lastTutorialTapAt_ = -1;
};

} // namespace seatwise
