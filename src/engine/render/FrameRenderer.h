#pragma once
// Draws one frame: the world through the main camera first, then every
// canvas layer in sort order above it. Before drawing it tells cameras and
// root canvases the output size and lays the canvases out, so a resized
// window is laid out again from its pixel size in the same frame.
//
// A frame is recorded (DrawList) before anything is drawn; when it equals the
// frame on screen nothing is cleared, drawn or presented, and the App is told
// the frame was idle, so its loop can wait for input instead of spinning. On an
// output that keeps its picture (headless), a frame that differs is drawn only
// inside the rectangle where it differs. The first frame after a scene load
// lets the sprite cache release the art that frame does not draw.
#include "engine/core/App.h"
#include "engine/render/Color.h"
#include "engine/render/DrawList.h"
#include "engine/render/Pillarbox.h"

#include <cstdint>

namespace engine {

class Renderer;

struct FrameStats {
    int drawCalls = 0;
    int graphics = 0;
    int worldObjects = 0;
    std::uint64_t glyphsRasterised = 0; // during this frame
    std::uint64_t spritesRasterised = 0;
    std::uint64_t spritesResized = 0; // exact-size copies and nine-slices made during this frame
    bool drawn = false;               // false: the picture on screen was already this frame's
    double drawnArea = 0;             // share of the output drawn again (1: all of it)
};

class FrameRenderer {
public:
    explicit FrameRenderer(Renderer& renderer) : renderer_(renderer) {}
    ~FrameRenderer();
    FrameRenderer(const FrameRenderer&) = delete;
    FrameRenderer& operator=(const FrameRenderer&) = delete;

    // The colour behind everything when no camera is enabled.
    void SetBackground(Color color) { background_ = color; }
    // What a frame needs before drawing: the camera and canvases told the output size, the canvas
    // layouts rebuilt. Render does it; a frame that is not drawn (a headless run drawing only some
    // frames) calls it alone, so that state read from the layout stays current.
    void Prepare();
    // Records the frame and, unless the picture on screen already shows it, draws it into the
    // renderer (and presents it when windowed).
    FrameStats Render();
    // The next frame is drawn even if it equals the last (the window's content was lost).
    void Invalidate() { invalid_ = true; }
    const FrameStats& LastStats() const { return last_; }

    // Draws every frame in the App's Render phase until Detach or destruction.
    void Attach(App& app);
    void Detach();

private:
    void RecordWorld(FrameStats& stats, DrawList& list);
    void RecordCanvases(FrameStats& stats, DrawList& list);
    // Draws the recorded frame inside `area` of the output (null: the whole of it).
    void Draw(const SDL_Rect* area);

    Renderer& renderer_;
    Color background_ = Color::FromBytes(0x20, 0x24, 0x2C);
    FrameStats last_;
    DrawList recording_;
    DrawList shown_; // what the output shows
    bool invalid_ = true;
    Vec2 budgetOutput_;
    // The part of the output the game is drawn in (the whole output unless pillarboxed).
    ViewColumn column_;
    App* app_ = nullptr;
    std::uint64_t scenesSeen_ = 0; // scene loads the sprite cache was told of
    SystemId system_ = 0;
};

} // namespace engine
