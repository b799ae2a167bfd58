// Seatwise entry point: parse the command line, prepare the platform
// services, then run the game.
#include "app/CommandLine.h"
#include "app/DumpSave.h"

#include "engine/core/App.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Random.h"
#include "engine/resources/Resources.h"
#include "engine/tween/TweenSystem.h"
#include "game/util/GameRandom.h"

#include <csignal>
#include <iostream>

namespace {

engine::App* g_app = nullptr;

// Ctrl-C and SIGTERM end the loop after the current frame, so quit hooks still save.
void RequestQuitOnSignal(int) {
    if (g_app) g_app->RequestQuit();
}

} // namespace

int main(int argc, char** argv) {
    int exitCode = 0;
    auto options = ParseCommandLine(argc, argv, exitCode);
    if (!options) return exitCode;

    engine::Paths paths = engine::Paths::Resolve(options->dataDir);
    if (std::string error = paths.Prepare(); !error.empty()) {
        std::cerr << "seatwise: " << error << "\n";
        return 2;
    }
    engine::Log::SetMinLevel(options->verbose ? engine::LogLevel::Debug : engine::LogLevel::Info);
    if (!engine::Log::OpenFile((paths.state / "seatwise.log").string())) {
        engine::LogWarning("cannot open the log file in {}", paths.state.string());
    }

    // --assets, else "assets" beside the binary, else the build tree's asset folder.
    std::string assetError;
    auto assetRoot = engine::Resources::FindAssetRoot(options->assets, assetError);
    if (!assetRoot) {
        std::cerr << "seatwise: " << assetError << "\n";
        return 2;
    }
    engine::Resources::SetRoot(*assetRoot);
    engine::LogInfo("assets from {}", assetRoot->string());

    engine::Clock clock;
    if (options->now) clock.Fix(*engine::LocalDateTime::Parse(*options->now));
    engine::Random random(options->seed ? *options->seed : engine::Random::EntropySeed());
    seatwise::GameRandom::Seed(random.SeedValue());
    if (options->dumpSave) return DumpSave(paths, clock);

    engine::LogInfo("seatwise {} starting (seed {}, local time {})", SEATWISE_VERSION, random.SeedValue(),
                    clock.NowLocal().ToString());

    engine::App app;
    app.SetClock(&clock);
    engine::TweenSystem tweens(app, random.SeedValue());
    g_app = &app;
    std::signal(SIGINT, RequestQuitOnSignal);
    std::signal(SIGTERM, RequestQuitOnSignal);

    engine::RunOptions run;
    run.fixedStep = options->headless;
    if (options->frames) run.maxFrames = *options->frames;
    std::string viewError;
    auto presentation = Presentation::Start(app, options->view, viewError);
    if (!presentation) {
        std::cerr << "seatwise: " << viewError << "\n";
        g_app = nullptr;
        return 2;
    }
    int code = app.Run(run);
    if (!presentation->Finish() && code == 0) code = 1;
    presentation.reset();
    engine::LogInfo("stopped after {} frames", app.GetTime().FrameCount());
    g_app = nullptr;
    return code;
}
