/*
 * Draws SVG files as a labelled grid on one software surface and saves that as a PNG. Collect
 * turns files and folders into entries; Render sizes the sheet from their number, then DrawCell
 * loads, places and labels them one by one. A picture that fails or draws nothing does not stop
 * the run: its cell gets a red bar and its outcome joins results_, in entry order. SDL_ttf must be
 * initialised before Render, or the sheet has no text.
 */
#include "ContactSheet.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <memory>

#include <fmt/core.h>

namespace {

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
// unique_ptr skips its deleter for null, so a font that failed to open never reaches
// TTF_CloseFont.
struct FontDeleter {
    void operator()(TTF_Font* f) const { TTF_CloseFont(f); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;
using FontPtr = std::unique_ptr<TTF_Font, FontDeleter>;

// Used once around the whole grid and once on each side of every cell, so a 160 pixel cell takes a
// stride of 180.
constexpr int kPad = 10;

// Turns 0xRRGGBB into the surface's own pixel layout, fully opaque.
std::uint32_t MapRgb(SDL_Surface* s, std::uint32_t rgb) {
    return SDL_MapRGB(s->format, (rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

bool IsSvg(const std::filesystem::path& p) {
    auto ext = p.extension().string();
    // Lowercasing lets "A.SVG" count too. The unsigned char parameter matters: tolower is
    // undefined for negative values.
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext == ".svg";
}

} // namespace

ContactSheet::ContactSheet(Options options) : options_(std::move(options)) {
    // Without a title the height stays 0 and the grid starts at the top edge.
    if (!options_.title.empty()) titleHeight_ = 40;
}

std::vector<ContactSheet::Entry> ContactSheet::Collect(const std::vector<std::filesystem::path>& inputs,
                                                       std::string& error) {
    std::vector<Entry> entries;
    for (const auto& input : inputs) {
        // With an error code the checks below report a missing path as false instead of throwing,
        // so it ends in the error branch.
        std::error_code ec;
        if (std::filesystem::is_directory(input, ec)) {
            std::vector<Entry> found;
            for (const auto& item : std::filesystem::recursive_directory_iterator(input, ec)) {
                if (item.is_regular_file() && IsSvg(item.path())) {
                    // For the input "Icon", the file "Icon/Food/Egg.svg" is labelled "Food/Egg",
                    // with forward slashes on every platform.
                    auto rel = std::filesystem::relative(item.path(), input).replace_extension();
                    found.push_back({item.path(), rel.generic_string()});
                }
            }
            // Directory order is unspecified; sorting makes the sheet repeatable. Each folder is
            // sorted by itself, so the inputs keep their given order.
            std::sort(found.begin(), found.end(),
                      [](const Entry& a, const Entry& b) { return a.label < b.label; });
            entries.insert(entries.end(), found.begin(), found.end());
        } else if (std::filesystem::is_regular_file(input, ec)) {
            // A file named directly is taken whatever its extension, and its label is the bare
            // name.
            entries.push_back({input, input.stem().string()});
        } else {
            // One bad input drops everything collected so far.
            error = fmt::format("not a file or folder: {}", input.string());
            return {};
        }
    }
    if (entries.empty()) error = "no .svg files found";
    return entries;
}

bool ContactSheet::IsEmpty(SDL_Surface* surface) {
    // ARGB8888 puts alpha in the top byte, whatever format the loader chose. If the conversion
    // fails, the picture counts as not empty.
    SurfacePtr argb(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0));
    if (!argb) return false;
    SDL_LockSurface(argb.get());
    bool empty = true;
    for (int y = 0; y < argb->h && empty; ++y) {
        // The pitch is in bytes and may exceed 4 * w, so the row address is computed on bytes.
        const auto* row = reinterpret_cast<const std::uint32_t*>(
            static_cast<const std::uint8_t*>(argb->pixels) + y * argb->pitch);
        for (int x = 0; x < argb->w; ++x) {
            // Any alpha above 0 counts as drawn, even 1 of 255.
            if ((row[x] >> 24) != 0) {
                empty = false;
                break;
            }
        }
    }
    SDL_UnlockSurface(argb.get());
    return empty;
}

// The caller owns the returned surface. On null, result.error says why; the natural size is filled
// in as soon as the first pass succeeds.
SDL_Surface* ContactSheet::LoadPicture(const Entry& entry, Result& result) const {
    const std::string path = entry.file.string();
    // First pass at the document's own size, to learn it and to keep its aspect.
    SurfacePtr natural(IMG_Load(path.c_str()));
    if (!natural) {
        result.error = IMG_GetError();
        return nullptr;
    }
    result.naturalWidth = natural->w;
    result.naturalHeight = natural->h;
    const int cell = options_.cell;
    const bool fits = natural->w <= cell && natural->h <= cell;
    if (options_.natural && fits) return natural.release();

    // The smaller ratio makes both sides fit: 300x150 in a 160 cell becomes 160x80, and 32x32
    // grows to 160x160.
    const double scale = std::min(double(cell) / natural->w, double(cell) / natural->h);
    // Rounds to nearest but never to 0: 1000x2 would get a height of 0.32, which is raised to 1.
    const int w = std::max(1, int(natural->w * scale + 0.5));
    const int h = std::max(1, int(natural->h * scale + 0.5));
    // Rasterises the file again at the final size, because scaling the first pass would blur it.
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    if (!rw) {
        result.error = SDL_GetError();
        return nullptr;
    }
    SDL_Surface* sized = IMG_LoadSizedSVG_RW(rw, w, h);
    SDL_RWclose(rw);
    if (!sized) result.error = IMG_GetError();
    return sized;
}

void ContactSheet::DrawChecker(SDL_Surface* sheet, int x, int y) const {
    const int tile = 10;
    for (int ty = 0; ty < options_.cell; ty += tile) {
        for (int tx = 0; tx < options_.cell; tx += tile) {
            // Clips the last tiles to the cell: with a cell of 16 the second tile is 6 wide.
            SDL_Rect r{x + tx, y + ty, std::min(tile, options_.cell - tx),
                       std::min(tile, options_.cell - ty)};
            // Neighbours differ by one tile in the sum, so (0,0) is dark, (10,0) light and (10,10)
            // dark again.
            const bool dark = ((tx + ty) / tile) % 2 == 0;
            SDL_FillRect(sheet, &r, MapRgb(sheet, dark ? 0xCFCFCF : 0xF7F7F7));
        }
    }
}

void ContactSheet::DrawLabel(SDL_Surface* sheet, TTF_Font* font, const std::string& text, int x, int y,
                             int width, std::uint32_t rgb) const {
    // A null font is allowed and simply draws nothing.
    if (!font || text.empty()) return;
    SDL_Color color{Uint8((rgb >> 16) & 0xFF), Uint8((rgb >> 8) & 0xFF), Uint8(rgb & 0xFF), 255};
    SurfacePtr label(TTF_RenderUTF8_Blended(font, text.c_str(), color));
    if (!label) return;
    // Long names keep their tail, which is where names differ.
    SDL_Rect src{std::max(0, label->w - width), 0, std::min(label->w, width), label->h};
    // Centres the text. A 100 pixel label in a width of 170 starts at x + 35; a 200 pixel one
    // loses its first 30 pixels and starts at x.
    SDL_Rect dst{x + (width - src.w) / 2, y, src.w, src.h};
    SDL_BlitSurface(label.get(), &src, sheet, &dst);
}

void ContactSheet::DrawCell(SDL_Surface* sheet, TTF_Font* font, int index, const Entry& entry) {
    // Rows are taller than columns are wide by the label height. With 8 columns, 160 pixel cells
    // and no title, index 9 is column 1, row 1, so x = 200 and y = 222.
    const int stride = options_.cell + 2 * kPad;
    const int x = kPad + (index % options_.columns) * stride + kPad;
    const int y = titleHeight_ + kPad + (index / options_.columns) * (stride + labelHeight_) + kPad;

    Result result;
    result.label = entry.label;
    if (options_.checker) {
        DrawChecker(sheet, x, y);
    } else {
        SDL_Rect frame{x, y, options_.cell, options_.cell};
        SDL_FillRect(sheet, &frame, MapRgb(sheet, 0xFFFFFF));
    }

    SurfacePtr picture(LoadPicture(entry, result));
    if (picture) {
        result.loaded = true;
        result.empty = IsEmpty(picture.get());
        // Blending lets the checkerboard or white frame show through transparent parts.
        SDL_SetSurfaceBlendMode(picture.get(), SDL_BLENDMODE_BLEND);
        SDL_Rect dst{x + (options_.cell - picture->w) / 2, y + (options_.cell - picture->h) / 2, picture->w,
                     picture->h};
        SDL_BlitSurface(picture.get(), nullptr, sheet, &dst);
    }
    if (!result.loaded || result.empty) {
        // A red bar says "look here" from across the sheet.
        SDL_Rect bar{x, y + options_.cell / 2 - 4, options_.cell, 8};
        SDL_FillRect(sheet, &bar, MapRgb(sheet, 0xE0413A));
    }
    const std::uint32_t ink = result.loaded && !result.empty ? 0x4A3428 : 0xE0413A;
    // The label may reach 5 pixels past the cell on each side, which still leaves 10 between
    // neighbours.
    DrawLabel(sheet, font, entry.label, x - kPad / 2, y + options_.cell + 4, options_.cell + kPad, ink);
    results_.push_back(std::move(result));
}

bool ContactSheet::Render(const std::vector<Entry>& entries, const std::filesystem::path& output,
                          std::string& error) {
    results_.clear();
    const int count = int(entries.size());
    // Three entries shrink an 8 column sheet to 3; no entries still give 1, which keeps the
    // division below valid.
    const int columns = std::max(1, std::min(options_.columns, count));
    // DrawCell places by this field, so it must agree with the width computed here.
    options_.columns = columns;
    // Rounds up: 17 entries in 8 columns need 3 rows.
    const int rows = (count + columns - 1) / columns;
    const int stride = options_.cell + 2 * kPad;
    const int width = 2 * kPad + columns * stride;
    const int height = titleHeight_ + 2 * kPad + rows * (stride + labelHeight_);

    SurfacePtr sheet(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!sheet) {
        error = fmt::format("cannot make a {}x{} sheet: {}", width, height, SDL_GetError());
        return false;
    }
    SDL_FillRect(sheet.get(), nullptr, MapRgb(sheet.get(), options_.background));

    // A missing font is not fatal; the pictures are still drawn.
    FontPtr font(TTF_OpenFont(options_.font.string().c_str(), 14));
    FontPtr titleFont(TTF_OpenFont(options_.font.string().c_str(), 24));
    if (!font) fmt::print(stderr, "svg-sheet: no font ({}); names are left out\n", TTF_GetError());
    if (titleFont) DrawLabel(sheet.get(), titleFont.get(), options_.title, 0, 10, width, 0x4A3428);

    for (int i = 0; i < count; ++i)
        DrawCell(sheet.get(), font.get(), i, entries[i]);

    // results_ is already complete here, so callers can report on pictures even when the write
    // fails.
    if (IMG_SavePNG(sheet.get(), output.string().c_str()) != 0) {
        error = fmt::format("cannot write {}: {}", output.string(), IMG_GetError());
        return false;
    }
    return true;
}
