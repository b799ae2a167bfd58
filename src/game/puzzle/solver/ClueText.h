#pragma once
// The Chinese text of a clue: one "*" per named person, in the order of
// `Clue::NamePersonIDs`; "left" and "right" are the sitter's own hands.
#include <string>
#include <vector>

namespace game::solver {

class Puzzle;
struct Clue;

class ClueText {
public:
    // The clue's own text when it has one, else the template text.
    static std::string Render(const Clue& clue, const Puzzle& puzzle);
    // The text with the "*" places filled by the given names (for previews and errors).
    static std::string Fill(const std::string& text, const std::vector<std::string>& names);
};

} // namespace game::solver
