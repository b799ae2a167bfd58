#pragma once
// The seats of one scene and the relations clues speak of. Seats are kept in
// number order (seat number n at index n - 1); relations are bit masks over
// seat indices so the solvers can intersect them cheaply.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace game::solver {

using SeatMask = std::uint64_t;
inline constexpr int kMaxSeats = 64;
inline SeatMask SeatBit(int index) {
    return SeatMask{1} << index;
}

enum class Place { Window = 0, Door = 1, End = 2 };
inline constexpr int kPlaceCount = 3;

struct SeatLabel {
    float x = 0, y = 1; // local position of the "ID" label
    float rot = 0;
    float scaleX = 1, scaleY = 1;
};

struct Seat {
    int id = 0;
    float x = 0, y = 0;
    float rot = 0; // degrees, counter-clockwise, 0 = facing up
    float scaleX = 1, scaleY = 1;
    float faceX = 0, faceY = 1;
    std::string group; // id of the row or table, may be empty
    unsigned tags = 0; // bit per Place
    SeatLabel label;
};

struct SeatLine {
    bool ring = false;
    std::vector<int> seats; // seat numbers from the sitters' left to their right
};

struct SeatGroup {
    std::string id;
    std::string text; // "第二排", "主桌"
};

class SeatMap {
public:
    // Source data (as in the scene file).
    std::vector<Seat> seats;
    std::vector<SeatLine> lines;
    std::vector<std::pair<int, int>> opposite; // seat numbers
    std::vector<SeatGroup> groups;
    std::string groupUnit; // "排" or "桌": the word for "same group"

    // Checks the source and derives the relations; returns the problems found.
    std::vector<std::string> Finalize();
    // The relations are derived for the seats as they are (Finalize ran to its end since).
    bool Finalized() const { return finalized_ && count_ == SeatCount(); }

    int SeatCount() const { return static_cast<int>(seats.size()); }
    SeatMask AllSeats() const { return count_ == 64 ? ~SeatMask{0} : SeatBit(count_) - 1; }
    // Seat index on the sitter's left / right hand in its line, or -1.
    int LeftOf(int seat) const { return left_[seat]; }
    int RightOf(int seat) const { return right_[seat]; }
    SeatMask Adjacent(int seat) const { return adjacent_[seat]; }
    int OppositeOf(int seat) const { return opposite_[seat]; }
    int LineOf(int seat) const { return line_[seat]; }
    int GroupOf(int seat) const { return group_[seat]; }
    SeatMask GroupMask(int group) const { return groupMasks_[group]; }
    int GroupIndex(const std::string& id) const;
    SeatMask PlaceMask(Place place) const { return placeMasks_[static_cast<int>(place)]; }
    bool HasPlace(Place place) const { return PlaceMask(place) != 0; }

private:
    int count_ = 0;
    bool finalized_ = false;
    std::vector<int> left_, right_, opposite_, group_, line_;
    std::vector<SeatMask> adjacent_, groupMasks_;
    std::array<SeatMask, kPlaceCount> placeMasks_{};
};

} // namespace game::solver
