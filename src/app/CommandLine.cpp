/*
 * Turns the program's arguments into an AppOptions, or into an exit code when the program should
 * stop at once. Every option is declared first, together with its checks and the options it needs
 * or excludes, and a single parse call then applies them all. Some values are written straight
 * into the result, while others land in local variables and are copied over only if the option was
 * given. The exit code is set only when no options are returned: 0 after help or version, 2 after
 * a bad command line.
 */
#include "app/CommandLine.h"

#include "engine/platform/Clock.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <cmath>
#include <iostream>
#include <limits>
#include <string_view>

namespace {

// Accepts a plain decimal number that fills the whole text and fits 64 bits. "", "-1", "+5", " 7",
// "12x" and 18446744073709551616 all give nullopt.
std::optional<std::uint64_t> ParseSeed(std::string_view text) {
    std::uint64_t value = 0;
    const char* end = text.data() + text.size();
    // The empty test has to come first, since front() on an empty view is undefined.
    if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // An overflow shows up in the error code; trailing characters show up as a stop before the
    // end.
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

} // namespace

std::optional<AppOptions> ParseCommandLine(int argc, char** argv, int& exitCode) {
    AppOptions options;
    CLI::App app{"Seatwise: a seating-logic puzzle game", "seatwise"};
    app.set_version_flag("--version", std::string("seatwise ") + SEATWISE_VERSION);

    // CLI11 keeps references to these and to the fields of options and fills them during parse, so
    // they must stay alive and in place until then.
    std::string dataDir, assets, now;
    std::string seed;
    int frames = 0;
    app.add_option("--data-dir", dataDir, "Keep saves, settings and the log in this folder");
    app.add_option(
           "--assets", assets,
           "Load resources from this folder (default: assets beside the binary, else ../share/seatwise "
           "from it as installed, else the build tree's assets)")
        ->check(CLI::ExistingDirectory);
    // The pointer is kept so that --monkey can require this flag below.
    auto* headless =
        app.add_flag("--headless", options.headless, "Run without a window, at a fixed time step");
    app.add_option("--frames", frames, "Stop after this many frames")
        ->check(CLI::Range(1, std::numeric_limits<int>::max()));
    app.add_option("--seed", seed,
                   "Seed for the random service, 0 to 18446744073709551615 (random by default)")
        ->check(
            [](const std::string& text) {
                // Digits only, in range: a sign or an overflow would quietly stand for another seed.
                return ParseSeed(text)
                           ? std::string()
                           : std::string("expected a whole number from 0 to 18446744073709551615");
            },
            "SEED");
    app.add_option("--now", now, "Fix the local clock at this moment, e.g. 2026-03-01T09:30:00")
        ->check(
            [](const std::string& text) {
                // The parse result is only a check; options.now later receives the text itself.
                return engine::LocalDateTime::Parse(text) ? std::string()
                                                          : std::string("expected YYYY-MM-DDTHH:MM:SS");
            },
            "DATETIME");
    app.add_flag("--verbose", options.verbose, "Log debug lines too");
    AddViewOptions(app, options.view);
    app.add_flag("--dump-save", options.dumpSave,
                 "Load the saved records as a start would, save them, print them as JSON and exit");
    app.add_flag(
        "--print-panels", options.printPanels,
        "After the last frame, print the type names of the open panels in the panel manager's order, "
        "one per line");

    // The upper bound is the type's own limit, so the range check really refuses 0 and negative
    // counts.
    std::int64_t monkey = 0;
    app.add_option("--monkey", monkey,
                   "Play N random taps, holds, drags, swipes and backs, checking the game's invariants after "
                   "each; exit 1 with the seed, event and invariant on the first failure")
        ->check(CLI::Range(std::int64_t{1}, std::numeric_limits<std::int64_t>::max()))
        ->needs(headless);

    auto* autoplay =
        app.add_flag("--autoplay", options.autoplay,
                     "A test player plays the current level and the ones after it through the "
                     "real input path, one line per level on stdout; exit 1 with where it got stuck");
    // Looked up by name, so --monkey has to be declared before this line. With the exclusions on
    // --script, at most one of the three can drive a run.
    autoplay->excludes("--monkey");
    app.add_option("--autoplay-mistakes", options.autoplayMistakes,
                   "Share of drops the test player makes on a wrong seat on purpose, 0 to 1 (default 0)")
        ->check(
            [](const std::string& text) {
                // Parsed as a number first; NaN would pass a plain range check.
                const double value = std::strtod(text.c_str(), nullptr);
                // 1.5, -0.1, "nan" and "inf" are refused here. strtod gives 0 for text without a
                // number, so "abc" passes this test and is left to CLI11's own conversion.
                return std::isfinite(value) && value >= 0.0 && value <= 1.0
                           ? std::string()
                           : std::string("expected a number from 0 to 1");
            },
            "0..1")
        ->needs(autoplay);
    int autoplayLevels = 0;
    app.add_option("--autoplay-levels", autoplayLevels,
                   "End the autoplay run with status 0 after N levels played")
        ->check(CLI::Range(1, std::numeric_limits<int>::max()))
        ->needs(autoplay);

    app.add_flag("--autoplay-story", options.autoplayStory,
                 "The test player plays the story chapters in order (main levels first while the story "
                 "mode is locked): unlock adverts, every level to a win, every chapter reward; then stops")
        ->needs(autoplay);
    app.add_flag("--autoplay-daily", options.autoplayDaily,
                 "The test player plays the day's challenge, then opens the game again a day later, until "
                 "every map of the daily rotation was played")
        ->needs(autoplay);
    std::string script;
    app.add_option("--script", script,
                   "Run this script of taps, drags, waits and checks against the game (see docs/scripts.md); "
                   "exit 1 with the line that failed")
        ->check(CLI::ExistingFile)
        ->excludes("--monkey")
        ->excludes(autoplay);

    // Help and version requests arrive as exceptions derived from ParseError, so their handlers
    // must stand before the general one, or both would be reported as errors with status 2.
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::cout << app.help();
        exitCode = 0;
        return std::nullopt;
    } catch (const CLI::CallForVersion&) {
        std::cout << app.version() << "\n";
        exitCode = 0;
        return std::nullopt;
    } catch (const CLI::ParseError& e) {
        // Goes to stderr, which keeps stdout free for requested output. Status 2 stays distinct
        // from the 1 that the help texts promise for a failed run.
        std::cerr << "seatwise: " << e.what() << "\n\n" << app.help();
        exitCode = 2;
        return std::nullopt;
    }

    // count tells an absent option from one that was given, so without --frames the local 0 is
    // never copied and the field keeps its default.
    if (app.count("--data-dir")) options.dataDir = dataDir;
    if (app.count("--assets")) options.assets = assets;
    if (app.count("--frames")) options.frames = frames;
    // The text already passed this same function as the option's check, so here it yields a value.
    if (app.count("--seed")) options.seed = ParseSeed(seed);
    if (app.count("--now")) options.now = now;
    if (app.count("--monkey")) options.monkey = monkey;
    if (app.count("--script")) options.script = script;
    if (app.count("--autoplay-levels")) options.autoplayLevels = autoplayLevels;
    // Has to follow the parse, since the flag is not known before it.
    options.view.headless = options.headless;
    return options;
}
