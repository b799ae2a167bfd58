/*
 * Records the scene into a draw list, compares it with the list last shown and replays only what
 * has to change. Render drives the sequence: Prepare settles the column and the layouts,
 * RecordWorld and RecordCanvases fill the list through Painters shifted to the column's origin,
 * and Draw replays it. These steps share column_, so Prepare has to run before anything is
 * recorded. After a drawn frame the two lists trade places, giving the next frame something to
 * compare with.
 */
#include "engine/render/FrameRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Fonts.h"
#include "engine/render/Painter.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/TextTextures.h"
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
    // No value means that no mask applies. That differs from a 0 by 0 box, which means the masks
    // have no area in common and makes the caller skip the graphic.
    std::optional<SDL_Rect> clip;
    for (const GameObject* o = &object; o; o = o->Parent()) {
        const auto* mask = o->GetComponent<RectMask>();
        const auto* rect = o->GetComponent<RectTransform>();
        if (mask && mask->IsEnabled() && rect) {
            const auto c = rect->LocalCorners();
            const SDL_Rect box =
                painter.PixelBounds(o->GetTransform().LocalToWorld(), {c[0], c[1], c[2], c[3]});
            // Two boxes spanning x 0 to 100 and 60 to 160 leave 60 to 100. Once the clip is empty
            // it stays empty, because SDL reports no intersection with an empty rect.
            SDL_Rect out{0, 0, 0, 0};
            if (!clip)
                clip = box;
            else if (SDL_IntersectRect(&*clip, &box, &out))
                clip = out;
            else
                clip = SDL_Rect{0, 0, 0, 0};
        }
        // Tested after the mask, so a mask on the layer object itself still counts while those
        // above it do not.
        if (o == &layer) break;
    }
    return clip;
}

// Maps canvas units, centred and y up, to output pixels, y down. With a 800 by 600 screen, scale 2
// and origin (100, 0), canvas point (10, 10) lands at (500 + 20, 300 - 20) = (520, 280).
Affine CanvasView(const Canvas& root, Vec2 origin) {
    const Vec2 size = root.ScreenSize();
    const float s = root.ScaleFactor();
    Affine view;
    view.a = s;
    view.d = -s;
    view.tx = origin.x + size.x * 0.5f;
    view.ty = origin.y + size.y * 0.5f;
    return view;
}

// A view shifted to start at the column's corner.
Affine Shifted(Affine view, Vec2 origin) {
    // Added to the translation, so the shift applies after the view's scale and is measured in
    // output pixels.
    view.tx += origin.x;
    view.ty += origin.y;
    return view;
}

SDL_Rect ColumnRect(const ViewColumn& c) {
    return {static_cast<int>(c.origin.x), static_cast<int>(c.origin.y), static_cast<int>(c.size.x),
            static_cast<int>(c.size.y)};
}

bool Pillarboxed(const ViewColumn& c, Vec2 output) {
    return c.size.x < output.x || c.size.y < output.y;
}

// What a graphic may draw into: its masks' box, inside the column when the game is pillarboxed.
std::optional<SDL_Rect> InColumn(std::optional<SDL_Rect> clip, const std::optional<SDL_Rect>& column) {
    // An absent clip and an absent column both mean unlimited, so either one alone is returned as
    // it is. Two that do not meet give an empty box, not an absent one, which would lift the
    // limit.
    if (!column) return clip;
    if (!clip) return column;
    SDL_Rect out{0, 0, 0, 0};
    if (!SDL_IntersectRect(&*clip, &*column, &out)) out = SDL_Rect{0, 0, 0, 0};
    return out;
}

} // namespace

FrameRenderer::~FrameRenderer() {
    Detach();
}

void FrameRenderer::Attach(App& app) {
    // Attaching twice would otherwise leave the earlier system registered, and the frame would be
    // rendered twice.
    Detach();
    app_ = &app;
    system_ = app.AddSystem(FramePhase::Render, 0, "render", [this](const Time&) { Render(); });
}

