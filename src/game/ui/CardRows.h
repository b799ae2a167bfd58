#pragma once
// A dialog card whose rows are laid out for every row shown: a row left out
// (hidden) gives its slot back, so the card keeps its margins around what it shows.
namespace engine {
class GameObject;
}

namespace seatwise {

// Hides `row` of `card` and closes the card up over its place: the card loses `slot` in height,
// the rows above it move down and those below it move up by half of that each. Rows pinned to the
// card's top or bottom edge (a title band) stay where they are.
void CloseUpOver(engine::GameObject& card, engine::GameObject& row, float slot);

} // namespace seatwise
