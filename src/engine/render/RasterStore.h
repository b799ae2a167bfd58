#pragma once
// Rasters of vector art kept on disk between runs, so that a start draws its
// art from stored pixels instead of running the SVG rasteriser again. A raster
// is stored under the art's bytes and its pixel size: changed art or another
// screen size simply misses, and nothing has to be cleared by hand.
//
// Stores are searched in order: first the ones shipped with the game (written
// by the content build for the start-up screens at the phone sizes; read
// only), then the player's cache folder, where new rasters are written. Files
// are QOI (lossless, and several times faster to decode than PNG) with the
// channels in the game's own order (B, G, R, A), so a loaded raster is used as
// it is decoded; a file that is unreadable or of the wrong size is ignored and
// written again. A cache folder that cannot be made only costs the time of
// rasterising.
#include "engine/resources/Resources.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

struct SDL_Surface;

namespace engine {

class RasterStore {
public:
    // A folder rasters are read from; `writable` also receives the ones made at run time.
    void AddFolder(std::filesystem::path dir, bool writable);

    // The stored pixels (ARGB8888) of this art at w x h; null when no store has them.
    SDL_Surface* Load(const ResourceBytes& art, int w, int h) const;
    // The stored file of this art at w x h (its header checked); nullopt when no store has one.
    std::optional<std::vector<std::uint8_t>> Find(const ResourceBytes& art, int w, int h) const;
    // Decodes a file Find gave straight into `target` (ARGB8888, of the raster's size, rows packed),
    // with no buffer of its own; false (target left as it was or part written) when it does not decode.
    bool DecodeInto(const std::vector<std::uint8_t>& file, SDL_Surface& target) const;
    // Keeps `pixels` (ARGB8888) of this art in the writable folder; false when it could not.
    bool Save(const ResourceBytes& art, const SDL_Surface& pixels);

    // The file name a raster of this art at w x h is stored under.
    static std::string FileName(const ResourceBytes& art, int w, int h);

    // Rasters read and written so far.
    std::uint64_t Loads() const { return loads_; }
    std::uint64_t Saves() const { return saves_; }

private:
    struct Folder {
        std::filesystem::path dir;
        bool writable;
    };
    std::vector<Folder> folders_;
    mutable std::uint64_t loads_ = 0;
    std::uint64_t saves_ = 0;
    bool saveFailed_ = false; // reported once
};

} // namespace engine
