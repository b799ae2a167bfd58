#pragma once
// Shared by the render tests that read pixels back: a headless renderer with a
// root canvas at a chosen scale, pixel access and an asset root made of the
// built assets plus this suite's fixtures.
#include "engine/core/GameObject.h"
#include "engine/render/Color.h"
#include "engine/render/Fonts.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Prefabs.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace pixels {

// The portrait frame the pixel tests draw into, and its backdrop.
constexpr int kW = 540, kH = 1170;
inline const engine::Color kBackdrop = engine::Color::FromBytes(0x20, 0x40, 0xA0);

struct Rgba {
    int r, g, b, a;
};

inline Rgba At(const SDL_Surface* s, int x, int y) {
    const Uint32 p = static_cast<const Uint32*>(s->pixels)[y * (s->pitch / 4) + x];
    return {static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF), static_cast<int>(p & 0xFF),
            static_cast<int>(p >> 24)};
}

inline int Distance(Rgba a, Rgba b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

// The largest channel difference between two frames inside `area`.
inline int LargestDifference(const SDL_Surface* a, const SDL_Surface* b, SDL_Rect area) {
    int worst = 0;
    for (int y = area.y; y < area.y + area.h; ++y)
        for (int x = area.x; x < area.x + area.w; ++x)
            worst = std::max(worst, Distance(At(a, x, y), At(b, x, y)));
    return worst;
}

// The box of pixels differing from `backdrop` by more than `tolerance` inside `area`; empty when none.
inline SDL_Rect InkBox(const SDL_Surface* s, SDL_Rect area, Rgba backdrop, int tolerance = 40) {
    int x0 = area.x + area.w, y0 = area.y + area.h, x1 = -1, y1 = -1;
    for (int y = area.y; y < area.y + area.h; ++y)
        for (int x = area.x; x < area.x + area.w; ++x)
            if (Distance(At(s, x, y), backdrop) > tolerance)
                x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
    return x1 < 0 ? SDL_Rect{0, 0, 0, 0} : SDL_Rect{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
inline Surface Read(engine::Renderer& renderer) {
    return {renderer.ReadPixels(), &SDL_FreeSurface};
}

// A root canvas at `scale` pixels per canvas unit over a plain backdrop (none when transparent).
inline engine::GameObject* MakeCanvas(float scale, engine::Color backdrop) {
    engine::GameObject* canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>()->SetScaleFactor(scale);
    if (backdrop.a <= 0) return canvas;
    engine::GameObject* bg = engine::GameObject::Create("Backdrop", canvas);
    bg->AddComponent<engine::RectTransform>()->Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    bg->AddComponent<engine::Image>()->SetColor(backdrop);
    return canvas;
}

// An object with a rect of `size` canvas units centred at `position` under `parent`.
inline engine::GameObject* Place(const std::string& name, engine::GameObject* parent, engine::Vec2 position,
                                 engine::Vec2 size) {
    engine::GameObject* o = engine::GameObject::Create(name, parent);
    o->AddComponent<engine::RectTransform>()->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
    return o;
}

// The built asset tree as the resource root, with fresh font and prefab caches: each test runs in a
// process of its own under CTest, so none may count on another having set the root.
class BuiltAssets {
public:
    BuiltAssets() {
        engine::Resources::SetRoot(SEATWISE_TEST_ASSETS);
        engine::Fonts::Clear();
        engine::Prefabs::ClearCache();
    }
};

// An asset root holding the built font and this suite's fixtures (removed with the object).
class FixtureAssets {
public:
    FixtureAssets() {
        namespace fs = std::filesystem;
        root_ = fs::temp_directory_path() / ("seatwise-render-fixtures-" + std::to_string(::getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_ / "Font");
        fs::copy_file(std::string(SEATWISE_TEST_ASSETS) + "/" + engine::Fonts::kRegular,
                      root_ / engine::Fonts::kRegular);
        fs::copy(std::string(SEATWISE_TEST_DATA), root_, fs::copy_options::recursive);
        engine::Resources::SetRoot(root_);
        engine::Fonts::Clear();
        engine::Prefabs::ClearCache();
    }
    ~FixtureAssets() {
        engine::Resources::SetRoot(SEATWISE_TEST_ASSETS);
        engine::Fonts::Clear();
        engine::Prefabs::ClearCache();
        std::filesystem::remove_all(root_);
    }

private:
    std::filesystem::path root_;
};

} // namespace pixels
