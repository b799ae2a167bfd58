/*
 * Runs a frame as a fixed sequence: sample the counters, prepare the layout, clear, draw the
 * world, draw the canvas layers, present, and store the statistics. Each drawing space gets its
 * own Painter, whose draw calls are added to the frame's total. Attach registers Render with an
 * App, and Detach or destruction takes it out again.
 */
#include "engine/render/FrameRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Fonts.h"
#include "engine/render/Painter.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/WorldDrawable.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

#include <SDL_rect.h>

namespace engine {

namespace {

// The screen box of every enabled RectMask between a graphic and its layer, intersected.
std::optional<SDL_Rect> MaskClip(const Painter& painter, const GameObject& object, const GameObject& layer) {
    // No value means no mask applies, while an empty box means nothing is visible; DrawCanvases
    // treats the two differently.
    std::optional<SDL_Rect> clip;
    for (const GameObject* o = &object; o; o = o->Parent()) {
        const auto* mask = o->GetComponent<RectMask>();
        const auto* rect = o->GetComponent<RectTransform>();
        if (mask && mask->IsEnabled() && rect) {
            const auto c = rect->LocalCorners();
            // A rotated mask clips to the upright box around it, not to its exact shape.
            const SDL_Rect box = painter.PixelBounds(o->GetTransform().LocalToWorld(), {c[0], c[1], c[2], c[3]});
            SDL_Rect out{0, 0, 0, 0};
            // Boxes spanning x 0..100 and 60..200 leave 60..100. Once the result is empty, later
            // masks cannot widen it.
            if (!clip) clip = box;
            else if (SDL_IntersectRect(&*clip, &box, &out)) clip = out;
            else clip = SDL_Rect{0, 0, 0, 0};
        }
        // Tested after the mask check, so a mask on the layer itself counts too.
        if (o == &layer) break;
    }
    return clip;
}

// Puts the canvas origin at the screen centre and turns y upside down. With a 1920x1080 screen and
// scale 2, canvas point (100, 50) lands on pixel (1160, 440).
Affine CanvasView(const Canvas& root) {
    const Vec2 size = root.ScreenSize();
    const float s = root.ScaleFactor();
    Affine view;
    view.a = s;
    view.d = -s;
    view.tx = size.x * 0.5f;
    view.ty = size.y * 0.5f;
    return view;
}

} // namespace

FrameRenderer::~FrameRenderer() { Detach(); }

void FrameRenderer::Attach(App& app) {
    // Attaching twice would otherwise leave two systems drawing.
    Detach();
    app_ = &app;
    system_ = app.AddSystem(FramePhase::Render, 0, "render", [this](const Time&) { Render(); });
}

void FrameRenderer::Detach() {
    // The stored pointer is used only while it still names the current App.
    if (app_ && App::Current() == app_) app_->RemoveSystem(system_);
    app_ = nullptr;
}

void FrameRenderer::Prepare() {
    const Vec2 output = renderer_.OutputSize();
    if (Camera* camera = Camera::Main()) camera->SetScreenSize(output);
    Canvas::SetScreenSizeForAll(output);
    for (Canvas* layer : Canvas::LayersInDrawOrder()) {
        if (layer->IsRootCanvas()) RectTransform::ForceRebuildLayoutImmediate(*layer->GetGameObject());
    }
}

FrameStats FrameRenderer::Render() {
    FrameStats stats;
    // The counters are running totals, so a frame's share is the difference. They are read before
    // Prepare so that work done during layout is included.
    const std::uint64_t glyphsBefore = Fonts::GlyphRasterCount();
    const std::uint64_t spritesBefore = renderer_.Sprites().RasterCount();
    const std::uint64_t resizedBefore = renderer_.Sprites().DerivedCount();
    Prepare();
    Camera* camera = Camera::Main();
    renderer_.Clear(camera ? camera->Background() : background_);
    DrawWorld(stats);
    DrawCanvases(stats);
    renderer_.Present();
    renderer_.Sprites().EndFrame();
    stats.glyphsRasterised = Fonts::GlyphRasterCount() - glyphsBefore;
    stats.spritesRasterised = renderer_.Sprites().RasterCount() - spritesBefore;
    stats.spritesResized = renderer_.Sprites().DerivedCount() - resizedBefore;
    last_ = stats;
    return stats;
}

void FrameRenderer::DrawWorld(FrameStats& stats) {
    Camera* camera = Camera::Main();
    if (!camera) return;
    Painter painter(renderer_, camera->View());
    for (WorldDrawable* drawable : WorldDrawable::InDrawOrder()) {
        const GameObject* object = drawable->GetGameObject();
        // The mask has one bit per layer: an object on layer 3 needs bit 8 set.
        if (!object || !(camera->CullingMask() & (1u << object->Layer()))) continue;
        drawable->DrawWorld(painter, *camera);
        ++stats.worldObjects;
    }
    stats.drawCalls += painter.DrawCalls();
}

void FrameRenderer::DrawCanvases(FrameStats& stats) {
    for (Canvas* layer : Canvas::LayersInDrawOrder()) {
        Painter painter(renderer_, CanvasView(*layer->RootCanvas()));
        const GameObject& layerObject = *layer->GetGameObject();
        for (Graphic* graphic : layer->GraphicsInDrawOrder()) {
            const auto clip = MaskClip(painter, *graphic->GetGameObject(), layerObject);
            if (clip && (clip->w <= 0 || clip->h <= 0)) continue; // masked out entirely
            painter.SetClip(clip);
            graphic->Draw(painter);
            ++stats.graphics;
        }
        // The clip is held by the SDL renderer and outlives this Painter, so the last graphic's
        // clip would cut whatever is drawn next.
        painter.SetClip(std::nullopt);
        stats.drawCalls += painter.DrawCalls();
    }
}

} // namespace engine