void FrameRenderer::Detach() {
    // The stored pointer is compared before it is used, so an App that is no longer the current
    // one is not touched, only forgotten.
    if (app_ && App::Current() == app_) app_->RemoveSystem(system_);
    app_ = nullptr;
}

void FrameRenderer::Prepare() {
    // Camera and canvases get the column's size, not the output's, and must have it before the
    // layouts are rebuilt from it.
    column_ = Pillarbox::For(renderer_.OutputSize());
    if (Camera* camera = Camera::Main()) camera->SetScreenSize(column_.size);
    Canvas::SetScreenSizeForAll(column_.size);
    for (Canvas* layer : Canvas::LayersInDrawOrder()) {
        if (layer->IsRootCanvas()) RectTransform::ForceRebuildLayoutImmediate(*layer->GetGameObject());
    }
}

FrameStats FrameRenderer::Render() {
    FrameStats stats;
    // These counters are running totals. Reading them before Prepare makes the differences taken
    // at the end include work done during layout.
    const std::uint64_t glyphsBefore = Fonts::GlyphRasterCount();
    const std::uint64_t spritesBefore = renderer_.Sprites().RasterCount();
    const std::uint64_t resizedBefore = renderer_.Sprites().DerivedCount();
    Prepare();
    // A scene was loaded since the last frame: the art this frame does not draw is the scene left behind.
    if (App* app = app_ ? app_ : App::Current(); app && app->Scenes().LoadCount() != scenesSeen_) {
        // Compares a count, so several loads between two frames notify the caches once. It runs
        // before recording, so that this frame's own drawing decides which art is still in use.
        scenesSeen_ = app->Scenes().LoadCount();
        renderer_.Sprites().SceneChanged();
        renderer_.Texts().SceneChanged();
    }
    // 1. Record the frame.
    const Vec2 output = renderer_.OutputSize();
    if (output != budgetOutput_) { // the cache budgets follow the output's size
        // Each side is cast before multiplying, so the product is a whole number of pixels: 1920
        // by 1080 gives 2073600.
        const std::size_t pixels = static_cast<std::size_t>(output.x) * static_cast<std::size_t>(output.y);
        renderer_.Sprites().SetOutputPixels(pixels);
        renderer_.Texts().SetBudget(pixels); // a quarter of a screen's worth
        budgetOutput_ = output;
    }
    Camera* camera = Camera::Main();
    const Color background = camera ? camera->Background() : background_;
    const bool pillarboxed = Pillarboxed(column_, output);
    recording_.Begin(pillarboxed ? Pillarbox::kBackdrop : background, static_cast<int>(output.x),
                     static_cast<int>(output.y));
    if (pillarboxed) { // the column's own ground on the backdrop
        Painter ground(renderer_, Affine{}, recording_);
        const float w = column_.size.x, h = column_.size.y;
        // The corners are relative to the column: origin (240, 0) and size 1440 by 1080 fill x 240
        // to 1680. Recorded first, so that the world and canvases land on top.
        ground.FillQuad(Shifted(Affine{}, column_.origin), {Vec2{0, 0}, Vec2{w, 0}, Vec2{w, h}, Vec2{0, h}},
                        background);
    }
    RecordWorld(stats, recording_);
    RecordCanvases(stats, recording_);
    // 2. Draw it, unless the output already shows it; on an output that kept the last frame, only
    //    where the two differ.
    std::optional<std::vector<SDL_Rect>> changed;
    // Unset means the whole output must be drawn, an empty list means nothing differs, and
    // otherwise the list holds the areas to redraw.
    if (!invalid_) changed = recording_.ChangedArea(shown_);
    stats.drawn = !changed || !changed->empty();
    if (stats.drawn) {
        if (changed && renderer_.KeepsPicture()) {
            for (const SDL_Rect& area : *changed) {
                // A 480 by 270 area on a 1920 by 1080 output adds 129600 / 2073600 = 0.0625.
                stats.drawnArea += static_cast<double>(area.w) * area.h / (output.x * output.y);
                Draw(&area);
            }
        } else {
            stats.drawnArea = 1.0;
            Draw(nullptr);
        }
        renderer_.Present();
        // Must follow Draw, which reads recording_. An idle frame skips the swap, so shown_ goes
        // on describing the picture on the output.
        std::swap(recording_, shown_);
        invalid_ = false;
    }
    renderer_.Sprites().EndFrame();
    renderer_.Texts().EndFrame();
    if (app_) app_->NoteFrameDrawn(stats.drawn);
    stats.glyphsRasterised = Fonts::GlyphRasterCount() - glyphsBefore;
    stats.spritesRasterised = renderer_.Sprites().RasterCount() - spritesBefore;
    stats.spritesResized = renderer_.Sprites().DerivedCount() - resizedBefore;
    last_ = stats;
    return stats;
}

