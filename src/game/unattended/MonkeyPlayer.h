#pragma once
// The moves of a player who knows the game, for the monkey to mix in now and
// then: on the board, the right seat for a waiting card (or the way out:
// settings, back); on each dialog one of its buttons, chosen at random among
// those a player uses (give up, restart, take the reward, go on, leave…). A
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
    static bool Move(engine::InputInjector& injector, engine::Random& random, const std::function<void()>& back);

private:
    static bool MoveOnBoard(engine::InputInjector& injector, engine::Random& random,
                            const std::function<void()>& back);
    // Taps the child of the open panel `panel` at `path` when it is shown; false otherwise.
    static bool Tap(engine::InputInjector& injector, const std::string& panel, const char* path);
};

} // namespace seatwise
