#pragma once
// Draws quads and meshes for one drawing space (a canvas or the world seen by
// a camera) into the renderer's output. `view` maps the space to output pixels
// (origin top-left, y down); every call also takes the object's own
// local-to-space map, so rotation and scale of the tree are honoured.
// Everything goes through SDL_RenderGeometry, which the software renderer
// draws exactly and the accelerated one on the GPU, or through plain copies.
// The software renderer samples triangles at the nearest texel, so there a
// turned sprite is a plain copy of a filtered texture made for it (TurnMap).
// Nothing reaches SDL here: the calls are recorded into the frame's DrawList,
// which the frame renderer draws only when it differs from the last frame.
#include "engine/core/Affine.h"
#include "engine/core/Vec2.h"
#include "engine/render/Color.h"

#include <SDL_blendmode.h>
#include <SDL_rect.h>

#include <array>
#include <memory>
#include <optional>
#include <vector>

struct SDL_Texture;

namespace engine {

class DrawList;
class Renderer;

struct MeshVertex {
    Vec2 position; // local space of the object
    Vec2 uv;       // 0..1 across the texture (ignored without one)
    Color color;
};

// The triangles one graphic was drawn with while a capture was on (Painter::BeginCapture).
struct CapturedMesh {
    Affine model;
    std::vector<MeshVertex> vertices;
    std::vector<int> indices;
    SDL_Texture* texture = nullptr;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
};

class Painter {
public:
    Painter(Renderer& renderer, const Affine& view, DrawList& list);

    Renderer& GetRenderer() const { return renderer_; }
    const Affine& View() const { return view_; }
    // Output pixels per unit of local space along x and y for an object with this model map (for
    // rasterising sprites and text at the size they appear).
    Vec2 PixelsPerUnit(const Affine& model) const;
    // A point of local space in output pixels.
    Vec2 ToPixels(const Affine& model, Vec2 local) const;

    // `corners`: bottom-left, top-left, top-right, bottom-right (RectTransform order).
    void FillQuad(const Affine& model, const std::array<Vec2, 4>& corners, Color color);
    // `uvMin`/`uvMax`: the part of the texture shown (v = 0 at the top of the texture).
    void DrawTexturedQuad(const Affine& model, const std::array<Vec2, 4>& corners, SDL_Texture* texture,
                          Vec2 uvMin, Vec2 uvMax, Color color, SDL_BlendMode blend = SDL_BLENDMODE_BLEND);
    void DrawMesh(const Affine& model, const std::vector<MeshVertex>& vertices,
                  const std::vector<int>& indices, SDL_Texture* texture,
                  SDL_BlendMode blend = SDL_BLENDMODE_BLEND);

    // The SDL_RendererFlip bits of a map that keeps rects as rects (none for a plain one, horizontal
    // and/or vertical when mirrored); nullopt for a rotated or sheared map.
    std::optional<int> Flip(const Affine& model) const;
    // The whole-pixel rect (edges rounded to the nearest pixel) that a local quad covers, when the map
    // keeps rects as rects (no rotation or shear); nullopt otherwise. `flip` gets the SDL_RendererFlip
    // bits of a mirrored map.
    std::optional<SDL_Rect> PixelRect(const Affine& model, const std::array<Vec2, 4>& corners,
                                      int* flip = nullptr) const;
    // Copies `src` (texture pixels) onto `dst` (output pixels). A copy that scales or flips is served
    // from a resized copy of a cached sprite when there is one, so the software renderer blits 1:1.
    // Nothing is drawn when `dst` is outside the output or the clip.
    void CopyPixels(SDL_Texture* texture, const SDL_Rect& src, const SDL_Rect& dst, int flip, Color color,
                    SDL_BlendMode blend = SDL_BLENDMODE_BLEND);

    // Keeps `owner` (of a texture drawn in this frame) alive until the frame is drawn and the next one
    // recorded.
    void KeepAlive(std::shared_ptr<void> owner);

    // Clips later drawing to a rectangle of output pixels (nullopt: no clip).
    void SetClip(const std::optional<SDL_Rect>& clip);
    const std::optional<SDL_Rect>& Clip() const { return clip_; }
    // The axis-aligned box in output pixels of a local quad.
    SDL_Rect PixelBounds(const Affine& model, const std::array<Vec2, 4>& corners) const;

    // From BeginCapture to EndCapture nothing is drawn: every quad and mesh is kept as triangles
    // (no plain copies), for a mesh effect to change before DrawCaptured draws them.
    void BeginCapture();
    std::vector<CapturedMesh> EndCapture();
    bool Capturing() const { return capture_ != nullptr; }

    // Quads drawn so far (for the frame statistics).
    int DrawCalls() const { return drawCalls_; }

private:
    bool Visible(const SDL_Rect& r) const;
    // A turned textured quad drawn as a plain copy of a filtered texture made for its map, where the
    // renderer would sample its triangles unfiltered. False when it must go through triangles after all.
    bool DrawTurnedCopy(const Affine& model, const std::array<Vec2, 4>& corners, SDL_Texture* texture,
                        Vec2 uvMin, Vec2 uvMax, Color color, SDL_BlendMode blend);

    Renderer& renderer_;
    DrawList& list_;
    Affine view_;
    Vec2 output_;
    int drawCalls_ = 0;
    std::optional<SDL_Rect> clip_;
    std::unique_ptr<std::vector<CapturedMesh>> capture_;
};

} // namespace engine
