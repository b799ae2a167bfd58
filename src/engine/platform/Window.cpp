/*
 * Opens an SDL window with its renderer and routes SDL events. PumpEvents drains the queue through
 * Handle, which turns some events into App calls or handler calls and rewrites pointer positions
 * and sizes in place, so listeners receive pixels. Listeners run last, in the order they were
 * added, and only for events that Handle does not consume.
 */
#include "engine/platform/Window.h"

#include "engine/core/App.h"
#include "engine/platform/Log.h"
#include "engine/render/Renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace engine {

// One factor scales both sides and is capped at 1, so a window is never enlarged. For 540x1170 on
// 1000x585 the factors are 1, 1.85 and 0.5; the smallest gives 270x585. A size that is zero or
// negative on either side returns the wanted size unchanged, and the result is at least 1x1.
Vec2 Window::FitToDisplay(Vec2 wanted, Vec2 usable) {
    if (wanted.x <= 0 || wanted.y <= 0 || usable.x <= 0 || usable.y <= 0) return wanted;
    const float k = std::min({1.0f, usable.x / wanted.x, usable.y / wanted.y});
    return {std::max(1.0f, std::floor(wanted.x * k)), std::max(1.0f, std::floor(wanted.y * k))};
}

std::unique_ptr<Window> Window::Open(const WindowOptions& options, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("no display: ") + SDL_GetError();
        return nullptr;
    }
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    Vec2 size{static_cast<float>(options.width), static_cast<float>(options.height)};
    SDL_Rect usable;
    // When the display's bounds cannot be read, the requested size is used as it is.
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0) {
        // Leave room for the title bar.
        size = FitToDisplay(size, {static_cast<float>(usable.w), static_cast<float>(usable.h) * 0.95f});
    }
    SDL_Window* window = SDL_CreateWindow(
        options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(size.x),
        static_cast<int>(size.y), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    // Until the Window object exists nothing else owns the SDL window, so a failed renderer must
    // destroy it here. The reason is already in error.
    auto renderer = Renderer::CreateForWindow(window, options.vsync, error);
    if (!renderer) {
        SDL_DestroyWindow(window);
        return nullptr;
    }
    return std::unique_ptr<Window>(new Window(window, std::move(renderer)));
}

Window::Window(SDL_Window* window, std::unique_ptr<Renderer> renderer)
    : window_(window), renderer_(std::move(renderer)) {}

// The renderer was created for this window, so it goes first, then the window, and the SDL
// subsystems last. Left to the member's own destructor, the renderer would outlive both.
Window::~Window() {
    renderer_.reset();
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void Window::AddEventListener(std::function<void(const SDL_Event&)> listener) {
    listeners_.push_back(std::move(listener));
}

void Window::ToggleFullscreen() {
    fullscreen_ = !fullscreen_;
    if (SDL_SetWindowFullscreen(window_, fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        LogWarning("full screen switch failed: {}", SDL_GetError());
        // Undoes the flip when SDL refuses, so IsFullscreen keeps matching the window and the next
        // toggle tries the same switch again.
        fullscreen_ = !fullscreen_;
    }
}

// Scales by output size over window size: with a 540 point wide window and 1080 pixels of output,
// x = 100 becomes 200. A window without area returns the point unscaled, which avoids dividing by
// zero.
Vec2 Window::ToPixels(Vec2 windowPoint) const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    const Vec2 output = renderer_->OutputSize();
    if (w <= 0 || h <= 0) return windowPoint;
    return {windowPoint.x * output.x / w, windowPoint.y * output.y / h};
}

void Window::Resized(SDL_Event& event) {
    // SDL reports window points; everything past the window works in output pixels.
    const Vec2 pixels = renderer_->OutputSize();
    // Written into the event itself, because Handle passes the same event on to the listeners
    // after this returns.
    event.window.data1 = static_cast<Sint32>(pixels.x);
    event.window.data2 = static_cast<Sint32>(pixels.y);
    if (pixels.x <= 0 || pixels.y <= 0) return; // minimised to nothing: keep the last size
    if (resize_) resize_(pixels);
}

void Window::PumpEvents(App& app) {
    SDL_Event event;
    while (SDL_PollEvent(&event))
        Handle(app, event);
}

void Window::WaitForEvent(double seconds) {
    // Rounded up so that a short wait, such as 0.0002 seconds, becomes 1 ms instead of 0, which
    // would skip the wait and let the caller spin.
    const int ms = static_cast<int>(std::ceil(seconds * 1000.0));
    // With a null event pointer SDL leaves the event in the queue, so PumpEvents still finds it.
    if (ms > 0) SDL_WaitEventTimeout(nullptr, ms);
}

// Here "return" consumes an event, while "break" lets it go on to the listeners; a new case has to
// choose between them. Focus changes therefore reach both the app and the listeners, but a quit
// reaches only the app.
void Window::Handle(App& app, SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
        app.RequestQuit();
        return;
    case SDL_WINDOWEVENT:
        switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED:
            app.NotifyFocus(true);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
            app.NotifyFocus(false);
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            Resized(event);
            break;
        default:
            break;
        }
        break;
    case SDL_APP_WILLENTERBACKGROUND:
        app.NotifyFocus(false);
        break;
    case SDL_APP_DIDENTERFOREGROUND:
        app.NotifyFocus(true);
        break;
    case SDL_KEYDOWN:
        // A held key repeats, and without this F11 would keep flipping full screen and Esc would
        // keep going back. Repeats still reach the listeners, even for those two keys.
        if (event.key.repeat) break;
        if (event.key.keysym.sym == SDLK_F11) {
            ToggleFullscreen();
            return;
        }
        if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK) {
            if (back_) back_();
            return;
        }
        break;
    case SDL_MOUSEMOTION: {
        const Vec2 p = ToPixels({static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)});
        event.motion.x = static_cast<Sint32>(p.x);
        event.motion.y = static_cast<Sint32>(p.y);
        break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        const Vec2 p = ToPixels({static_cast<float>(event.button.x), static_cast<float>(event.button.y)});
        event.button.x = static_cast<Sint32>(p.x);
        event.button.y = static_cast<Sint32>(p.y);
        break;
    }
    default:
        break;
    }
    for (auto& listener : listeners_)
        listener(event);
}

} // namespace engine
