#pragma once
// A numbered seat of the puzzle. The number (1..N within a map) is the
// identity everything uses: a person's number is the number of its seat. The
// child "ID" is a world-space label with the number, shown only while the
// debug switch DataContral::Options().IsShowID is on when the seat is created.
#include "game/puzzle/BaseSeat.h"

namespace engine {
class WorldText;
}

namespace seatwise {

class GameSeat : public engine::Cloneable<GameSeat, BaseSeat> {
public:
    static constexpr const char* kTypeName = "GameSeat";

    GameSeat() = default;
    explicit GameSeat(int id) : ID(id) {}
    GameSeat(const GameSeat& other) : Cloneable(other), ID(other.ID) {}

    void Init() override {}
    void SetPerson(const std::shared_ptr<BasePerson>& person) override { BaseSeat::SetPerson(person); }
    void ShowSelect() override {}
    void HideSelect() override {}
    // Writes ID as decimal text into the "ID" label.
    void OnIDChange();
    void AddPerson() {}

    engine::WorldText* IDLabel() const;

    int ID = 0;

protected:
    void Awake() override;

private:
    engine::Ref<engine::WorldText> label_;
};

} // namespace seatwise
