/*
 * Keeps a seat's number label up to date. Assigning ID does not redraw it: call OnIDChange
 * afterwards, and after Awake, which finds the label; without one nothing is written.
 */
#include "game/puzzle/GameSeat.h"

#include "engine/render/WorldText.h"
#include "game/model/DataContral.h"

#include <string>

namespace seatwise {

void GameSeat::Awake() {
    BaseSeat::Awake();
    if (engine::GameObject* label = GetGameObject()->Find("ID")) {
        label_ = label->GetComponent<engine::WorldText>();
        label->SetActive(DataContral::Options().IsShowID);
    }
}

void GameSeat::OnIDChange() {
    if (auto* label = label_.Get()) label->SetText(std::to_string(ID));
}

engine::WorldText* GameSeat::IDLabel() const {
    return label_.Get();
}

} // namespace seatwise
