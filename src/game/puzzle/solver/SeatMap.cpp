/*
 * Turns the authored seat lists into per-seat neighbours and bit masks over seat indices. Finalize
 * sorts and checks the numbering, then the lines, and returns early if either has errors, because
 * later steps index arrays by seat number. After that it derives neighbours, opposite pairs, group
 * masks and place masks in one run. Source data counts seats from 1, derived data from 0, hence
 * the - 1 at each crossing.
 */
#include "SeatMap.h"

#include <fmt/format.h>

#include <algorithm>

namespace game::solver {

int SeatMap::GroupIndex(const std::string& id) const {
    // The first group with a matching id wins if ids repeat.
    for (std::size_t i = 0; i < groups.size(); ++i)
        if (groups[i].id == id) return static_cast<int>(i);
    return -1;
}

std::vector<std::string> SeatMap::Finalize() {
    std::vector<std::string> errors;
    // Cleared first so that an early return leaves the map marked as not finalized.
    finalized_ = false;
    count_ = static_cast<int>(seats.size());
    if (count_ == 0) errors.push_back("the map has no seats");
    // A SeatMask has 64 bits, so a higher seat index has no bit. The seats are dropped as well,
    // which keeps count_ and SeatCount() equal at 0.
    if (count_ > kMaxSeats) {
        errors.push_back(fmt::format("the map has {} seats; at most {} are supported", count_, kMaxSeats));
        count_ = 0;
        seats.clear();
        return errors;
    }
    // Seats numbered 1..N without gaps: sort by number, then every index must match.
    std::stable_sort(seats.begin(), seats.end(), [](const Seat& a, const Seat& b) { return a.id < b.id; });
    // Ids 1, 2, 2 fail at index 2, where 3 was expected. One report is enough, since a single gap
    // shifts the seats after it.
    for (int i = 0; i < count_; ++i) {
        if (seats[i].id != i + 1) {
            errors.push_back(fmt::format(
                "seats must be numbered 1..{} without gaps or repeats; seat {} found where {} was expected",
                count_, seats[i].id, i + 1));
            break;
        }
    }
    if (!errors.empty()) return errors;

    // -1 stands for no such seat, line or group; the steps below fill in what exists.
    left_.assign(count_, -1);
    right_.assign(count_, -1);
    opposite_.assign(count_, -1);
    group_.assign(count_, -1);
    adjacent_.assign(count_, 0);
    auto valid = [&](int number) { return number >= 1 && number <= count_; };

    std::vector<int> lineOf(count_, -1);
    for (std::size_t l = 0; l < lines.size(); ++l) {
        const auto& line = lines[l];
        for (int number : line.seats) {
            if (!valid(number)) {
                errors.push_back(fmt::format("line {} lists seat {}, which does not exist", l + 1, number));
                continue;
            }
            // A seat has one left and one right neighbour, so it may be listed once over all
            // lines. This also catches a repeat within the same line.
            if (lineOf[number - 1] >= 0) {
                errors.push_back(
                    fmt::format("seat {} is in line {} and line {}", number, lineOf[number - 1] + 1, l + 1));
                continue;
            }
            lineOf[number - 1] = static_cast<int>(l);
        }
        // With two seats in a ring, the left and the right neighbour would be the same seat.
        if (line.ring && line.seats.size() < 3)
            errors.push_back(fmt::format("ring line {} needs at least 3 seats", l + 1));
    }
    if (!errors.empty()) return errors;
    line_ = lineOf;
    for (const auto& line : lines) {
        const int n = static_cast<int>(line.seats.size());
        for (int k = 0; k < n; ++k) {
            int seat = line.seats[k] - 1;
            // In a ring the last seat wraps to the first: for 1, 2, 3 the right of seat 3 is seat
            // 1. In an open line both ends keep -1 on their outer side.
            bool hasRight = k + 1 < n || line.ring;
            if (hasRight) {
                int next = line.seats[(k + 1) % n] - 1;
                right_[seat] = next;
                left_[next] = seat;
            }
        }
    }
    // Adjacent means next to each other in a line; opposite seats do not count.
    for (int s = 0; s < count_; ++s) {
        if (left_[s] >= 0) adjacent_[s] |= SeatBit(left_[s]);
        if (right_[s] >= 0) adjacent_[s] |= SeatBit(right_[s]);
    }

    // Errors from here on are reported without stopping the run, so Finalized() can be true while
    // the returned list is not empty. Callers need to look at both.
    for (auto [a, b] : opposite) {
        if (!valid(a) || !valid(b) || a == b) {
            errors.push_back(
                fmt::format("opposite pair ({}, {}) names a missing seat or the same seat twice", a, b));
            continue;
        }
        if (opposite_[a - 1] >= 0 || opposite_[b - 1] >= 0) {
            errors.push_back(
                fmt::format("opposite pair ({}, {}): a seat may have one opposite seat only", a, b));
            continue;
        }
        opposite_[a - 1] = b - 1;
        opposite_[b - 1] = a - 1;
    }

    groupMasks_.assign(groups.size(), 0);
    for (int s = 0; s < count_; ++s) {
        if (seats[s].group.empty()) continue;
        int g = GroupIndex(seats[s].group);
        if (g < 0) {
            errors.push_back(fmt::format("seat {} is in group \"{}\", which the map does not define", s + 1,
                                         seats[s].group));
            continue;
        }
        group_[s] = g;
        groupMasks_[g] |= SeatBit(s);
    }
    if (!groups.empty() && groupUnit.empty())
        errors.push_back("the map has groups but no \"groupUnit\" word (排 or 桌)");

    placeMasks_.fill(0);
    for (int s = 0; s < count_; ++s)
        for (int p = 0; p < kPlaceCount; ++p)
            if (seats[s].tags & (1u << p)) placeMasks_[p] |= SeatBit(s);
    finalized_ = true;
    return errors;
}

} // namespace game::solver
