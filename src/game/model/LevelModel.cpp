/*
 * Both numbers are read from the row on each call; the model only points to it, so the row must
 * outlive the model.
 */
#include "game/model/LevelModel.h"

#include "GameConfigurations.pb.h"

namespace seatwise {

int LevelModel::ID() const {
    return Data->id();
}

int LevelModel::MapID() const {
    return Data->mapid();
}

} // namespace seatwise
