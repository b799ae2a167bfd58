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
    std::optional<SDL_Rect> clip;
    for (const GameObject* o = &object; o; o = o->Parent()) {
        const auto* mask = o->GetComponent<RectMask>();
        const auto* rect = o->GetComponent<RectTransform>();
        if (mask && mask->IsEnabled() && rect) {
            const auto c = rect->LocalCorners();
            const SDL_Rect box = painter.PixelBounds(o->GetTransform().LocalToWorld(), {c[0], c[1], c[2], c[3]});
            SDL_Rect out{0, 0, 0, 0};
            if (!clip) clip = box;
            else if (SDL_IntersectRect(&*clip, &box, &out)) clip = out;
            else clip = SDL_Rect{0, 0, 0, 0};
        }
        if (o == &layer) break;
    }
    return clip;
}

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
    Detach();
    app_ = &app;
    system_ = app.AddSystem(FramePhase::Render, 0, "render", [this](const Time&) { Render(); });
}

void FrameRenderer::Detach() {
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
    const std::uint64_t glyphsBefore = Fonts::GlyphRasterCount();
    const std::uint64_t spritesBefore = renderer_.Sprites().RasterCount();
    const std::uint64_t resizedBefore = renderer_.Sprites().DerivedCount();
    Prepare();
    // 1. Record the frame.
    const Vec2 output = renderer_.OutputSize();
    if (output != budgetOutput_) { // the cache budgets follow the output's size
        renderer_.Sprites().SetOutputPixels(static_cast<std::size_t>(output.x) *
                                            static_cast<std::size_t>(output.y));
        budgetOutput_ = output;
    }
    Camera* camera = Camera::Main();
    recording_.Begin(camera ? camera->Background() : background_, static_cast<int>(output.x),
                     static_cast<int>(output.y));
    RecordWorld(stats, recording_);
    RecordCanvases(stats, recording_);
    // 2. Draw it, unless the output already shows it; on an output that kept the last frame, only
    //    where the two differ.
    std::optional<std::vector<SDL_Rect>> changed;
    if (!invalid_) changed = recording_.ChangedArea(shown_);
    stats.drawn = !changed || !changed->empty();
    if (stats.drawn) {
        if (changed && renderer_.KeepsPicture()) {
            for (const SDL_Rect& area : *changed) {
                stats.drawnArea += static_cast<double>(area.w) * area.h / (output.x * output.y);
                renderer_.Clear(recording_.Background(), &area);
                recording_.Replay(renderer_.Sdl(), &area);
            }
        } else {
            stats.drawnArea = 1.0;
            renderer_.Clear(recording_.Background());
            recording_.Replay(renderer_.Sdl());
        }
        renderer_.Present();
        std::swap(recording_, shown_);
        invalid_ = false;
    }
    renderer_.Sprites().EndFrame();
    if (app_) app_->NoteFrameDrawn(stats.drawn);
    stats.glyphsRasterised = Fonts::GlyphRasterCount() - glyphsBefore;
    stats.spritesRasterised = renderer_.Sprites().RasterCount() - spritesBefore;
    stats.spritesResized = renderer_.Sprites().DerivedCount() - resizedBefore;
    last_ = stats;
    return stats;
}

void FrameRenderer::RecordWorld(FrameStats& stats, DrawList& list) {
    Camera* camera = Camera::Main();
    if (!camera) return;
    Painter painter(renderer_, camera->View(), list);
    for (WorldDrawable* drawable : WorldDrawable::InDrawOrder()) {
        const GameObject* object = drawable->GetGameObject();
        if (!object || !(camera->CullingMask() & (1u << object->Layer()))) continue;
        drawable->DrawWorld(painter, *camera);
        ++stats.worldObjects;
    }
    stats.drawCalls += painter.DrawCalls();
}

void FrameRenderer::RecordCanvases(FrameStats& stats, DrawList& list) {
    for (Canvas* layer : Canvas::LayersInDrawOrder()) {
        Painter painter(renderer_, CanvasView(*layer->RootCanvas()), list);
        const GameObject& layerObject = *layer->GetGameObject();
        for (Graphic* graphic : layer->GraphicsInDrawOrder()) {
            const auto clip = MaskClip(painter, *graphic->GetGameObject(), layerObject);
            if (clip && (clip->w <= 0 || clip->h <= 0)) continue; // masked out entirely
            painter.SetClip(clip);
            graphic->Draw(painter);
            ++stats.graphics;
        }
        painter.SetClip(std::nullopt);
        stats.drawCalls += painter.DrawCalls();
    }
}

} // namespace engine
