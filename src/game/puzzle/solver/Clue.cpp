/*
 * Gives each clue kind its name, its number of persons and its truth test over a seating. Involved
 * turns a clue into person indices, from which ConditionPersonIDs derives sorted person numbers.
 * Holds judges a seating in which the involved persons sit, while Refuted judges a partial one:
 * class clues are checked against whoever is seated, and clues that name persons wait until those
 * are seated and then ask Holds. A negative seat or person index means none.
 */
#include "Clue.h"

#include "Puzzle.h"

#include <algorithm>
#include <array>

namespace game::solver {
namespace {

// Indexed by the enum value, so the order must match ClueKind exactly; ParseKind casts the found
// position straight back to the enum.
constexpr std::array<std::string_view, kClueKindCount> kKindNames = {
    "LeftOf",    "RightOf", "NextTo",     "NotNextTo",  "Opposite",      "Between",       "InGroup",
    "SameGroup", "AtPlace", "NotAtPlace", "KindNextTo", "KindNotNextTo", "KindNotAtPlace"};
constexpr std::array<std::string_view, kPlaceCount> kPlaceNames = {"window", "door", "end"};

bool Adjacent(const SeatMap& map, int a, int b) {
    return (map.Adjacent(a) & SeatBit(b)) != 0;
}

} // namespace

std::optional<ClueKind> Clue::ParseKind(std::string_view name) {
    for (std::size_t i = 0; i < kKindNames.size(); ++i)
        if (kKindNames[i] == name) return static_cast<ClueKind>(i);
    return std::nullopt;
}

std::string_view Clue::KindName(ClueKind kind) {
    return kKindNames[static_cast<int>(kind)];
}

std::optional<Place> Clue::ParsePlace(std::string_view name) {
    for (std::size_t i = 0; i < kPlaceNames.size(); ++i)
        if (kPlaceNames[i] == name) return static_cast<Place>(i);
    return std::nullopt;
}

std::string_view Clue::PlaceName(Place place) {
    return kPlaceNames[static_cast<int>(place)];
}

int Clue::PersonArity(ClueKind kind) {
    switch (kind) {
    case ClueKind::Between:
        return 3;
    case ClueKind::InGroup:
    case ClueKind::AtPlace:
    case ClueKind::NotAtPlace:
        return 1;
    case ClueKind::KindNextTo:
    case ClueKind::KindNotNextTo:
    case ClueKind::KindNotAtPlace:
        return 0;
    // Covers the pair kinds, such as LeftOf or SameGroup; a new kind with another count needs its
    // own case.
    default:
        return 2;
    }
}

bool Clue::IsKindClue(ClueKind kind) {
    return PersonArity(kind) == 0;
}

std::vector<int> Clue::Involved(const Puzzle& puzzle) const {
    std::vector<int> out;
    if (IsKindClue(kind)) {
        for (int i = 0; i < puzzle.PersonCount(); ++i) {
            UnitType t = puzzle.persons[i].kind;
            // KindNotAtPlace has no second class, so its with field, Man by default, must not pull
            // in unrelated persons.
            bool with_ = kind != ClueKind::KindNotAtPlace && PersonKinds::ClassHas(with, t);
            if (PersonKinds::ClassHas(of, t) || with_) out.push_back(i);
        }
        return out;
    }
    for (int number : persons)
        out.push_back(puzzle.IndexOf(number));
    return out;
}

std::vector<int> Clue::NamePersonIDs() const {
    return IsKindClue(kind) ? std::vector<int>{} : persons;
}

std::vector<int> Clue::ConditionPersonIDs(const Puzzle& puzzle) const {
    std::vector<int> out;
    // Negative indices, from named persons the puzzle does not have, are skipped before persons is
    // accessed.
    for (int i : Involved(puzzle))
        if (i >= 0) out.push_back(puzzle.persons[i].number);
    // unique drops only adjacent equals, so the sort must come first.
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

bool Clue::Holds(const Puzzle& puzzle, const Seating& seating) const {
    const SeatMap& map = puzzle.map;
    auto seatOf = [&](int slot) { return seating.seatOf[puzzle.IndexOf(persons[slot])]; };
    auto classAt = [&](KindClass c, int seat) {
        int p = seating.personAt[seat];
        return p >= 0 && PersonKinds::ClassHas(c, puzzle.persons[p].kind);
    };
    switch (kind) {
    case ClueKind::LeftOf:
        // The lookup starts from the second person: for persons {3, 5} it takes the seat at the
        // left of person 5 and compares it with the seat of person 3. Where there is no such seat
        // the result is negative, which matches no seated person.
        return map.LeftOf(seatOf(1)) == seatOf(0);
    case ClueKind::RightOf:
        return map.RightOf(seatOf(1)) == seatOf(0);
    case ClueKind::NextTo:
        return Adjacent(map, seatOf(0), seatOf(1));
    case ClueKind::NotNextTo:
        return !Adjacent(map, seatOf(0), seatOf(1));
    case ClueKind::Opposite:
        return map.OppositeOf(seatOf(1)) == seatOf(0);
    case ClueKind::Between: {
        int a = seatOf(0), l = map.LeftOf(a), r = map.RightOf(a);
        // Both neighbour seats must exist and differ, since one seat on both sides could not hold
        // two persons.
        if (l < 0 || r < 0 || l == r) return false;
        int b = seatOf(1), c = seatOf(2);
        return (b == l && c == r) || (b == r && c == l);
    }
    case ClueKind::InGroup: {
        int g = map.GroupIndex(group);
        // An unknown group id gives a negative index, which must not match a seat outside any
        // group, whose index is negative too.
        return g >= 0 && map.GroupOf(seatOf(0)) == g;
    }
    case ClueKind::SameGroup: {
        int g = map.GroupOf(seatOf(0));
        return g >= 0 && g == map.GroupOf(seatOf(1));
    }
    case ClueKind::AtPlace:
        return (map.PlaceMask(place) & SeatBit(seatOf(0))) != 0;
    case ClueKind::NotAtPlace:
        return (map.PlaceMask(place) & SeatBit(seatOf(0))) == 0;
    case ClueKind::KindNextTo:
        // One person of the first class without a fitting neighbour decides the clue; if nobody
        // belongs to that class, it holds.
        for (int i = 0; i < puzzle.PersonCount(); ++i) {
            if (!PersonKinds::ClassHas(of, puzzle.persons[i].kind)) continue;
            SeatMask around = map.Adjacent(seating.seatOf[i]);
            bool found = false;
            for (int s = 0; s < map.SeatCount() && !found; ++s)
                found = (around & SeatBit(s)) && classAt(with, s) && seating.personAt[s] != i;
            if (!found) return false;
        }
        return true;
    case ClueKind::KindNotNextTo:
        for (int i = 0; i < puzzle.PersonCount(); ++i) {
            if (!PersonKinds::ClassHas(of, puzzle.persons[i].kind)) continue;
            SeatMask around = map.Adjacent(seating.seatOf[i]);
            for (int s = 0; s < map.SeatCount(); ++s)
                if ((around & SeatBit(s)) && classAt(with, s)) return false;
        }
        return true;
    case ClueKind::KindNotAtPlace:
        for (int i = 0; i < puzzle.PersonCount(); ++i)
            if (PersonKinds::ClassHas(of, puzzle.persons[i].kind) &&
                (map.PlaceMask(place) & SeatBit(seating.seatOf[i])))
                return false;
        return true;
    }
    return false;
}

bool Clue::Refuted(const Puzzle& puzzle, const Seating& seating) const {
    const SeatMap& map = puzzle.map;
    auto seated = [&](int i) { return seating.seatOf[i] >= 0; };
    auto inClass = [&](KindClass c, int i) { return PersonKinds::ClassHas(c, puzzle.persons[i].kind); };
    switch (kind) {
    case ClueKind::KindNotAtPlace:
        for (int i = 0; i < puzzle.PersonCount(); ++i)
            if (seated(i) && inClass(of, i) && (map.PlaceMask(place) & SeatBit(seating.seatOf[i])))
                return true;
        return false;
    case ClueKind::KindNotNextTo:
        for (int i = 0; i < puzzle.PersonCount(); ++i) {
            // Persons not yet seated are skipped, so only a pair already side by side refutes the
            // clue.
            if (!seated(i) || !inClass(of, i)) continue;
            SeatMask around = map.Adjacent(seating.seatOf[i]);
            for (int s = 0; s < map.SeatCount(); ++s) {
                int q = seating.personAt[s];
                if ((around & SeatBit(s)) && q >= 0 && inClass(with, q)) return true;
            }
        }
        return false;
    case ClueKind::KindNextTo: {
        // Refuted once a seated person of the class has every neighbour seat
        // taken by others and no neighbour of the other class.
        bool everyoneSeated = true;
        for (int i = 0; i < puzzle.PersonCount(); ++i)
            everyoneSeated = everyoneSeated && seated(i);
        for (int i = 0; i < puzzle.PersonCount(); ++i) {
            if (!seated(i) || !inClass(of, i)) continue;
            SeatMask around = map.Adjacent(seating.seatOf[i]);
            bool hope = false;
            for (int s = 0; s < map.SeatCount() && !hope; ++s) {
                if (!(around & SeatBit(s))) continue;
                int q = seating.personAt[s];
                // An empty neighbour seat leaves hope only while somebody is still unseated.
                // Whether a person of the right class is left is not checked, so a result of false
                // does not promise that the clue can still be met.
                hope = q < 0 ? !everyoneSeated : inClass(with, q);
            }
            if (!hope) return true;
        }
        return false;
    }
    default:
        // A clue that names persons stays open until the last of them is seated; only then is
        // Holds allowed to judge it.
        for (int number : persons)
            if (seating.seatOf[puzzle.IndexOf(number)] < 0) return false;
        return !Holds(puzzle, seating);
    }
}

} // namespace game::solver
