/*
 * Loads, saves and resets the saved record of the world. Reading and writing both run the Fields
 * template, so names and order cannot drift apart; after reading, the currency array is repaired
 * in place, with each repair reported to the reader.
 */
#include "game/model/WorldInfo.h"

#include "game/model/SaveReader.h"
#include "game/model/SaveWriter.h"

namespace seatwise {

void WorldInfo::ReadFields(SaveReader& reader) {
    Fields(*this, reader);
    KeepCurrencySlots(reader);
}

void WorldInfo::WriteFields(SaveWriter& writer) const {
    Fields(*this, writer);
}

void WorldInfo::InitDefault() {
    Currency.assign(kCurrencySlots, 0);
    Currency[0] = 3; // the energy starts full
    CurrentLevel = 1;
    MaxLevel = 0;
    SkinInfo.InitDefault();
    WeekTaskInfo.InitDefault();
    PlayNum = 0;
    LevelState.clear();
    DayShareNum = 0;
    DayLevelState = -1;
    DayPuzzleDate.clear();
    DayPuzzle.clear();
}

void WorldInfo::KeepCurrencySlots(SaveReader& reader) {
    // Every currency operation indexes the array by CurrencyType: a short stored
    // array gets the missing slots back with their defaults.
    if (Currency.size() < kCurrencySlots) {
        reader.Problem("Currency", "only " + std::to_string(Currency.size()) + " of " +
                                       std::to_string(kCurrencySlots) +
                                       " slots stored; the rest take their defaults");
        // These match InitDefault, 3 in slot 0 and 0 elsewhere: a stored {5, 2} keeps both and
        // gains eight zeros, an empty array becomes a fresh one.
        const std::int32_t defaults[kCurrencySlots] = {3, 0, 0, 0, 0, 0, 0, 0, 0, 0};
        for (std::size_t i = Currency.size(); i < kCurrencySlots; ++i)
            Currency.push_back(defaults[i]);
    }
    // Runs after the padding and over the whole array; a stored -4 becomes 0.
    for (std::size_t i = 0; i < Currency.size(); ++i) {
        if (Currency[i] < 0) {
            reader.Problem("Currency", "slot " + std::to_string(i) + " was " + std::to_string(Currency[i]) +
                                           "; amounts never go below 0");
            Currency[i] = 0;
        }
    }
}

} // namespace seatwise
