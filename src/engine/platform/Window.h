#pragma once
// The game's window on desktop (and its full-screen surface on phones):
// portrait, resizable, high-DPI aware, sized to fit the display. It owns the
// accelerated renderer and turns SDL events into the App's hooks:
//   quit                  -> App::RequestQuit (the loop sends OnApplicationQuit);
//   focus gained / lost   -> App::NotifyFocus (also minimise / restore);
//   F11                   -> full screen on / off;
//   Esc, Android back     -> the "back" handler;
//   size changed          -> the resize handler, with the new output size in
//                            pixels (so input and canvases follow a dragged
//                            border, full screen or a rotated phone);
//   anything else         -> the event listeners (input), with pointer
//                            positions and window sizes in output pixels
//                            (see ToPixels).
#include "engine/core/Vec2.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

struct SDL_Window;
union SDL_Event;

namespace engine {

class App;
class Renderer;

struct WindowOptions {
    std::string title = "Seatwise";
    int width = 540; // points; shrunk to fit the display, keeping the portrait shape
    int height = 1170;
    bool vsync = true;
};

class Window {
public:
    // Opens the window and its renderer; null with `error` when there is no display.
    static std::unique_ptr<Window> Open(const WindowOptions& options, std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Window* Sdl() const { return window_; }
    Renderer& GetRenderer() const { return *renderer_; }

    // Handles every pending event (call once per frame, before input is read).
    void PumpEvents(App& app);
    // Returns after `seconds` or as soon as an event is queued (left in the queue for PumpEvents).
    static void WaitForEvent(double seconds);
    void AddEventListener(std::function<void(const SDL_Event&)> listener);
    void SetBackHandler(std::function<void()> handler) { back_ = std::move(handler); }
    // Called with the output size in pixels each time the window's size changes, before the
    // listeners see the event.
    void SetResizeHandler(std::function<void(Vec2 outputPixels)> handler) { resize_ = std::move(handler); }
    void ToggleFullscreen();
    bool IsFullscreen() const { return fullscreen_; }
    // A window position in points -> output pixels (they differ on high-DPI screens).
    Vec2 ToPixels(Vec2 windowPoint) const;

    // The window size that fits `wanted` on a display of `usable` points, keeping its aspect.
    static Vec2 FitToDisplay(Vec2 wanted, Vec2 usable);

private:
    Window(SDL_Window* window, std::unique_ptr<Renderer> renderer);
    void Handle(App& app, SDL_Event& event);
    void Resized(SDL_Event& event);

    SDL_Window* window_;
    std::unique_ptr<Renderer> renderer_;
    std::vector<std::function<void(const SDL_Event&)>> listeners_;
    std::function<void()> back_;
    std::function<void(Vec2)> resize_;
    bool fullscreen_ = false;
};

} // namespace engine
