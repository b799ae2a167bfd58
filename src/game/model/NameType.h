#pragma once
// Name kinds of persons; the one enumeration the tables, map prefabs and the
// solver share (defined with the person kinds).
#include "game/puzzle/solver/PersonKinds.h"

namespace seatwise {

using NameType = game::solver::NameType;

} // namespace seatwise
