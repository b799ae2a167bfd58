#pragma once
// seatwise --dump-save: the start-up data path without a window (tables,
// records, models, offline time), one save, then both records printed on
// stdout as {"GameInfo": {…}, "PlayerInfo": {…}}.
#include "engine/platform/Clock.h"
#include "engine/platform/Paths.h"

// Exit code: 0 when printed; 1 when the tables cannot be loaded; 2 when the
// save store in the data folder cannot be opened or written.
int DumpSave(const engine::Paths& paths, engine::Clock& clock);
