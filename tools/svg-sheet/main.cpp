// svg-sheet: a contact sheet of SVG art, rasterised the way the game does it.
//   svg-sheet -o sheet.png assets/Icon/Character/Nan assets/Icon/Lock.svg
// Exit code 1 when any picture failed to load or drew nothing.
#include "ContactSheet.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

// Beyond command line errors, which CLI11 reports itself, 2 means no sheet was produced and 1
// means it was written but some pictures are bad.
int main(int argc, char** argv) {
    CLI::App app{"Renders SVG files onto one labelled contact-sheet PNG through SDL2_image."};
    ContactSheet::Options options;
    std::filesystem::path output;
    std::vector<std::filesystem::path> inputs;
    // Always parsed below, so this default replaces the one in Options. It is text because the
    // value is hexadecimal without a prefix.
    std::string background = "F4ECE1";
    bool list = false;
    app.add_option("-o,--output", output, "PNG to write")->required();
    app.add_option("inputs", inputs, "SVG files and folders (searched recursively)")->required();
    // Options bind straight to the struct's fields, so those left out keep the defaults declared
    // there. The range checks keep cell and column counts positive for the layout arithmetic.
    app.add_option("--cell", options.cell, "picture area of one cell, in pixels")
        ->check(CLI::Range(16, 2048));
    app.add_option("--columns", options.columns, "cells per row")->check(CLI::Range(1, 64));
    app.add_flag("--natural", options.natural, "draw at the SVG's own size unless larger than a cell");
    app.add_flag("--checker", options.checker, "checkerboard behind the pictures");
    app.add_option("--background", background, "sheet colour as RRGGBB");
    app.add_option("--title", options.title, "line of text at the top");
    app.add_option("--font", options.font, "TrueType/OpenType font for the names");
    app.add_flag("--list", list, "print each picture's natural size");
    CLI11_PARSE(app, argc, argv);

    try {
        // stoul throws when the text does not start with a number or the number is too large. The
        // mask keeps the low 24 bits, so "FFF4ECE1" gives F4ECE1.
        options.background = std::uint32_t(std::stoul(background, nullptr, 16)) & 0xFFFFFF;
    } catch (const std::exception&) {
        fmt::print(stderr, "svg-sheet: --background wants RRGGBB, got \"{}\"\n", background);
        return 2;
    }

    std::string error;
    const auto entries = ContactSheet::Collect(inputs, error);
    // Collect returns no entries both for a bad path and for folders without SVGs; the message
    // tells which.
    if (entries.empty()) {
        fmt::print(stderr, "svg-sheet: {}\n", error);
        return 2;
    }

    // Surfaces only: no window or video driver is needed.
    if (TTF_Init() != 0) fmt::print(stderr, "svg-sheet: SDL_ttf: {}\n", TTF_GetError());
    // Only PNG is requested, since SVG has no init flag of its own.
    IMG_Init(IMG_INIT_PNG);

    ContactSheet sheet(options);
    // The outcome is kept rather than acted on at once, so that picture problems are reported and
    // the libraries closed first.
    const bool written = sheet.Render(entries, output, error);
    int bad = 0;
    for (const auto& r : sheet.Results()) {
        // Failed and empty pictures both count as bad and go to stderr; --list prints sizes only
        // for the others.
        if (!r.loaded) {
            fmt::print(stderr, "svg-sheet: {}: failed to load: {}\n", r.label, r.error);
            ++bad;
        } else if (r.empty) {
            fmt::print(stderr, "svg-sheet: {}: draws nothing\n", r.label);
            ++bad;
        } else if (list) {
            fmt::print("{} {}x{}\n", r.label, r.naturalWidth, r.naturalHeight);
        }
    }
    // Render has released its fonts and surfaces by now, which must happen before the libraries
    // shut down.
    IMG_Quit();
    TTF_Quit();
    // A failed write outranks bad pictures, so it exits with 2 even when some were counted.
    if (!written) {
        fmt::print(stderr, "svg-sheet: {}\n", error);
        return 2;
    }
    fmt::print("svg-sheet: {} pictures, {} with problems -> {}\n", entries.size(), bad, output.string());
    return bad == 0 ? 0 : 1;
}
