#pragma once
// The moves of a player who knows the game, for the monkey to mix in now and
// then: what a tutorial asks for; on the board, the right seat for a waiting card (or the way out:
// settings, back); on each dialog one of its buttons, chosen at random among
// those a player uses (give up, restart, take the reward, go on, leave…), and
// on a screen it has no moves for (one added later, say) any of its buttons. A
// run of purely random taps stays on the first screens; these moves carry it
// through levels, results and back home, where the random taps go on.
#include "engine/platform/Random.h"

#include <functional>
#include <string>

namespace engine {
class InputInjector;
}

namespace seatwise {

class MonkeyPlayer {
public:
    // Queues one move on what is open now (`back` is the platform's back key); false, with nothing
    // queued, where it knows no move (nothing to tap yet, an advert showing).
    static bool Move(engine::InputInjector& injector, engine::Random& random,
                     const std::function<void()>& back);

private:
    static bool MoveOnBoard(engine::InputInjector& injector, engine::Random& random,
                            const std::function<void()>& back);
    // What the running tutorial asks for: the demonstrated drop, or a tap on its target.
    static bool FollowTutorial(engine::InputInjector& injector);
    // Taps one of the interactable buttons of the open panel `panel`, chosen at random; false if none.
    static bool TapAnyButton(engine::InputInjector& injector, engine::Random& random,
                             const std::string& panel);
    // Taps the child of the open panel `panel` at `path` when it is shown; false otherwise.
    static bool Tap(engine::InputInjector& injector, const std::string& panel, const char* path);
};

} // namespace seatwise
