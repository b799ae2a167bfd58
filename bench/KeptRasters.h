#pragma once
// The raster store of one benchmark process: empty when the process starts, so
// the first run of a benchmark rasterises the art (and keeps it) and later runs
// read it back, as every start after a player's first one does.
#include "engine/render/Renderer.h"
#include "engine/render/SpriteCache.h"

#include <cstdlib>
#include <filesystem>
#include <string>

namespace bench {

class KeptRasters {
public:
    // Gives the renderer's sprite cache this process's store.
    static void Use(engine::Renderer& renderer) { renderer.Sprites().Store().AddFolder(Get().dir_, true); }
    ~KeptRasters() {
        std::error_code ec;
        if (!dir_.empty()) std::filesystem::remove_all(dir_, ec);
    }

private:
    static const KeptRasters& Get() {
        static const KeptRasters rasters;
        return rasters;
    }
    KeptRasters() {
        std::string pattern = (std::filesystem::temp_directory_path() / "seatwise-rasters-XXXXXX").string();
        if (mkdtemp(pattern.data())) dir_ = pattern;
    }
    std::filesystem::path dir_;
};

} // namespace bench
