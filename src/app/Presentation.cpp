/*
 * Turns the view options into a running display and tears it down again. Start picks one of two
 * targets, a window or a headless renderer, and everything after that works on a plain renderer
 * pointer, so both modes share the raster folders, the frame renderer and --show. The frame
 * renderer, the event pump and the listener hold references or raw pointers into the Presentation,
 * which is why it must be destroyed while its app still exists. Screenshots are taken from
 * whichever target was created.
 */
#include "app/Presentation.h"

#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/render/Fonts.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/SpriteCache.h"
#include "engine/resources/Prefabs.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/events/GraphicRaycaster.h"

#include <CLI/CLI.hpp>
#include <SDL_events.h>

#include <cstdio>

void AddViewOptions(CLI::App& cli, ViewOptions& view) {
    cli.add_option_function<std::string>(
           "--window",
           [&view](const std::string& text) {
               int w = 0, h = 0;
               char tail = 0;
               // The trailing %c catches leftover text: "540x1170" converts two items and passes,
               // "540x1170px" converts three and "540" only one, so both are refused. The size is
               // stored only after the range check, so a bad value leaves the defaults untouched.
               if (std::sscanf(text.c_str(), "%dx%d%c", &w, &h, &tail) != 2 || w < 16 || h < 16 || w > 8192 ||
                   h > 8192) {
                   throw CLI::ValidationError("--window",
                                              "expected WxH with each side 16..8192, e.g. 540x1170");
               }
               view.width = w;
               view.height = h;
           },
           "Window (or headless frame) size in pixels, WxH (default 540x1170)")
        ->type_name("WxH");
    cli.add_option_function<std::string>(
        "--screenshot", [&view](const std::string& file) { view.screenshot = file; },
        "Write the last frame to this PNG file");
    cli.add_option_function<std::string>(
        "--show", [&view](const std::string& resource) { view.show = resource; },
        "Open a prefab resource on a canvas, e.g. UI/ShopPanel");
    cli.add_option_function<std::string>(
           "--font", [&view](const std::string& file) { view.font = file; },
           "Draw text with this font file instead of the game's own")
        ->check(CLI::ExistingFile);
}

std::unique_ptr<Presentation> Presentation::Start(engine::App& app, const ViewOptions& view,
                                                  std::string& error) {
    // Owned from the start, so each early return below runs the destructor, which undoes whatever
    // was already hooked into the app.
    std::unique_ptr<Presentation> p(new Presentation(app, view));
    engine::RenderComponents::Register();
    // The override has to be in place before CheckDefault, so that a bad --font file stops the
    // start here with an error.
    if (view.font) engine::Fonts::SetOverrideFile(std::filesystem::path(*view.font));
    if (!engine::Fonts::CheckDefault(error)) return nullptr;

    engine::Renderer* renderer = nullptr;
    if (view.headless) {
        p->headless_ = engine::Renderer::CreateHeadless(view.width, view.height, error);
        if (!p->headless_) return nullptr;
        renderer = p->headless_.get();
    } else {
        engine::WindowOptions options;
        options.width = view.width;
        options.height = view.height;
        p->window_ = engine::Window::Open(options, error);
        if (!p->window_) return nullptr;
        renderer = &p->window_->GetRenderer();
        engine::Window* window = p->window_.get();
        // The callback keeps a raw window pointer; the destructor removes this system before
        // window_ is destroyed. The id is kept in pump_, where 0 means there is no pump, as in
        // headless mode.
        p->pump_ = app.AddSystem(engine::FramePhase::BeforeUpdate, -1000, "window events",
                                 [window, &app](const engine::Time&) { window->PumpEvents(app); });
        // Until a panel manager takes "back", it leaves the viewer.
        window->SetBackHandler([&app] { app.RequestQuit(); });
        // An idle frame waits for the next event rather than sleeping through it.
        app.SetIdleWait(&engine::Window::WaitForEvent);
    }
    // Rasters of the art: those the content build made for the start-up screens, then the player's.
    engine::RasterStore& rasters = renderer->Sprites().Store();
    rasters.AddFolder(engine::Resources::Root() / "Rasters", false);
    if (view.rasterCache) rasters.AddFolder(*view.rasterCache / "rasters", true);
    p->frames_ = std::make_unique<engine::FrameRenderer>(*renderer);
    p->frames_->Attach(app);
    if (p->window_) {
        // The window system may have lost the picture (uncovered, restored): draw it again.
        engine::FrameRenderer* frames = p->frames_.get();
        // The raw pointer is captured because the window owns the listener. SDL_Event is a union,
        // so the window field is read only once the type says it is valid. Moves are left out,
        // since they do not change the picture.
        p->window_->AddEventListener([frames](const SDL_Event& e) {
            if (e.type == SDL_WINDOWEVENT && e.window.event != SDL_WINDOWEVENT_MOVED) frames->Invalidate();
        });
    }
    if (view.show && !p->Show(*view.show, error)) return nullptr;
    return p;
}

Presentation::~Presentation() {
    // The app is touched only if it is still the current one. The idle wait goes first, because it
    // waits on window events and the window is about to close.
    if (engine::App::Current() == &app_) app_.SetIdleWait(nullptr);
    // The frame renderer refers to the renderer inside window_ or headless_, so it goes before
    // either of them.
    frames_.reset();
    if (pump_ && engine::App::Current() == &app_) app_.RemoveSystem(pump_);
}

bool Presentation::Show(const std::string& resource, std::string& error) {
    engine::GameObject* root = engine::GameObject::Create("ShowCanvas");
    root->AddComponent<engine::CanvasScaler>();
    root->AddComponent<engine::Canvas>();
    // The prefab's controls answer the pointer (a held button shows its pressed tint).
    root->AddComponent<engine::GraphicRaycaster>();
    // The prefab is created under the canvas root, which already has its scaler, canvas and
    // raycaster by then. A failure here makes Start return null.
    if (!engine::Prefabs::Instantiate(resource, root)) {
        error = "--show " + resource + ": the prefab did not load (see the log)";
        return false;
    }
    engine::LogInfo("showing {}", resource);
    return true;
}

bool Presentation::Screenshot(const std::string& file, std::string& error) {
    // After a successful Start exactly one of headless_ and window_ is set, so the window can be
    // used whenever headless_ is null.
    engine::Renderer& renderer = headless_ ? *headless_ : window_->GetRenderer();
    return renderer.SaveScreenshot(file, error);
}

bool Presentation::Finish() {
    // With no --screenshot there is nothing to write, which counts as success; the caller turns
    // false into a failing exit code.
    if (!view_.screenshot) return true;
    std::string error;
    if (!Screenshot(*view_.screenshot, error)) {
        engine::LogError("screenshot not written: {}", error);
        return false;
    }
    engine::LogInfo("screenshot written to {}", *view_.screenshot);
    return true;
}
