/*
 * Answers questions about a level's persons and checks that its persons, clues and seat map fit
 * together. Persons are known by their number, which is their seat counted from 1, while the code
 * works with indices counted from 0. ValidateShape checks the structure, and Validate adds the
 * rules for a finished level on top. Both collect messages instead of stopping at the first,
 * except that a map that is not finalized ends the checks early.
 */
#include "Puzzle.h"

#include <fmt/format.h>

#include <set>

namespace game::solver {

// Turns a person's number, as clues use it, into an index into persons. Gives -1 for an unknown
// number.
int Puzzle::IndexOf(int number) const {
    for (int i = 0; i < PersonCount(); ++i)
        if (persons[i].number == number) return i;
    return -1;
}

std::vector<int> Puzzle::PersonsOf(KindClass c) const {
    std::vector<int> out;
    for (int i = 0; i < PersonCount(); ++i)
        if (PersonKinds::ClassHas(c, persons[i].kind)) out.push_back(i);
    return out;
}

Seating Puzzle::Intended() const {
    Seating seating(PersonCount(), map.SeatCount());
    // Seat numbers start at 1 and seat indices at 0, so number 1 goes to index 0. The numbers must
    // already be distinct and on the map, which ValidateShape checks.
    for (int i = 0; i < PersonCount(); ++i)
        seating.Place(i, persons[i].number - 1);
    return seating;
}

// The new puzzle has its own copies, and its clues are renumbered: for {4, 2}, its clue 0 is clue
// 4 here. A caller must map results back through clueIndices. The indices are not checked.
Puzzle Puzzle::WithClues(const std::vector<int>& clueIndices) const {
    Puzzle out;
    out.map = map;
    out.persons = persons;
    for (int i : clueIndices)
        out.clues.push_back(clues[i]);
    return out;
}

namespace {

std::string Where(const Clue& clue, std::size_t index) {
    return fmt::format("clue {} ({})", index + 1, Clue::KindName(clue.kind));
}

} // namespace

std::vector<std::string> Puzzle::ValidateShape() const {
    std::vector<std::string> errors;
    // The checks below ask the map about seats and groups, so nothing else is tested until it is
    // finalized.
    if (!map.Finalized()) {
        errors.push_back("the seat map's relations were not derived (SeatMap::Finalize)");
        return errors;
    }
    std::set<int> numbers;
    for (const auto& p : persons) {
        // A number off the map is not added to numbers, so a clue naming that person is reported
        // as well.
        if (p.number < 1 || p.number > map.SeatCount())
            errors.push_back(
                fmt::format("person {} stands on seat {}, which the map does not have", p.number, p.number));
        else if (!numbers.insert(p.number).second)
            errors.push_back(fmt::format("two persons belong to seat {}", p.number));
    }
    for (std::size_t c = 0; c < clues.size(); ++c) {
        const Clue& clue = clues[c];
        const int arity = Clue::PersonArity(clue.kind);
        if (static_cast<int>(clue.persons.size()) != arity) {
            errors.push_back(
                fmt::format("{} names {} persons; it needs {}", Where(clue, c), clue.persons.size(), arity));
            // With the wrong number of persons, the checks on the single names and the group are
            // skipped for this clue.
            continue;
        }
        std::set<int> named;
        for (int number : clue.persons) {
            if (!numbers.count(number))
                errors.push_back(
                    fmt::format("{} names person {}, who is not in the level", Where(clue, c), number));
            // insert reports false in second when the number is already in the set, so {3, 3} is
            // caught at its second entry.
            if (!named.insert(number).second)
                errors.push_back(fmt::format("{} names person {} twice", Where(clue, c), number));
        }
        if (clue.kind == ClueKind::InGroup && map.GroupIndex(clue.group) < 0)
            errors.push_back(fmt::format("{} names group \"{}\", which the map does not have", Where(clue, c),
                                         clue.group));
    }
    return errors;
}

std::vector<std::string> Puzzle::Validate() const {
    std::vector<std::string> errors = ValidateShape();
    // Other shape errors do not stop the checks, so one run can report both sorts.
    if (!map.Finalized()) return errors;
    for (const auto& p : persons)
        if (p.nameType == NameType::自定义 && p.customName.empty())
            errors.push_back(fmt::format("person {} has a custom name type but no name", p.number));
    if (persons.empty()) errors.push_back("the level has no persons");
    for (std::size_t c = 0; c < clues.size(); ++c) {
        const Clue& clue = clues[c];
        const std::string where = Where(clue, c);
        if (clue.kind == ClueKind::SameGroup && map.groups.empty())
            errors.push_back(fmt::format("{} needs a map with rows or tables", where));
        if ((clue.kind == ClueKind::AtPlace || clue.kind == ClueKind::NotAtPlace ||
             clue.kind == ClueKind::KindNotAtPlace) &&
            !map.HasPlace(clue.place))
            errors.push_back(fmt::format("{} speaks of the {}, which the map does not have", where,
                                         Clue::PlaceName(clue.place)));
        if (Clue::IsKindClue(clue.kind)) {
            if (PersonsOf(clue.of).empty())
                errors.push_back(fmt::format("{} speaks of {}, and the level has none", where,
                                             PersonKinds::ClassWord(clue.of)));
            // KindNotAtPlace has no second class, so its with field means nothing and must not be
            // tested.
            if (clue.kind != ClueKind::KindNotAtPlace && PersonsOf(clue.with).empty())
                errors.push_back(fmt::format("{} speaks of {}, and the level has none", where,
                                             PersonKinds::ClassWord(clue.with)));
            // Only KindNextTo refuses classes that share a kind, such as 孩子 and 男孩. KindNotNextTo
            // may relate a class to itself.
            if (clue.kind == ClueKind::KindNextTo && PersonKinds::ClassesOverlap(clue.of, clue.with))
                errors.push_back(fmt::format("{}: {} and {} overlap", where, PersonKinds::ClassWord(clue.of),
                                             PersonKinds::ClassWord(clue.with)));
        }
        // Each "*" in a clue's text stands for one person from NamePersonIDs, so the counts must
        // agree. Counting bytes works for Chinese text, because UTF-8 never uses the byte of "*"
        // inside a longer character.
        if (!clue.text.empty()) {
            std::size_t stars = 0;
            for (char ch : clue.text)
                stars += ch == '*';
            if (stars != clue.NamePersonIDs().size())
                errors.push_back(fmt::format("{}: its text has {} \"*\" but names {} persons", where, stars,
                                             clue.NamePersonIDs().size()));
        }
        // Runs only while no error has been found, in this clue or before it, so the clue's
        // persons are known to exist.
        if (errors.empty()) {
            bool open = false;
            // One person who is not given is enough: a clue about a given and an open person
            // passes, one about two given persons does not.
            for (int i : clue.Involved(*this))
                open = open || (i >= 0 && !persons[i].given);
            if (!open)
                errors.push_back(
                    fmt::format("{} is only about given persons, so it could never be completed", where));
        }
    }
    return errors;
}

} // namespace game::solver
