/*
 * Numbers seats in reading order, carries the new numbers into everything that refers to seats,
 * and corrects labels on turned or scaled seats. Order works on positions alone, and Renumber uses
 * its result to rearrange the seats and build an old-to-new table. The lines, opposite pairs,
 * persons and clues are then rewritten through that table. AdjustLabel is independent of the
 * numbering and changes one seat's label in place.
 */
#include "SeatNumbering.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace game::solver {

std::vector<int> SeatNumbering::Order(const std::vector<std::pair<double, double>>& positions) {
    std::vector<int> order(positions.size());
    std::iota(order.begin(), order.end(), 0);
    if (positions.empty()) return order;
    // The anchor is the top-left-most seat (smallest x - y); the first wins a tie.
    int anchor = 0;
    for (std::size_t i = 1; i < positions.size(); ++i)
        if (positions[i].first - positions[i].second < positions[anchor].first - positions[anchor].second)
            anchor = static_cast<int>(i);
    // Y points up, so one unit down weighs as much as five units to the right. From an anchor at
    // (0, 0), a seat at (3, 0) has key 3, one at (0, -1) has key 5 and one at (6, 0) has key 6, so
    // they follow in that order.
    auto key = [&](int i) {
        return (positions[i].first - positions[anchor].first) -
               5.0 * (positions[i].second - positions[anchor].second);
    };
    // Stable: equal keys keep hierarchy order.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return key(a) < key(b); });
    return order;
}

std::vector<int> SeatNumbering::Renumber(SceneFile& scene, std::vector<LevelFile*> levels) {
    auto& seats = scene.map.seats;
    std::vector<std::pair<double, double>> positions;
    for (const auto& s : seats)
        positions.emplace_back(s.x, s.y);
    const std::vector<int> order = Order(positions);
    int maxOld = 0;
    for (const auto& s : seats)
        maxOld = std::max(maxOld, s.id);
    // Indexed by old number, with 0 meaning no new number. Old ids 3, 1, 2 in reading order give
    // {0, 2, 3, 1}.
    std::vector<int> remap(std::max<int>(maxOld, 0) + 1, 0);
    std::vector<Seat> renumbered;
    for (std::size_t k = 0; k < order.size(); ++k) {
        Seat seat = seats[order[k]];
        // If two seats share an old number, references go to the one that comes first in the new
        // order.
        if (seat.id >= 0 && seat.id <= maxOld && remap[seat.id] == 0)
            remap[seat.id] = static_cast<int>(k) + 1;
        seat.id = static_cast<int>(k) + 1;
        renumbered.push_back(seat);
    }
    seats = std::move(renumbered);
    // A number that no seat had stays as it is.
    auto map = [&](int old) {
        return old >= 0 && old < static_cast<int>(remap.size()) && remap[old] ? remap[old] : old;
    };
    for (auto& line : scene.map.lines)
        for (int& n : line.seats)
            n = map(n);
    for (auto& [a, b] : scene.map.opposite)
        a = map(a), b = map(b);
    // Each level must be non-null and listed once; a second pass would map numbers that are
    // already new.
    for (LevelFile* level : levels) {
        for (auto& p : level->puzzle.persons)
            p.number = map(p.number);
        for (auto& c : level->puzzle.clues)
            for (int& n : c.persons)
                n = map(n);
    }
    return remap;
}

void SeatNumbering::AdjustLabel(Seat& seat) {
    const double sx = seat.scaleX, sy = seat.scaleY;
    const double rotDeg = seat.rot;
    const bool unscaled = (sx - 1) * (sx - 1) + (sy - 1) * (sy - 1) < 1e-10;
    const bool unrotated = rotDeg * rotDeg < 1e-10;
    if (unscaled && unrotated) return;
    SeatLabel& label = seat.label;
    // The label takes the sign of the seat's scale, so the two signs cancel and the text is not
    // mirrored.
    label.scaleX = static_cast<float>(std::abs(label.scaleX) * sx);
    label.scaleY = static_cast<float>(std::abs(label.scaleY) * sy);
    // Mirroring one axis reverses the sense of rotation, which the sign of sx * sy makes up for. A
    // seat turned by 30 with sx = -1 and sy = 1 gets a label turned by 30, which shows as -30 and
    // cancels the seat's turn.
    label.rot = static_cast<float>(-rotDeg * sx * sy);
    // World up of the label, then into the seat's local frame (undo rotation, then scale).
    const double pi = std::acos(-1.0);
    const double seatRot = rotDeg * pi / 180, labelRot = label.rot * pi / 180;
    // Label's up (0, 1) through its own rotation and scale, then the seat's scale and rotation.
    double ux = -std::sin(labelRot) * label.scaleY, uy = std::cos(labelRot) * label.scaleY;
    ux *= sx, uy *= sy;
    double wx = ux * std::cos(seatRot) - uy * std::sin(seatRot);
    double wy = ux * std::sin(seatRot) + uy * std::cos(seatRot);
    const double len = std::hypot(wx, wy);
    // A scale of zero leaves no up direction, so the label keeps its position.
    if (len < 1e-9) return;
    wx /= len, wy /= len;
    // Local position whose world offset is exactly that unit vector.
    double lx = wx * std::cos(-seatRot) - wy * std::sin(-seatRot);
    double ly = wx * std::sin(-seatRot) + wy * std::cos(-seatRot);
    // Dividing by the scale undoes it: an unturned seat scaled by 2 gets y = 0.5, which is one
    // unit in the world. An axis scaled to zero cannot be undone and gets 0.
    label.x = static_cast<float>(std::abs(sx) > 1e-9 ? lx / sx : 0);
    label.y = static_cast<float>(std::abs(sy) > 1e-9 ? ly / sy : 0);
}

} // namespace game::solver
