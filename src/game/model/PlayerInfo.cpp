/*
 * Loads, saves and resets the player record. Reading and writing both go through Fields, which
 * keeps the two in step.
 */
#include "game/model/PlayerInfo.h"

#include "game/model/SaveReader.h"
#include "game/model/SaveWriter.h"

namespace seatwise {

void PlayerInfo::ReadFields(SaveReader& reader) {
    Fields(*this, reader);
}

void PlayerInfo::WriteFields(SaveWriter& writer) const {
    Fields(*this, writer);
}

void PlayerInfo::InitDefault() {
    auto world = std::make_shared<WorldInfo>();
    world->InitDefault();
    // Replaces all earlier worlds, so a reset record holds exactly one, already set to its own
    // defaults.
    WorldInfos = {world};
    ShowNewTutorial = true;
    ShowSeatTutorial = true;
    ShowConditionTutorial = true;
    ShowHPTutorial = true;
    EventNum.clear();
    CustomInfo.clear();
    RewardState.clear();
    MusicScale = 1.0f;
    SFXScale = 1.0f;
    HasVibrations = true;
    ShowDropReason = true;
    IsAgreePrivacy = false;
}

} // namespace seatwise
