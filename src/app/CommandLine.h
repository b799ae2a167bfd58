#pragma once
// The game's command line, parsed with CLI11.
#include "app/Presentation.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

struct AppOptions {
    std::optional<std::filesystem::path> dataDir;
    std::optional<std::filesystem::path> assets;
    bool headless = false;
    std::optional<int> frames;
    std::optional<std::uint64_t> seed;
    std::optional<std::string> now; // "YYYY-MM-DDTHH:MM:SS", local time
    bool verbose = false;
    ViewOptions view;         // --window, --screenshot, --show, --font (view.headless mirrors --headless)
    bool dumpSave = false;    // run the start-up data path, print both saved records as JSON, exit
    bool printPanels = false; // after the last frame, print the open panels' type names, one per line
    std::optional<std::int64_t> monkey; // --monkey N: N random pointer events, invariants checked after each
    bool autoplay = false;              // a test player plays level after level through the real input path
    float autoplayMistakes = 0;         // --autoplay-mistakes: share of deliberate wrong drops, 0..1
    std::optional<int> autoplayLevels;  // --autoplay-levels N: stop with status 0 after N levels played
    bool autoplayStory = false;         // --autoplay-story: the story chapters in order, then stop
    bool autoplayDaily = false;         // --autoplay-daily: the day's challenge, one day after another
    std::optional<std::string> script;  // --script FILE: taps, drags, waits and checks from a file
};

// Parses argv. Returns nullopt with exitCode set when the program should stop:
// 0 after --help or --version (printed to stdout), 2 after a bad flag (usage on stderr).
std::optional<AppOptions> ParseCommandLine(int argc, char** argv, int& exitCode);
