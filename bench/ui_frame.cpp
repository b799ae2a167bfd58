// One frame of a canvas with 200 images and 50 texts on the software renderer
// at 540 x 1170: the time per frame, and glyphs rasterised per frame when
// nothing changed (goal 0). And frames of a dozen icons turning (as the
// reward's flying diamonds do), each one a new filtered copy per frame.
#include "engine/core/GameObject.h"
#include "engine/core/TestApp.h"
#include "engine/render/Fonts.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

// Indexed by i % 4 in BuildScreen, so the order matters: index 1, Button_Primary, is the entry
// that BuildScreen also gives a sliced border.
const char* const kSprites[] = {"Art/Panel/Card", "Art/Panel/Button_Primary", "Icon/Heart",
                                "Art/Panel/ListRow"};

// Lays the images out in 10 columns and 20 rows and the texts in 2 columns and 25 rows, each
// anchored to the middle of the canvas. The texts are created after the images, under the same
// parent, and their grids overlap.
void BuildScreen(GameObject* canvas) {
    for (int i = 0; i < 200; ++i) {
        GameObject* o = GameObject::Create("Image" + std::to_string(i), canvas);
        // The integer division picks the row: image 37 is in column 7 and row 3, so it sits at x =
        // 250, y = 700.
        const float x = -450.0f + (i % 10) * 100.0f, y = 1000.0f - (i / 10) * 100.0f;
        o->AddComponent<RectTransform>()->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {x, y}, {90, 90});
        auto* image = o->AddComponent<Image>();
        // Every fifth image, 40 in all, gets no sprite but a partly transparent colour, so the
        // frame mixes textured and plain blended rectangles.
        if (i % 5 != 4)
            image->SetSprite(kSprites[i % 4]);
        else
            image->SetColor(Color(0.2f, 0.5f, 0.9f, 0.8f));
        // This holds for 50 images, of which 10 (i = 9, 29, 49 and so on) are also plain coloured
        // ones. The other 40 are Button_Primary drawn sliced.
        if (i % 4 == 1) {
            image->SetType(ImageType::Sliced);
            image->SetBorder({30, 30, 30, 30});
        }
    }
    for (int i = 0; i < 50; ++i) {
        GameObject* o = GameObject::Create("Text" + std::to_string(i), canvas);
        const float x = -270.0f + (i % 2) * 540.0f, y = 1000.0f - (i / 2) * 90.0f;
        o->AddComponent<RectTransform>()->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {x, y}, {500, 80});
        auto* text = o->AddComponent<Text>();
        // The number makes each string different, and the colour tag puts two colours in one line,
        // so markup is part of the measured work.
        text->SetText("第" + std::to_string(i) + "关 <color=#E5533D>坐在窗边</color>的人");
        text->SetFontSize(36);
    }
}

void BM_UiFrame(benchmark::State& state) {
    Resources::SetRoot(SEATWISE_BENCH_ASSETS);
    TestApp app;
    std::string error;
    auto renderer = Renderer::CreateHeadless(540, 1170, error);
    // Without a renderer the benchmark is marked as failed and returns before the timed loop, so
    // no time is reported for it.
    if (!renderer) {
        state.SkipWithError(error.c_str());
        return;
    }
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<CanvasScaler>();
    canvas->AddComponent<Canvas>();
    BuildScreen(canvas);
    FrameRenderer frames(*renderer);
    frames.Render(); // first frame: sprites and texts rasterised once
    // Read after the warm-up frame, so the glyphs rasterised for the first time do not count
    // against the goal of 0.
    const std::uint64_t glyphsBefore = Fonts::GlyphRasterCount();
    std::int64_t frameCount = 0;
    int drawCalls = 0;
    for (auto _ : state) {
        drawCalls = frames.Render().drawCalls;
        ++frameCount;
    }
    // The division is done in doubles, so 3 glyphs over 200 frames show as 0.015 rather than
    // vanish. The floor of 1 avoids dividing by zero when no frame ran.
    state.counters["glyphs_per_frame"] = static_cast<double>(Fonts::GlyphRasterCount() - glyphsBefore) /
                                         static_cast<double>(std::max<std::int64_t>(frameCount, 1));
    // The figure of the last timed frame, not a sum over the run.
    state.counters["draw_calls"] = drawCalls;
    state.counters["graphics"] = frames.LastStats().graphics;
}
// Five repetitions are run and only their aggregates, such as mean and median, are printed.
BENCHMARK(BM_UiFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Measures the case BM_UiFrame leaves out: nothing stays the same from one frame to the next,
// because all 12 icons (4 columns, 3 rows) get a new angle before each render.
void BM_TurningIcons(benchmark::State& state) {
    Resources::SetRoot(SEATWISE_BENCH_ASSETS);
    TestApp app;
    std::string error;
    // The size comes from the Args pairs at the registration below, width first.
    const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    auto renderer = Renderer::CreateHeadless(w, h, error);
    if (!renderer) {
        state.SkipWithError(error.c_str());
        return;
    }
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<CanvasScaler>();
    canvas->AddComponent<Canvas>();
    std::vector<Transform*> icons;
    for (int i = 0; i < 12; ++i) {
        GameObject* o = GameObject::Create("Icon" + std::to_string(i), canvas);
        const float x = -300.0f + (i % 4) * 200.0f, y = 300.0f - (i / 4) * 200.0f;
        o->AddComponent<RectTransform>()->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {x, y}, {150, 150});
        o->AddComponent<Image>()->SetSprite("Icon/Currency/Diamond");
        icons.push_back(&o->GetTransform());
    }
    FrameRenderer frames(*renderer);
    frames.Render();
    float degrees = 0;
    for (auto _ : state) {
        // The angle keeps growing across iterations instead of restarting, so a frame cannot reuse
        // the icons as the previous frame turned them.
        degrees += 1.7f;
        for (Transform* t : icons)
            t->SetLocalRotation(degrees);
        frames.Render();
    }
}
// The second size doubles both sides, so comparing the two runs shows what four times the pixels
// cost.
BENCHMARK(BM_TurningIcons)->Unit(benchmark::kMillisecond)->Args({540, 1170})->Args({1080, 2340});

} // namespace

BENCHMARK_MAIN();
