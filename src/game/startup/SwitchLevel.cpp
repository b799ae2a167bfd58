/*
 * Writes SelectLv to TestLv before requesting S0, so the override is already in place.
 */
#include "game/startup/SwitchLevel.h"
#include "engine/core/App.h"
#include "game/model/DataContral.h"

namespace seatwise {

void SwitchLevel::Start() {
    DataContral::Options().TestLv = SelectLv;
    if (engine::App* app = engine::App::Current()) app->Scenes().LoadScene("S0");
}

} // namespace seatwise
