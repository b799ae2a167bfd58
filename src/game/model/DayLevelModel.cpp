/*
 * Presents one daily table row as a playable level, with the row's own map or with a generated
 * puzzle in its place. The model keeps a plain pointer to the row, so the row must outlive it.
 * UsePuzzle builds map, clue and person data in memory for the inherited level fields, while this
 * object owns the rows those fields point to.
 */
#include "game/model/DayLevelModel.h"

#include "GameConfigurations.pb.h"
#include "game/puzzle/solver/ClueText.h"
#include "game/puzzle/solver/PersonKinds.h"
#include "game/puzzle/solver/Puzzle.h"

namespace seatwise {

int DayLevelModel::ID() const {
    return Data->id();
}

DayLevelModel::DayLevelModel(const tables::DayLevelData& data) : Data(&data) {}

DayLevelModel::~DayLevelModel() = default;

// A positive icon wins: with icon 12 and a row map of 3 this gives 12, with icon 0 it gives 3.
int DayLevelModel::MapID() const {
    return icon_ > 0 ? icon_ : Data->mapid();
}

void DayLevelModel::UsePuzzle(std::shared_ptr<const game::solver::Puzzle> puzzle, const std::string& mapName,
                              int icon) {
    // A null puzzle leaves the level as it was, still on its former map.
    if (!puzzle) return;
    generatedMap_ = std::make_unique<tables::MapData>();
    generatedMap_->set_mapid(Data->mapid());
    generatedMap_->set_mapname(mapName);
    generatedMap_->set_isdifficult(false);
    MapData = generatedMap_.get();
    icon_ = icon;

    generatedClues_.clear();
    InfoDatas.clear();
    for (std::size_t k = 0; k < puzzle->clues.size(); ++k) {
        const game::solver::Clue& clue = puzzle->clues[k];
        auto row = std::make_unique<tables::InfoData>();
        row->set_mapid(Data->mapid());
        row->set_id(static_cast<std::int32_t>(k + 1));
        row->set_conditioninfo(game::solver::ClueText::Render(clue, *puzzle));
        for (int number : clue.NamePersonIDs())
            row->add_namepersonid(number);
        for (int number : clue.ConditionPersonIDs(*puzzle))
            row->add_conditionpersonid(number);
        // The raw pointer stays valid after the move below, because moving a unique_ptr does not
        // move the row it owns.
        InfoDatas.push_back(row.get());
        generatedClues_.push_back(std::move(row));
    }

    std::vector<PersonData> persons;
    for (const game::solver::Person& p : puzzle->persons) {
        PersonData data;
        data.IsInit = p.given;
        data.PersonID = p.number;
        data.SeatID = p.number;
        const std::string folder{game::solver::PersonKinds::PortraitFolder(static_cast<int>(p.kind))};
        data.Icon = p.icon.empty() ? std::string{} : "Icon/Character/" + folder + "/" + p.icon;
        data.Name_Type = p.nameType;
        data.CustomName = p.customName;
        persons.push_back(std::move(data));
    }
    PersonDatas = std::move(persons);
    NameDictionary.clear();
    // Moved last, since the loops above still read the puzzle.
    SolverPuzzle = std::move(puzzle);
}

CurrencyType DayLevelModel::RewardType() const {
    return static_cast<CurrencyType>(Data->rewardtype());
}

std::int32_t DayLevelModel::RewardNum() const {
    return Data->rewardnum();
}

} // namespace seatwise
