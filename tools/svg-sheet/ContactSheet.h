#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

// A grid of rasterised SVGs, each with its name under it, written as one PNG.
class ContactSheet {
public:
    struct Options {
        int cell = 160; // edge of the square picture area of one cell, in pixels
        int columns = 8;
        bool natural = false; // draw at the SVG's own size (shrunk only when larger than a cell)
        bool checker = false; // checkerboard behind each picture, to show transparency
        std::uint32_t background = 0xF4ECE1; // RGB of the sheet
        std::string title;
        std::filesystem::path font = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
    };

    struct Entry {
        std::filesystem::path file;
        std::string label;
    };

    // Outcome of one picture, for the caller's summary.
    struct Result {
        std::string label;
        int naturalWidth = 0;
        int naturalHeight = 0;
        bool loaded = false;
        bool empty = false; // parsed, but not a single pixel is drawn
        std::string error;
    };

    explicit ContactSheet(Options options);

    // Files and folders (searched recursively for .svg, sorted); a label is the
    // path relative to the folder it was found under.
    static std::vector<Entry> Collect(const std::vector<std::filesystem::path>& inputs, std::string& error);

    // Renders every entry and writes the PNG; returns false (with a message) when
    // the sheet cannot be written. Per-picture failures are reported in Results.
    bool Render(const std::vector<Entry>& entries, const std::filesystem::path& output, std::string& error);

    const std::vector<Result>& Results() const { return results_; }

private:
    SDL_Surface* LoadPicture(const Entry& entry, Result& result) const;
    void DrawCell(SDL_Surface* sheet, TTF_Font* font, int index, const Entry& entry);
    void DrawLabel(SDL_Surface* sheet, TTF_Font* font, const std::string& text, int x, int y, int width,
                   std::uint32_t rgb) const;
    void DrawChecker(SDL_Surface* sheet, int x, int y) const;

    static bool IsEmpty(SDL_Surface* surface);

    Options options_;
    std::vector<Result> results_;
    int labelHeight_ = 22;
    int titleHeight_ = 0;
};
