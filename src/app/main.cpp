// Seatwise entry point: parse the command line, prepare the platform
// services, then run the game.
#include "app/CommandLine.h"
#include "app/DumpSave.h"

#include "engine/core/App.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Clipboard.h"
#include "engine/platform/Clock.h"
#include "engine/platform/LargeBuffers.h"
#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "engine/platform/PersistentFolder.h"
#include "engine/platform/ProgramEnd.h"
#include "engine/platform/QuitSignals.h"
#include "engine/platform/Random.h"
#include "engine/render/Pillarbox.h"
#include "engine/resources/Resources.h"
#include "engine/tween/TweenSystem.h"
#include "game/startup/Game.h"
#include "game/unattended/AutoplayRun.h"
#include "game/unattended/Monkey.h"
#include "game/unattended/ScriptPlayer.h"
#include "game/util/GameRandom.h"
#include <SDL.h>

#include <fstream>
#include <iostream>
#include <sstream>

namespace {

// Unattended headless runs (the monkey, the autoplay) read the game's state, not its pixels, and drawing is
// nearly all of a software frame. Every frame still gets what drawing does to the state (the output size for
// the camera and the canvases, the canvases laid out: what taps are hit-tested against); the full drawing
// runs every kDrawEvery frames, so the drawing code stays under test all along.
constexpr std::int64_t kDrawEvery = 30;
constexpr std::int64_t kMicrosPerDay = 86'400'000'000;

engine::SystemId DrawSparsely(engine::App& app, Presentation& presentation) {
    presentation.Frames().Detach();
    return app.AddSystem(engine::FramePhase::Render, 0, "sparse render",
                         [&presentation](const engine::Time& time) {
                             if (time.FrameCount() % kDrawEvery == 0)
                                 presentation.Frames().Render();
                             else
                                 presentation.Frames().Prepare();
                         });
}

// Who plays instead of a person, if anyone.
struct Players {
    seatwise::Monkey* monkey = nullptr;
    seatwise::AutoplayRun* autoplay = nullptr;
    seatwise::ScriptPlayer* script = nullptr;
};

// One launch of the game: an app, its presentation and the game, run to the end of its loop.
// `gameQuit` tells whether the game itself asked to quit (rather than --frames or a signal).
int RunGame(const AppOptions& options, const engine::Paths& paths, engine::Clock& clock, std::uint64_t seed,
            Players players, bool& gameQuit) {
    seatwise::Monkey* monkey = players.monkey;
    seatwise::AutoplayRun* autoplay = players.autoplay;
    engine::App app;
    app.SetClock(&clock);
    engine::QuitSignals::Watch(&app);
    engine::QuitSignals::Install();

    engine::RunOptions run;
    run.fixedStep = options.headless;
    if (options.frames) run.maxFrames = *options.frames;
    std::string viewError;
    // --show instantiates its prefab while the presentation starts: the game's component types first.
    seatwise::Game::RegisterComponents();
    ViewOptions view = options.view;
    view.rasterCache = paths.cache;
    auto presentation = Presentation::Start(app, view, viewError);
    if (!presentation) {
        std::cerr << "seatwise: " << viewError << "\n";
        engine::QuitSignals::Watch(nullptr);
        return 2;
    }
    seatwise::GameOptions gameOptions;
    gameOptions.dataDir = paths.data;
    gameOptions.configDir = paths.config;
    gameOptions.silentAudio = options.headless;
    gameOptions.tweenSeed = seed;
    std::string gameError;
    auto game = seatwise::Game::Create(app, gameOptions, gameError);
    if (!game) {
        std::cerr << "seatwise: cannot open the save store in " << paths.data.string() << ": " << gameError
                  << "\n";
        presentation.reset();
        engine::QuitSignals::Watch(nullptr);
        return 2;
    }
    game->SetScreen(presentation->OutputSize());
    engine::SystemId sparse = 0;
    if (options.headless && (monkey || autoplay) && !options.view.screenshot)
        sparse = DrawSparsely(app, *presentation);
    if (monkey)
        monkey->Attach(app, game->Input().Injector(), engine::Pillarbox::For(presentation->OutputSize()).size,
                       [g = game.get()] { g->Back(); });
    if (autoplay) autoplay->Attach(app, game->Input().Injector());
    if (players.script) {
        seatwise::ScriptPlayer::Hooks hooks;
        hooks.screenshot = [p = presentation.get()](const std::string& file, std::string& error) {
            return p->Screenshot(file, error);
        };
        hooks.back = [g = game.get()] { g->Back(); };
        hooks.clock = &clock;
        players.script->Attach(app, game->Input().Injector(), std::move(hooks));
    }
    if (engine::Window* window = presentation->GetWindow()) {
        window->SetBackHandler([g = game.get()] { g->Back(); });
        window->SetResizeHandler([g = game.get()](engine::Vec2 pixels) { g->SetScreen(pixels); });
        window->AddEventListener([g = game.get()](const SDL_Event& e) { g->Input().HandleEvent(e); });
    }
    // --show only views a prefab; otherwise the game boots.
    if (!options.view.show) game->Start();

    int code = app.Run(run);
    if (options.printPanels) {
        for (const std::string& name : seatwise::Game::OpenPanels())
            std::cout << name << "\n";
    }
    if (!presentation->Finish() && code == 0) code = 1;
    gameQuit = app.IsQuitRequested() && !engine::QuitSignals::Received();
    if (monkey) monkey->Detach();
    if (autoplay) autoplay->Detach();
    if (players.script) players.script->Detach();
    if (sparse) app.RemoveSystem(sparse);
    game.reset();
    presentation.reset();
    engine::LogInfo("stopped after {} frames", app.GetTime().FrameCount());
    engine::QuitSignals::Watch(nullptr);
    return code;
}

// --script: the file is read and checked whole before the game starts; then played on one launch.
int RunScript(const AppOptions& options, const engine::Paths& paths, engine::Clock& clock,
              std::uint64_t seed) {
    const std::string& file = *options.script;
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    if (!in && !in.eof()) {
        std::cerr << "seatwise: cannot read the script " << file << "\n";
        return 2;
    }
    seatwise::ParsedScript parsed = seatwise::ParseScript(text.str());
    if (!parsed.error.empty()) {
        std::cerr << "seatwise: script " << file << " " << parsed.error << "\n";
        return 1;
    }
    seatwise::ScriptPlayer script(file, std::move(parsed.commands), [](const std::string& line) {
        std::cerr << "seatwise: " << line << std::endl;
    });
    bool gameQuit = false;
    Players players;
    players.script = &script;
    const int code = RunGame(options, paths, clock, seed, players, gameQuit);
    std::cout << script.Summary() << "\n";
    return script.ExitCode() != 0 ? script.ExitCode() : code;
}

// The whole program: its status is main's.
int RunProgram(int argc, char** argv) {
    int exitCode = 0;
    auto options = ParseCommandLine(argc, argv, exitCode);
    if (!options) return exitCode;

    engine::Paths paths = engine::Paths::Resolve(options->dataDir);
    // Progress is kept even where files do not outlive the program by themselves (a browser).
    if (std::string error = engine::PersistentFolder::Mount(paths.data); !error.empty()) {
        std::cerr << "seatwise: " << error << "; progress lasts this visit only\n";
    }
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
    // Without a window the game has no desktop to share to: what it copies stays in the process (a
    // monkey on a developer's machine leaves the developer's clipboard alone).
    if (options->headless) engine::Clipboard::KeepOwn(true);

    if (options->autoplay) {
        seatwise::AutoplayRun::Options play;
        play.mistakes = options->autoplayMistakes;
        play.levels = options->autoplayLevels;
        play.seed = random.SeedValue();
        play.story = options->autoplayStory;
        play.daily = options->autoplayDaily;
        seatwise::AutoplayRun autoplay(play, [](const std::string& line) { std::cout << line << std::endl; });
        bool gameQuit = false;
        int code = RunGame(*options, paths, clock, random.SeedValue(), Players{nullptr, &autoplay}, gameQuit);
        // The day's challenge once a day: the game is opened again a day later.
        while (code == 0 && autoplay.WantsNextDay() && !engine::QuitSignals::Received()) {
            if (!clock.IsFixed()) clock.Fix(clock.NowLocal());
            clock.Fix(engine::LocalDateTime::FromCivilMicros(clock.NowLocalMicros() + kMicrosPerDay));
            autoplay.NextDay();
            code = RunGame(*options, paths, clock, random.SeedValue(), Players{nullptr, &autoplay}, gameQuit);
        }
        std::cout << autoplay.Summary() << "\n";
        return autoplay.ExitCode() != 0 ? autoplay.ExitCode() : code;
    }
    if (options->script) return RunScript(*options, paths, clock, random.SeedValue());
    if (!options->monkey) {
        bool gameQuit = false;
        return RunGame(*options, paths, clock, random.SeedValue(), Players{}, gameQuit);
    }
    // The monkey plays until its events are done; when the game quits (a declined consent), it opens
    // the game again, as a child would.
    seatwise::Monkey monkey(random.SeedValue(), *options->monkey);
    int code = 0;
    bool gameQuit = true;
    while (code == 0 && gameQuit && !monkey.Finished() && !engine::QuitSignals::Received()) {
        code = RunGame(*options, paths, clock, random.SeedValue(), Players{&monkey, nullptr}, gameQuit);
    }
    std::cout << monkey.Summary() << "\n" << monkey.Coverage().Report() << "\n";
    // A run cut short (a signal, --frames) did not check what it planned: not a pass.
    if (monkey.GetFailure() || !monkey.Finished()) return code != 0 ? code : 1;
    return code;
}

} // namespace

int main(int argc, char** argv) {
    engine::ReturnLargeBuffersToTheSystem();
    return engine::ReportProgramEnd(RunProgram(argc, argv));
}
