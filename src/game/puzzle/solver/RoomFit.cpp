/*
 * Computes the camera that shows a room in the strip of screen left free between the HUD and the
 * tray, and reports what that strip cuts off. Boxes are merged by Bounds, CameraFor turns the
 * merged box into a camera, and FreeBand turns a camera back into the world rectangle the boxes
 * are compared with. The functions keep no state between calls. CameraFor and FreeBand use the
 * same canvas constants and must change together, or a computed camera would fail its own check.
 */
#include "game/puzzle/solver/RoomFit.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace game::solver {

const std::vector<std::pair<std::string, float>>& RoomFit::CheckedAspects() {
    // Built on the first call and kept until the program exits, so callers may hold on to the
    // reference.
    static const std::vector<std::pair<std::string, float>> aspects{
        {"9:21", 9.0f / 21.0f}, {"9:19.5", 9.0f / 19.5f}, {"3:4", 3.0f / 4.0f}};
    return aspects;
}

RoomBox RoomFit::Bounds(const std::vector<RoomBox>& boxes) {
    // Without this return, front() would be called on an empty list. The result is a zero box at
    // the origin with no name.
    if (boxes.empty()) return {};
    RoomBox out = boxes.front();
    for (const RoomBox& b : boxes) {
        out.minX = std::min(out.minX, b.minX);
        out.minY = std::min(out.minY, b.minY);
        out.maxX = std::max(out.maxX, b.maxX);
        out.maxY = std::max(out.maxY, b.maxY);
    }
    out.name = "room";
    return out;
}

RoomBox RoomFit::Turned(float x, float y, float w, float h, float degrees, std::string name) {
    const float r = degrees * 3.14159265f / 180.0f;
    const float c = std::abs(std::cos(r)), s = std::abs(std::sin(r));
    // Half extents of the upright box around the turned piece. A 4 x 2 piece turned by 90 degrees
    // has c = 0 and s = 1, so hw = 1 and hh = 2.
    const float hw = 0.5f * (w * c + h * s), hh = 0.5f * (w * s + h * c);
    return {x - hw, y - hh, x + hw, y + hh, std::move(name)};
}

// The band's share of the screen height, and its centre measured from the bottom as a share.
namespace {
// (2340 - 350 - 910) / 2340, about 0.46 of the height.
constexpr float BandShare() {
    return (RoomFit::kCanvasHeight - RoomFit::kHudHeight - RoomFit::kTrayHeight) / RoomFit::kCanvasHeight;
}
// The band runs from 910 to 1990 units, so its centre is at 1450 / 2340, about 0.62: above the
// middle of the screen.
constexpr float BandCentre() {
    return (RoomFit::kTrayHeight + (RoomFit::kCanvasHeight - RoomFit::kHudHeight)) * 0.5f /
           RoomFit::kCanvasHeight;
}
} // namespace

RoomCamera RoomFit::CameraFor(const RoomBox& room, float aspect) {
    const float w = room.maxX - room.minX + 2 * kMargin, h = room.maxY - room.minY + 2 * kMargin;
    // The largest of three sizes wins: height fit, width fit, lower limit. A 10 x 10 room grows to
    // 10.5 x 10.5 with the margin, and at 9:19.5 both fits ask for about 11.4, which beats
    // kMinSize.
    RoomCamera cam;
    // Visible world: 2 * size high, 2 * size * aspect wide; the band is BandShare() of the height.
    cam.size = std::max({h / (2 * BandShare()), w / (2 * std::max(aspect, 0.1f)), kMinSize});
    cam.x = (room.minX + room.maxX) * 0.5f;
    // The band's centre lies (2 * BandCentre() - 1) * size above the camera.
    cam.y = (room.minY + room.maxY) * 0.5f - (2 * BandCentre() - 1) * cam.size;
    return cam;
}

RoomBox RoomFit::FreeBand(const RoomCamera& camera, float aspect) {
    const float bottom = camera.y - camera.size + 2 * camera.size * kTrayHeight / kCanvasHeight;
    const float top = camera.y + camera.size - 2 * camera.size * kHudHeight / kCanvasHeight;
    const float half = camera.size * aspect;
    return {camera.x - half, bottom, camera.x + half, top, "free band"};
}

std::vector<std::string> RoomFit::Check(const std::vector<RoomBox>& boxes, float aspect) {
    const RoomBox room = Bounds(boxes);
    const RoomCamera wanted = CameraFor(room, aspect);
    // Within the limit, the boxes are tested against the very camera computed for them.
    if (wanted.size <= kMaxSize) return Check(boxes, wanted, aspect);
    // Centre the largest allowed camera on the room and say what falls out of it.
    RoomCamera cam = wanted;
    cam.size = kMaxSize;
    // The band's offset from the camera grows with the size, so y must be derived again after the
    // clamp; x does not depend on the size.
    cam.y = (room.minY + room.maxY) * 0.5f - (2 * BandCentre() - 1) * cam.size;
    // This line comes first even when no box is cut, as when just the margin pushes the size past
    // the limit.
    std::vector<std::string> cut{
        fmt::format("the room needs a camera of size {:.2f}, more than {:.0f}", wanted.size, kMaxSize)};
    for (std::string& line : Check(boxes, cam, aspect))
        cut.push_back(std::move(line));
    return cut;
}

std::vector<std::string> RoomFit::Check(const std::vector<RoomBox>& boxes, const RoomCamera& camera,
                                        float aspect) {
    std::vector<std::string> cut;
    const RoomBox band = FreeBand(camera, aspect);
    // Tolerance for float rounding, so a box that touches the band's edge does not count as cut.
    constexpr float kEps = 1e-3f;
    for (const RoomBox& b : boxes) {
        std::vector<std::string> sides;
        if (b.minX < band.minX - kEps) sides.push_back(fmt::format("left by {:.2f}", band.minX - b.minX));
        if (b.maxX > band.maxX + kEps) sides.push_back(fmt::format("right by {:.2f}", b.maxX - band.maxX));
        if (b.minY < band.minY - kEps)
            sides.push_back(fmt::format("bottom (under the tray) by {:.2f}", band.minY - b.minY));
        if (b.maxY > band.maxY + kEps)
            sides.push_back(fmt::format("top (under the HUD) by {:.2f}", b.maxY - band.maxY));
        if (!sides.empty()) cut.push_back(fmt::format("{} is cut at the {}", b.name, fmt::join(sides, ", ")));
    }
    return cut;
}

} // namespace game::solver
