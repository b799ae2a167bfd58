#pragma once
// Where the level camera stands so that a whole room shows between the top
// HUD (title, lives, countdown) and the bottom tray (cards, clues, prop
// buttons), on any screen from 9:21 to 3:4. The canvas is always 2340 units
// high (it matches the screen's height), so the HUD and the tray take the
// same share of the height on every screen; the width is what changes.
// The level tool checks every map with it and the level controller places
// the camera with it, so what the build accepts is what the player sees.
#include <string>
#include <vector>

namespace game::solver {

// An axis-aligned box in world units (y up).
struct RoomBox {
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    std::string name; // what it is, for the fit check's message
};

struct RoomCamera {
    float x = 0, y = 0;
    float size = 12; // orthographic half-height
};

class RoomFit {
public:
    static constexpr float kCanvasHeight = 2340;
    static constexpr float kHudHeight = 350;  // top bar; lives, countdown and the prop buttons under it
    static constexpr float kTrayHeight = 910; // the card list and the clues
    static constexpr float kMargin = 0.25f;   // world units kept free around the room
    // The camera of a 9:19.5 phone with a room of the authored extent; seated cards are drawn at this
    // camera's scale, and shrink with a larger camera.
    static constexpr float kReferenceSize = 12;
    // Beyond this the seats get too small to tell the portraits apart on a phone.
    static constexpr float kMaxSize = 16;
    // A small room is not blown up beyond this: seats would outgrow the cards of the tray.
    static constexpr float kMinSize = 10;
    // The design phone, 9:19.5.
    static constexpr float kDesignAspect = 9.0f / 19.5f;
    // The aspect ratios (width / height) the check covers: the narrowest phone, the design phone, a tablet.
    static const std::vector<std::pair<std::string, float>>& CheckedAspects();

    // The bounds of all the boxes.
    static RoomBox Bounds(const std::vector<RoomBox>& boxes);
    // The box of a w x h piece centred at (x, y), turned by `degrees`.
    static RoomBox Turned(float x, float y, float w, float h, float degrees, std::string name);
    // The smallest camera (not below kMinSize) that shows `room` (plus the margin) centred in the free
    // band at `aspect`.
    static RoomCamera CameraFor(const RoomBox& room, float aspect);
    // The world rectangle of the free band that `camera` shows at `aspect`.
    static RoomBox FreeBand(const RoomCamera& camera, float aspect);
    // What does not fit at `aspect`: empty, or one line per cut box ("Door is cut at the right by 0.4").
    static std::vector<std::string> Check(const std::vector<RoomBox>& boxes, float aspect);
    // The same for a camera stored with the map, which the game uses as it is.
    static std::vector<std::string> Check(const std::vector<RoomBox>& boxes, const RoomCamera& camera,
                                          float aspect);
};

} // namespace game::solver
