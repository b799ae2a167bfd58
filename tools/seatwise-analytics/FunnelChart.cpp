#include "FunnelChart.h"

#include "engine/render/DrawList.h"
#include "engine/render/Painter.h"
#include "engine/render/Renderer.h"
#include "engine/ui/TextBlock.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace analytics {
namespace {

using engine::Color;
using engine::Vec2;

// The game's palette (docs/art-style.md).
constexpr Color kBackground = Color::FromBytes(0xFF, 0xF4, 0xE3);
constexpr Color kGrid = Color::FromBytes(0xF0, 0xD3, 0xAE);
constexpr Color kTextDark = Color::FromBytes(0x5A, 0x3A, 0x22);
constexpr Color kTextSoft = Color::FromBytes(0xA0, 0x7E, 0x62);
constexpr Color kStarted = Color::FromBytes(0x4D, 0xB6, 0xE8);
constexpr Color kWon = Color::FromBytes(0x4C, 0xC2, 0x6A);

// Pixels: the plot sits inside these margins; bars get a pitch that fits the levels.
constexpr float kLeft = 90, kRight = 40, kTop = 130, kBottom = 80, kHeight = 640;
constexpr float kMaxPitch = 24, kMinPitch = 3, kMaxPlotWidth = 3600, kMinPlotWidth = 720;

struct Frame {
    float width = 0, height = kHeight;
    float plotLeft = kLeft, plotBottom = kBottom, plotWidth = 0, plotHeight = kHeight - kTop - kBottom;
    float pitch = 0;
};

Frame Layout(std::size_t levels) {
    Frame f;
    const float n = static_cast<float>(std::max<std::size_t>(levels, 1));
    f.pitch = std::clamp(kMaxPlotWidth / n, kMinPitch, kMaxPitch);
    f.plotWidth = std::max(kMinPlotWidth, f.pitch * n);
    f.pitch = f.plotWidth / n;
    f.width = kLeft + f.plotWidth + kRight;
    return f;
}

// A step of the y axis that gives four to eight grid lines: 1, 2 or 5 times a power of ten.
std::int64_t GridStep(std::int64_t top) {
    std::int64_t step = 1;
    while (top / step > 8) {
        const std::int64_t next[] = {step * 2, step * 5, step * 10};
        for (std::int64_t s : next) {
            if (top / s <= 8) return s;
        }
        step *= 10;
    }
    return step;
}

void Box(engine::Painter& painter, float x, float y, float w, float h, Color color) {
    painter.FillQuad({}, {Vec2{x, y}, Vec2{x, y + h}, Vec2{x + w, y + h}, Vec2{x + w, y}}, color);
}

// Text in a box of local space (y up), aligned inside it.
void Label(engine::Painter& painter, const std::string& text, engine::Rect box, int size, Color color,
           engine::HorizontalAlign align, bool bold = false) {
    engine::TextBlock block;
    block.SetText(text);
    engine::TextStyle& style = block.MutableStyle();
    style.fontSize = size;
    style.color = color;
    style.richText = false;
    style.wrap = false;
    style.horizontal = align;
    style.vertical = engine::VerticalAlign::Middle;
    style.weight = bold ? engine::FontWeight::Bold : engine::FontWeight::Regular;
    block.Draw(painter, {}, box, 1.0f);
}

} // namespace

bool FunnelChart::Write(const std::vector<FunnelRow>& rows, std::int64_t players,
                        const std::filesystem::path& png, std::string& error) {
    // 1. The frame and the scale of the y axis.
    const Frame f = Layout(rows.size());
    auto renderer =
        engine::Renderer::CreateHeadless(static_cast<int>(f.width), static_cast<int>(f.height), error);
    if (!renderer) return false;
    engine::Affine view; // local space: pixels, origin bottom-left, y up
    view.d = -1;
    view.ty = f.height;
    // The painter records; the list is drawn once at the end.
    engine::DrawList list;
    list.Begin(kBackground, static_cast<int>(f.width), static_cast<int>(f.height));
    engine::Painter painter(*renderer, view, list);
    std::int64_t top = 1;
    for (const FunnelRow& r : rows)
        top = std::max(top, r.started);
    const std::int64_t step = GridStep(top);
    top = (top + step - 1) / step * step;
    const float perPlayer = f.plotHeight / static_cast<float>(top);

    // 2. Title, subtitle and legend.
    const float titleY = f.height - 60;
    Label(painter, "关卡漏斗：每关开始与胜利的玩家", {kLeft, titleY, f.plotWidth, 50}, 34, kTextDark,
          engine::HorizontalAlign::Left, true);
    Label(painter, fmt::format("{} 名玩家 · {} 关", players, rows.size()), {kLeft, titleY - 40, 600, 36}, 24,
          kTextSoft, engine::HorizontalAlign::Left);
    const float legendX = f.width - kRight - 260;
    Box(painter, legendX, titleY - 32, 22, 22, kStarted);
    Label(painter, "开始", {legendX + 30, titleY - 40, 90, 36}, 24, kTextDark, engine::HorizontalAlign::Left);
    Box(painter, legendX + 130, titleY - 32, 22, 22, kWon);
    Label(painter, "胜利", {legendX + 160, titleY - 40, 90, 36}, 24, kTextDark,
          engine::HorizontalAlign::Left);

    // 3. Grid lines with their player counts.
    for (std::int64_t v = 0; v <= top; v += step) {
        const float y = f.plotBottom + static_cast<float>(v) * perPlayer;
        Box(painter, f.plotLeft, y - 1, f.plotWidth, 2, kGrid);
        Label(painter, std::to_string(v), {0, y - 16, kLeft - 12, 32}, 20, kTextSoft,
              engine::HorizontalAlign::Right);
    }

    // 4. One bar per level: started, with won inside it; a level number under every few bars.
    const int labelEvery = std::max(1, static_cast<int>(std::ceil(48.0f / f.pitch)));
    const float barW = std::clamp(std::floor(f.pitch * 0.8f), 1.0f, 48.0f);
    const float wonW = std::max(1.0f, std::floor(barW * 0.6f));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const FunnelRow& r = rows[i];
        const float x = f.plotLeft + static_cast<float>(i) * f.pitch + (f.pitch - barW) * 0.5f;
        Box(painter, x, f.plotBottom, barW, static_cast<float>(r.started) * perPlayer, kStarted);
        Box(painter, x + (barW - wonW) * 0.5f, f.plotBottom, wonW, static_cast<float>(r.won) * perPlayer,
            kWon);
        if (i % static_cast<std::size_t>(labelEvery) == 0)
            Label(painter, std::to_string(r.level), {x + barW * 0.5f - 40, f.plotBottom - 40, 80, 32}, 20,
                  kTextSoft, engine::HorizontalAlign::Center);
    }
    Label(painter, "关卡", {f.plotLeft, 8, f.plotWidth, 32}, 22, kTextDark, engine::HorizontalAlign::Center);

    // 5. The picture.
    renderer->Clear(kBackground);
    list.Replay(renderer->Sdl());
    return renderer->SaveScreenshot(png, error);
}

} // namespace analytics
