/*
 * Works out a level's state by comparing its zero-based Index with the FinishIndex of the world's
 * current chapter, not of a chapter it holds itself. With a FinishIndex of 2, levels 0 and 1 are
 * finished and level 2 is current. Unlocking applies to the chapter as a whole.
 */
#include "game/model/PlotLevelModel.h"

#include "GameConfigurations.pb.h"
#include "game/model/DataContral.h"
#include "game/model/PlotModel.h"
#include "game/model/WorldModel.h"

namespace seatwise {

int PlotLevelModel::MapID() const {
    return Data->mapid();
}

std::string PlotLevelModel::Name() const {
    return Data->name();
}

bool PlotLevelModel::IsFinish() const {
    const PlotModel* plot = DataContral::CurrentPlotModel();
    return plot && Index < plot->FinishIndex();
}

bool PlotLevelModel::IsCurrent() const {
    const PlotModel* plot = DataContral::CurrentPlotModel();
    return plot && Index == plot->FinishIndex();
}

bool PlotLevelModel::IsUnlock() const {
    const PlotModel* plot = DataContral::CurrentPlotModel();
    return plot && plot->IsUnlock();
}

} // namespace seatwise
