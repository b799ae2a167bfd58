// seatwise-sounds: writes the game's music and sound effects as WAV files,
// one per clip name, into a folder (the build's "Music/" resources).
#include "Sounds.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <iostream>

// Renders the recipes one after another into WAV files, then writes the list of names and the
// optional stamp. Any failure ends the run with an error before the stamp, so the stamp marks a
// complete set. Only one rendered buffer exists at a time.
int main(int argc, char** argv) {
    CLI::App app{"Synthesises the game's music and sound effects", "seatwise-sounds"};
    std::string outDir, stamp;
    bool list = false;
    app.add_option("--out", outDir, "Folder to write <name>.wav files into");
    app.add_option("--stamp", stamp, "File to touch when every sound is written");
    app.add_flag("--list", list, "Print the clip names and stop");
    CLI11_PARSE(app, argc, argv);

    auto recipes = sounds::AllRecipes();
    // Comes before the check of --out, so listing needs no folder.
    if (list) {
        for (const auto& r : recipes)
            std::cout << r.name << "\n";
        return 0;
    }
    if (outDir.empty()) {
        std::cerr << "seatwise-sounds: --out is required\n";
        // A missing argument gives 2, failed work gives 1.
        return 2;
    }
    std::error_code ec;
    // A folder that already exists is not an error.
    std::filesystem::create_directories(outDir, ec);
    if (ec) {
        std::cerr << fmt::format("seatwise-sounds: cannot create {}: {}\n", outDir, ec.message());
        return 1;
    }
    for (const auto& r : recipes) {
        std::string error;
        auto file = std::filesystem::path(outDir) / (r.name + ".wav");
        if (!r.make().WriteWav(file, error)) {
            std::cerr << "seatwise-sounds: " << error << "\n";
            return 1;
        }
    }
    // The clip names as a resource ("Music/Clips"): a phone package has no folder to list.
    {
        std::ofstream names(std::filesystem::path(outDir) / "Clips.json", std::ios::trunc);
        names << "{\"Clips\": [";
        // Names go in without escaping, so a clip name must not contain a quote or a backslash.
        for (std::size_t i = 0; i < recipes.size(); ++i)
            names << (i ? ", " : "") << '"' << recipes[i].name << '"';
        names << "]}\n";
        if (!names) {
            std::cerr << fmt::format("seatwise-sounds: cannot write {}/Clips.json\n", outDir);
            return 1;
        }
    }
    // Holds the clip count; without --stamp nothing is written.
    if (!stamp.empty()) std::ofstream(stamp, std::ios::trunc) << recipes.size() << "\n";
    std::cout << fmt::format("seatwise-sounds: wrote {} clips to {}\n", recipes.size(), outDir);
    return 0;
}
