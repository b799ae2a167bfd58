// The day's puzzle: dates, the weekly curve, and puzzles that are the same for
// a date wherever they are made, new the next day, and always proven.
#include "SolverFixtures.h"

#include "game/puzzle/solver/DailyGenerator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace solver_test {
namespace {

std::vector<DailyRoom> FixtureRooms() {
    // The rooms hold eight and six persons, fewer than the fourteen of a Sunday, so the cap by
    // seat count comes into play in the tests of Make.
    return {{"hall", "Room_hall", 0, RowAndTable()}, {"row", "Room_row", 0, Row(6)}};
}

PortraitAssigner::Catalogue FixturePortraits() {
    PortraitAssigner::Catalogue c;
    for (int t = 0; t <= 9; ++t) {
        const std::string folder{PersonKinds::PortraitFolder(t)};
        // Eight portraits per folder are enough even if everyone in the larger room were of one
        // kind, so Make cannot run short of them.
        for (int i = 1; i <= 8; ++i)
            c[folder].push_back(folder + "_" + std::to_string(i));
    }
    return c;
}

// Everything that makes the puzzle: room, persons (kind, portrait, given) and clues.
std::string Fingerprint(const DailyPuzzle& day) {
    // The format is part of the pinned hash below: changing a separator or the order of the parts
    // changes that number even when the puzzle stays the same. A clue is written as its kind
    // followed by its persons, so persons 1 and 2 add ".1.2 ".
    std::string out = std::to_string(day.room) + ":";
    for (const Person& p : day.puzzle.persons)
        out += std::to_string(p.number) + std::string(PersonKinds::UnitTypeName(p.kind)) + p.icon +
               (p.given ? "*" : "") + " ";
    out += "|";
    for (const Clue& c : day.puzzle.clues) {
        out += std::string(Clue::KindName(c.kind));
        for (int n : c.persons)
            out += "." + std::to_string(n);
        out += " ";
    }
    return out;
}

// FNV-1a: the same value from every standard library (std::hash is not).
std::uint64_t Hash(const std::string& text) {
    std::uint64_t h = 0xcbf29ce484222325ull;
    // The bytes are read as unsigned char because plain char is signed on some platforms, where
    // bytes from 0x80 up would give another hash. The product wraps modulo 2^64, which is well
    // defined for unsigned numbers.
    for (unsigned char ch : text)
        h = (h ^ ch) * 0x100000001b3ull;
    return h;
}

// The time limit is for slow phones; here only the work counts (sanitizer builds are slow).
DailyBudget Untimed() {
    DailyBudget b;
    b.seconds = 600;
    return b;
}

// The date must be a valid one, since the parsed day is dereferenced unchecked. On failure the
// test is marked failed and goes on with an empty puzzle; ASSERT cannot be used in a function that
// returns a value.
DailyPuzzle MakeOrFail(const std::string& date) {
    std::string why;
    auto day =
        DailyGenerator::Make(*CalendarDay::Parse(date), FixtureRooms(), FixturePortraits(), Untimed(), why);
    EXPECT_TRUE(day) << date << ": " << why;
    return day ? *day : DailyPuzzle{};
}

TEST(CalendarDay, ReadsRealDatesOnlyAndCountsOn) {
    struct DateCase {
        const char* text;
        bool valid;
        int weekday; // 0 = Monday
    };
    // The weekday of an invalid row is never compared. The refused texts cover a leap day in a
    // common year, months 0 and 13, day 32, missing zeros, a short year, a wrong separator, an
    // empty text and a day before 1970.
    const DateCase cases[] = {
        {"2027-01-04", true, 0},  {"2027-01-10", true, 6},  {"2028-02-29", true, 1},
        {"2027-02-29", false, 0}, {"2027-13-01", false, 0}, {"2027-00-10", false, 0},
        {"2027-1-04", false, 0},  {"27-01-04", false, 0},   {"2027/01/04", false, 0},
        {"", false, 0},           {"1969-12-31", false, 0}, {"2027-01-32", false, 0},
    };
    for (const DateCase& c : cases) {
        SCOPED_TRACE(c.text);
        const auto d = CalendarDay::Parse(c.text);
        ASSERT_EQ(d.has_value(), c.valid);
        if (!d) continue;
        EXPECT_EQ(d->Weekday(), c.weekday);
        EXPECT_EQ(d->Text(), c.text);
    }
    // The two carries that go wrong most easily: over the end of a year, and into the 29th of
    // February instead of March.
    EXPECT_EQ(CalendarDay::Parse("2027-12-31")->Next().Text(), "2028-01-01");
    EXPECT_EQ(CalendarDay::Parse("2028-02-28")->Next().Text(), "2028-02-29");
}

TEST(DailyGenerator, TheWeekRisesFromMondayToSunday) {
    for (int d = 1; d < 7; ++d) {
        EXPECT_LE(DailyGenerator::TargetTier(d - 1), DailyGenerator::TargetTier(d));
        // With 64 seats the room never limits the count, so this compares the weekly curve itself.
        // Equal neighbouring days are allowed; only a drop fails.
        EXPECT_LE(DailyGenerator::PersonCount(d - 1, 64), DailyGenerator::PersonCount(d, 64));
    }
    EXPECT_EQ(DailyGenerator::TargetTier(0), 1);
    EXPECT_EQ(DailyGenerator::TargetTier(6), 4);
    EXPECT_EQ(DailyGenerator::PersonCount(6, 64), 14);
    EXPECT_EQ(DailyGenerator::PersonCount(6, 8), 8) << "never more persons than seats";
}

TEST(DailyGenerator, ADateGivesOneProvenPuzzleTheSameEverywhereAndTheNextDayAnother) {
    // The pinned value also rests on the fixtures: other rooms, portrait names or default budget
    // values can change the puzzle and with it the hash.
    const DailyPuzzle monday = MakeOrFail("2027-01-04");
    EXPECT_EQ(Fingerprint(MakeOrFail("2027-01-04")), Fingerprint(monday)) << "made twice, the same";
    // Pinned: the generator's arithmetic is our own, so this holds on every machine and compiler.
    EXPECT_EQ(Hash(Fingerprint(monday)), 15305889047101496764ull) << Fingerprint(monday);
    std::set<std::string> seen;
    CalendarDay date = *CalendarDay::Parse("2027-01-04");
    for (int i = 0; i < 7; ++i, date = date.Next()) {
        SCOPED_TRACE(date.Text());
        const DailyPuzzle day = MakeOrFail(date.Text());
        // Prove returns what is wrong with the puzzle, so an empty result means it is proven.
        EXPECT_TRUE(DailyGenerator::Prove(day.puzzle).empty());
        EXPECT_EQ(day.targetTier, DailyGenerator::TargetTier(date.Weekday()));
        EXPECT_GE(day.rating.tier, 1);
        // A Monday with target 1 may come out at tier 2, while a Sunday stays at 4, the highest
        // tier.
        EXPECT_LE(day.rating.tier, std::min(4, day.targetTier + 1)) << "at most one tier above the day's";
        // insert reports false in second when the same fingerprint is already in the set, that is,
        // when an earlier day of this week had the same puzzle.
        EXPECT_TRUE(seen.insert(Fingerprint(day)).second) << "a day repeats another";
    }
}

TEST(DailyGenerator, NoRoomsNoPortraitsOrNoTimeGiveNoPuzzleAndSayWhy) {
    const CalendarDay day = *CalendarDay::Parse("2027-01-06");
    // The same string serves all three calls, so each refusal has to leave its own reason in it.
    std::string why;
    EXPECT_FALSE(DailyGenerator::Make(day, {}, FixturePortraits(), Untimed(), why));
    EXPECT_NE(why.find("no room"), std::string::npos) << why;
    EXPECT_FALSE(DailyGenerator::Make(day, FixtureRooms(), {}, Untimed(), why));
    EXPECT_NE(why.find("portraits"), std::string::npos) << why;
    DailyBudget none;
    // Rooms and portraits are fine in this call; with zero seconds only the budget can be the
    // reason.
    none.seconds = 0;
    EXPECT_FALSE(DailyGenerator::Make(day, FixtureRooms(), FixturePortraits(), none, why));
    EXPECT_NE(why.find("budget"), std::string::npos) << why;
}

} // namespace
} // namespace solver_test
