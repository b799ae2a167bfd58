#include "DailyGenerator.h"

#include "ClueGenerator.h"
#include "LevelChecker.h"

#include "engine/platform/Random.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>

namespace game::solver {
namespace {

// The kinds a day draws from: every ordinary kind with a name pool (special characters need
// hand-written names, monsters stay in the authored levels).
constexpr std::array<UnitType, 8> kDayKinds = {UnitType::男,   UnitType::女,   UnitType::猫,
                                               UnitType::狗,   UnitType::老头, UnitType::老奶,
                                               UnitType::男孩, UnitType::女孩};
constexpr std::array<int, 7> kTier = {1, 1, 2, 2, 3, 3, 4};
constexpr std::array<int, 7> kPersons = {6, 7, 8, 10, 11, 12, 14};
// Share of the persons seated from the start: many on easy days, few on hard ones.
constexpr std::array<double, 7> kGivenShare = {0.45, 0.35, 0.25, 0.2, 0.15, 0.12, 0.1};

std::chrono::year_month_day Ymd(const CalendarDay& d) {
    return std::chrono::year{d.year} / std::chrono::month{static_cast<unsigned>(d.month)} /
           std::chrono::day{static_cast<unsigned>(d.day)};
}

// Persons on `count` of the room's seats, of kinds whose portrait folders have room for them.
bool SeatPersons(const DailyRoom& room, int weekday, const PortraitAssigner::Catalogue& portraits,
                 engine::Random& random, Puzzle& puzzle, std::string& why) {
    const int seats = room.map.SeatCount();
    const int count = DailyGenerator::PersonCount(weekday, seats);
    std::vector<int> numbers(seats);
    for (int i = 0; i < seats; ++i)
        numbers[i] = i + 1;
    random.Shuffle(numbers);
    numbers.resize(count);
    std::sort(numbers.begin(), numbers.end());
    std::map<UnitType, int> left;
    for (UnitType kind : kDayKinds) {
        auto folder = portraits.find(std::string(PersonKinds::PortraitFolder(static_cast<int>(kind))));
        left[kind] = folder == portraits.end() ? 0 : static_cast<int>(folder->second.size());
    }
    puzzle.map = room.map;
    puzzle.persons.clear();
    puzzle.clues.clear();
    for (int number : numbers) {
        std::vector<UnitType> open;
        for (UnitType kind : kDayKinds)
            if (left[kind] > 0) open.push_back(kind);
        if (open.empty()) {
            why = fmt::format("not enough portraits for {} persons", count);
            return false;
        }
        Person p;
        p.number = number;
        p.kind = open[random.Below(open.size())];
        p.nameType = PersonKinds::DefaultNameType(p.kind);
        --left[p.kind];
        puzzle.persons.push_back(p);
    }
    std::vector<int> order(count);
    for (int i = 0; i < count; ++i)
        order[i] = i;
    random.Shuffle(order);
    const int given = std::max(1, static_cast<int>(std::lround(count * kGivenShare[weekday])));
    for (int i = 0; i < given && i < count; ++i)
        puzzle.persons[order[i]].given = true;
    return true;
}

} // namespace

std::optional<CalendarDay> CalendarDay::Parse(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    CalendarDay d;
    auto digits = [&](std::size_t at, std::size_t n, int& out) {
        out = 0;
        for (std::size_t i = at; i < at + n; ++i) {
            if (text[i] < '0' || text[i] > '9') return false;
            out = out * 10 + (text[i] - '0');
        }
        return true;
    };
    if (!digits(0, 4, d.year) || !digits(5, 2, d.month) || !digits(8, 2, d.day)) return std::nullopt;
    if (d.year < 1970 || d.month < 1 || d.month > 12 || d.day < 1 || !Ymd(d).ok()) return std::nullopt;
    return d;
}

std::string CalendarDay::Text() const {
    return fmt::format("{:04}-{:02}-{:02}", year, month, day);
}

int CalendarDay::Weekday() const {
    const std::chrono::weekday w{std::chrono::sys_days{Ymd(*this)}};
    return static_cast<int>(w.iso_encoding()) - 1;
}

CalendarDay CalendarDay::Next() const {
    const std::chrono::year_month_day next{std::chrono::sys_days{Ymd(*this)} + std::chrono::days{1}};
    return {static_cast<int>(next.year()), static_cast<int>(static_cast<unsigned>(next.month())),
            static_cast<int>(static_cast<unsigned>(next.day()))};
}

std::uint64_t DailyGenerator::Seed(const CalendarDay& date) {
    // The date as one number, stirred so that neighbouring days start far apart.
    std::uint64_t z = static_cast<std::uint64_t>(date.year * 10000 + date.month * 100 + date.day) +
                      0x9E37'79B9'7F4A'7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58'476D'1CE4'E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D0'49BB'1331'11EBull;
    return z ^ (z >> 31);
}

int DailyGenerator::TargetTier(int weekday) {
    return kTier[static_cast<std::size_t>(std::clamp(weekday, 0, 6))];
}

int DailyGenerator::PersonCount(int weekday, int seats) {
    return std::min(seats, kPersons[static_cast<std::size_t>(std::clamp(weekday, 0, 6))]);
}

std::vector<std::string> DailyGenerator::Prove(const Puzzle& puzzle) {
    return LevelChecker::Check(puzzle).errors;
}

std::optional<DailyPuzzle> DailyGenerator::Make(const CalendarDay& date, const std::vector<DailyRoom>& rooms,
                                                const PortraitAssigner::Catalogue& portraits,
                                                const DailyBudget& budget, std::string& why) {
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    std::vector<int> usable;
    for (int r = 0; r < static_cast<int>(rooms.size()); ++r)
        if (rooms[r].map.Finalized() && rooms[r].map.SeatCount() >= 2) usable.push_back(r);
    if (usable.empty()) {
        why = "no room to set the day in";
        return std::nullopt;
    }
    engine::Random random(Seed(date));
    const int weekday = date.Weekday();
    const int target = TargetTier(weekday);
    // 1. The room, by the seed; a room that gives no proven puzzle hands the day to the next one.
    random.Shuffle(usable);
    std::optional<DailyPuzzle> best;
    std::string lastWhy = "no seating was tried";
    for (int room : usable) {
        for (int seating = 0; seating < budget.seatings; ++seating) {
            if (std::chrono::duration<double>(Clock::now() - start).count() > budget.seconds) {
                why = fmt::format("the budget of {} s ran out", budget.seconds);
                return std::nullopt;
            }
            // 2. Persons, kinds and who is seated from the start.
            DailyPuzzle day;
            day.date = date;
            day.room = room;
            day.targetTier = target;
            if (!SeatPersons(rooms[room], weekday, portraits, random, day.puzzle, why)) return std::nullopt;
            // 3. Clues up to the day's tier. A room with few places to name cannot always pin everyone
            //    down with the easiest steps: after half the seatings the next tier up is allowed.
            GeneratorOptions options;
            options.maxTier = seating < (budget.seatings + 1) / 2 ? target : std::min(4, target + 1);
            options.attempts = budget.attemptsPerSeating;
            options.maxSolves = budget.solvesPerAttempt;
            // Refutation is costly over a room of open seats: the hardest days are built with the steps
            // below it and become hard as the redundant clues go.
            options.buildTier = std::min(options.maxTier, 3);
            auto clues = ClueGenerator(day.puzzle, random).Generate(options, lastWhy);
            if (!clues) continue;
            day.puzzle.clues = std::move(*clues);
            if (!PortraitAssigner::Assign(day.puzzle.persons, portraits, random, why)) return std::nullopt;
            // 4. Proven by both checkers before it is offered.
            CheckReport report = LevelChecker::Check(day.puzzle);
            if (!report.Passed()) {
                lastWhy = report.errors.front();
                continue;
            }
            day.rating = report.rating;
            if (!best || std::abs(day.rating.tier - target) < std::abs(best->rating.tier - target))
                best = std::move(day);
            if (best->rating.tier == target) return best;
            if (seating + 1 >= (budget.seatings + 1) / 2) return best; // the nearest tier this room gave
        }
    }
    if (!best) why = "no proven puzzle: " + lastWhy;
    return best;
}

} // namespace game::solver
