// svg-png: rasterises one SVG to a square PNG with the game's SVG loader
// (SDL2_image), keeping transparency. The build makes the desktop icon's PNG
// sizes with it.
#include <CLI/CLI.hpp>
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    CLI::App app{"Rasterises an SVG to a PNG of N x N pixels", "svg-png"};
    std::string input, output;
    int size = 0;
    app.add_option("input", input, "SVG file")->required()->check(CLI::ExistingFile);
    app.add_option("-o,--output", output, "PNG to write")->required();
    app.add_option("--size", size, "width and height in pixels")->required()->check(CLI::Range(1, 4096));
    CLI11_PARSE(app, argc, argv);

    SDL_RWops* rw = SDL_RWFromFile(input.c_str(), "rb");
    SDL_Surface* picture = rw ? IMG_LoadSizedSVG_RW(rw, size, size) : nullptr;
    if (rw) SDL_RWclose(rw); // the SVG loader leaves its stream open
    if (!picture || picture->w != size || picture->h != size) {
        std::fprintf(stderr, "svg-png: cannot rasterise %s at %d px: %s\n", input.c_str(), size,
                     picture ? "the picture is not square" : IMG_GetError());
        if (picture) SDL_FreeSurface(picture);
        return 1;
    }
    const int rc = IMG_SavePNG(picture, output.c_str());
    SDL_FreeSurface(picture);
    if (rc != 0) {
        std::fprintf(stderr, "svg-png: cannot write %s: %s\n", output.c_str(), IMG_GetError());
        return 1;
    }
    return 0;
}
