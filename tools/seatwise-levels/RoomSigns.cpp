/*
 * Computes the text, centre and plate size of the signs on a map, in world units, and leaves
 * drawing to the caller. The scene's labels come first as flat signs; rows then add stacked ones.
 * Both kinds size their plate by counting UTF-8 code points, not bytes.
 */
#include "RoomSigns.h"

#include <utf8.h>

#include <algorithm>
#include <iterator>

namespace levels {
namespace {

using game::solver::SceneFile;
using game::solver::Seat;

// utf8::next moves `it` past one code point and throws on malformed UTF-8, so each slice is a
// whole character.
std::vector<std::string> Characters(const std::string& text) {
    std::vector<std::string> out;
    for (auto it = text.begin(); it != text.end();) {
        auto start = it;
        utf8::next(it, text.end());
        out.emplace_back(start, it);
    }
    return out;
}

RoomSign Flat(const std::string& text, float x, float y) {
    // Two characters give 2 × 0.42 + 0.3 = 1.14 wide. One gives exactly the 0.72 minimum, which
    // therefore matters only for empty text.
    const float n = static_cast<float>(Characters(text).size());
    return {text, x, y, std::max(0.72f, n * RoomSigns::kGlyph + 0.3f), 0.6f, false};
}

// A row's number, read top to bottom: in the widest gap between two of its seats when a card leaves
// room for it there (the aisle), else beside the row's first seat on the left.
RoomSign RowSign(const std::string& text, const std::vector<const Seat*>& row) {
    // `row` must not be empty: the mean of y divides by its size and the fallback reads
    // xs.front().
    const std::vector<std::string> chars = Characters(text);
    std::string stacked;
    for (std::size_t i = 0; i < chars.size(); ++i)
        stacked += (i ? "\n" : "") + chars[i];
    RoomSign sign{stacked, 0, 0, 0.6f, static_cast<float>(chars.size()) * RoomSigns::kGlyph + 0.3f, true};
    std::vector<float> xs;
    float y = 0;
    for (const Seat* s : row) {
        xs.push_back(s->x);
        y += s->y;
    }
    std::sort(xs.begin(), xs.end());
    sign.y = y / static_cast<float>(row.size());
    float gap = 0;
    for (std::size_t i = 1; i < xs.size(); ++i)
        if (xs[i] - xs[i - 1] > gap) gap = xs[i] - xs[i - 1], sign.x = (xs[i] + xs[i - 1]) * 0.5f;
    // Gaps run between seat centres, so half a card comes off each side: a 0.6 wide sign needs
    // 1.64 + 0.7 = 2.34. A single seat leaves the gap at 0 and always lands here.
    if (gap - 2 * RoomSigns::kCardHalf < sign.w + 0.1f)
        sign.x = xs.front() - RoomSigns::kCardHalf - sign.w * 0.5f - 0.05f;
    return sign;
}

} // namespace

std::vector<RoomSign> RoomSigns::Of(const SceneFile& scene) {
    std::vector<RoomSign> signs;
    for (const auto& label : scene.labels)
        signs.push_back(Flat(label.text, label.x, label.y));
    if (scene.map.groupUnit != "排") return signs;
    for (const auto& group : scene.map.groups) {
        std::vector<const Seat*> row;
        for (const Seat& s : scene.map.seats)
            if (s.group == group.id) row.push_back(&s);
        if (!row.empty()) signs.push_back(RowSign(group.text, row));
    }
    return signs;
}

} // namespace levels
