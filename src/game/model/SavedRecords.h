#pragma once
// The two saved records of the current run as one JSON document,
// {"GameInfo": {…}, "PlayerInfo": {…}}: what --dump-save prints and a
// script's save-dump writes.
#include "game/model/BaseSaveInfo.h"

#include <string>

namespace seatwise {

SaveJson SavedRecordsJson();
// The document as text, two spaces of indent; invalid UTF-8 in a record is replaced, not thrown on.
std::string SavedRecordsText();

} // namespace seatwise
