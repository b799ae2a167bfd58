#pragma once
// The moves of a player who knows the game, for the monkey to mix in now and
// then: what a tutorial asks for; on the board, the right seat for a waiting
// card (a wrong one now and then) or the way out (settings, back); on each dialog one of its buttons,
// chosen at random among those a player uses (give up, restart, take the
// reward, go on, leave…), and on a screen it has no moves for (one added
// later, or one put up without the panel manager, such as an advert) any of
// its buttons. Now and then, on any screen but a tutorial, it presses instead
// the button of the screen it has pressed least so far, so every way on from
// every screen gets its turn, not only the ways a player mostly takes. A run
// of purely random taps stays on the first screens; these moves carry it
// through levels, results and back home, where the random taps go on.
#include "engine/core/Vec2.h"
#include "engine/platform/Random.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {
class Button;
class GameObject;
class InputInjector;
} // namespace engine

namespace seatwise {

struct ShownScreens;

class MonkeyPlayer {
public:
    // Chance, in percent, that a move presses the screen's least-pressed button instead.
    static constexpr int kExplorePercent = 30;
    // The share of its drops on the board made on a wrong seat: a player who knows the game still
    // errs, and loses a level now and then (twice in a row, sometimes).
    static constexpr float kMistakes = 0.15f;

    // Queues one move on the screen on top of `screens` (`screen`: the output size, `back`: the
    // platform's back key); false, with nothing queued, where it knows no move (nothing to tap yet).
    bool Move(engine::InputInjector& injector, engine::Random& random, const ShownScreens& screens,
              engine::Vec2 screen, const std::function<void()>& back);

    // How often each button was pressed by these moves, by screen and path below it ("SettingPanel:
    // Root/Share", rows of a list told apart as "Item[2]").
    const std::map<std::string, int>& Presses() const { return presses_; }

private:
    struct Choice {
        engine::Button* button;
        std::string key;
    };
    bool MoveOnBoard(engine::InputInjector& injector, engine::Random& random,
                     const std::function<void()>& back);
    // What the running tutorial asks for: the demonstrated drop, or a tap on its target.
    static bool FollowTutorial(engine::InputInjector& injector);
    // The buttons of `object` a finger can press now: shown, interactable and on screen.
    static std::vector<Choice> Buttons(const std::string& name, engine::GameObject& object,
                                       engine::Vec2 screen);
    // Presses one of `buttons`: at random, or (`leastPressed`) one of those pressed least so far.
    bool Press(engine::InputInjector& injector, engine::Random& random, const std::vector<Choice>& buttons,
               bool leastPressed);
    // Taps the child of the open panel `panel` at `path` when it is shown; false otherwise.
    bool Tap(engine::InputInjector& injector, const std::string& panel, const char* path);

    std::map<std::string, int> presses_;
};

} // namespace seatwise