void FrameRenderer::Draw(const SDL_Rect* area) {
    const Vec2 output = renderer_.OutputSize();
    const SDL_Rect whole{0, 0, static_cast<int>(output.x), static_cast<int>(output.y)};
    // Under an opaque copy that covers the area (a full-screen background), neither the clear nor
    // anything drawn before it would show.
    const std::optional<std::size_t> cover = recording_.LastOpaqueCover(area ? *area : whole);
    // The cover's index is also where the replay starts: with 12, entries 0 to 11 are skipped
    // along with the clear. Without a cover, the area is cleared and the replay starts at 0.
    if (!cover) renderer_.Clear(recording_.Background(), area);
    recording_.Replay(renderer_.Sdl(), area, cover.value_or(0));
}

void FrameRenderer::RecordWorld(FrameStats& stats, DrawList& list) {
    Camera* camera = Camera::Main();
    // Without a camera the world is left out, but the canvases are still recorded.
    if (!camera) return;
    Painter painter(renderer_, Shifted(camera->View(), column_.origin), list);
    if (Pillarboxed(column_, renderer_.OutputSize())) painter.SetClip(ColumnRect(column_));
    for (WorldDrawable* drawable : WorldDrawable::InDrawOrder()) {
        const GameObject* object = drawable->GetGameObject();
        // Each layer is one bit of the mask: an object on layer 5 is drawn only if bit value 32 is
        // set.
        if (!object || !(camera->CullingMask() & (1u << object->Layer()))) continue;
        drawable->DrawWorld(painter, *camera);
        ++stats.worldObjects;
    }
    stats.drawCalls += painter.DrawCalls();
}

void FrameRenderer::RecordCanvases(FrameStats& stats, DrawList& list) {
    for (Canvas* layer : Canvas::LayersInDrawOrder()) {
        // Scale and screen size come from the root canvas, even when the layer is a nested one.
        Painter painter(renderer_, CanvasView(*layer->RootCanvas(), column_.origin), list);
        const GameObject& layerObject = *layer->GetGameObject();
        const std::optional<SDL_Rect> column = Pillarboxed(column_, renderer_.OutputSize())
                                                   ? std::optional<SDL_Rect>(ColumnRect(column_))
                                                   : std::nullopt;
        for (Graphic* graphic : layer->GraphicsInDrawOrder()) {
            const auto clip = InColumn(MaskClip(painter, *graphic->GetGameObject(), layerObject), column);
            if (clip && (clip->w <= 0 || clip->h <= 0)) continue; // masked out entirely
            painter.SetClip(clip);
            graphic->Render(painter);
            ++stats.graphics;
        }
        // Painter::SetClip records nothing when its own clip is unchanged. The next layer's new
        // Painter would therefore not lift a clip left in the list, and its unmasked graphics
        // would be cut.
        painter.SetClip(std::nullopt);
        stats.drawCalls += painter.DrawCalls();
    }
}

} // namespace engine
