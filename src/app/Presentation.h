#pragma once
// How the game is shown: a window, or headless software rendering into a
// surface (exact pixels), with --window WxH, --font, --show RESOURCE and
// --screenshot FILE.
#include "engine/platform/Window.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/Renderer.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace CLI {
class App;
}

namespace engine {
class App;
}

struct ViewOptions {
    bool headless = false;
    int width = 540, height = 1170;
    std::optional<std::string> screenshot;
    std::optional<std::string> show;
    std::optional<std::string> font;
    // The folder rasters of the art drawn at run time are kept in (none: not kept).
    std::optional<std::filesystem::path> rasterCache;
};

// Adds --window, --screenshot, --show and --font to the command line (--headless is the caller's).
void AddViewOptions(CLI::App& cli, ViewOptions& view);

class Presentation {
public:
    // Opens the window or the headless target, registers the drawable prefab types, checks --font and
    // puts up --show. Null with `error` on failure (the program then stops with exit code 2).
    static std::unique_ptr<Presentation> Start(engine::App& app, const ViewOptions& view, std::string& error);
    ~Presentation();

    // Writes --screenshot from the last frame; false (logged) when that fails.
    bool Finish();
    // Writes the last frame drawn to a PNG file; false with `error` when that fails.
    bool Screenshot(const std::string& file, std::string& error);
    // The window (null when headless) and the size of the drawn output in pixels.
    engine::Window* GetWindow() const { return window_.get(); }
    engine::Vec2 OutputSize() const { return (headless_ ? *headless_ : window_->GetRenderer()).OutputSize(); }
    // What draws each frame (attached to the app while the presentation lives).
    engine::FrameRenderer& Frames() { return *frames_; }

private:
    Presentation(engine::App& app, ViewOptions view) : app_(app), view_(std::move(view)) {}
    bool Show(const std::string& resource, std::string& error);

    engine::App& app_;
    ViewOptions view_;
    std::unique_ptr<engine::Window> window_;
    std::unique_ptr<engine::Renderer> headless_;
    std::unique_ptr<engine::FrameRenderer> frames_;
    engine::SystemId pump_ = 0;
};
