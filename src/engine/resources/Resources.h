#pragma once
// Loading by resource path ("UI/MainPanel", "Map/Map_1", "ExcleData/GameConfigurations")
// from the asset root. A resource path names a file without its extension; the
// loader tries the extensions of the requested kind in order, and also accepts
// an exact file name ("Font/Game.otf"). Every file is read through SDL_RWops so
// the same code reads from the APK on Android.
//
// A path that would leave the asset root is refused and never opened. A missing
// resource logs "--------------没找到资源-------------" with the path and loads as
// empty. Where a path was found, its loaded bytes and its parsed JSON are cached
// until Unload/ClearCache (a file changed or removed meanwhile is seen after that).
//
// Process-wide, like the file system it wraps; safe to call from any thread.
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

using ResourceBytes = std::vector<std::uint8_t>;

// What a load expects; picks the extensions tried after the exact name.
enum class ResourceKind {
    Any,    // every extension below, in this order
    Json,   // ".json" (prefabs, maps, settings)
    Sprite, // ".svg", then ".png"
    Table,  // ".bytes"
    Audio,  // ".ogg", then ".wav"
    Font,   // ".otf", then ".ttf"
};

class Resources {
public:
    // The asset root for this run: `assetsFlag` (--assets) when given; else the
    // folder "assets" beside the executable (a portable folder); else the
    // installed layout, "../share/seatwise" from the executable (<prefix>/bin and
    // <prefix>/share/seatwise, so an installed tree can move); else the build
    // tree's asset folder, "../../assets" from the executable
    // (build/<preset>/src/app/seatwise next to build/<preset>/assets). Returns
    // nullopt with `error` naming every folder tried. `baseDir` is the
    // executable's folder (SDL_GetBasePath in the overload without it).
    static std::optional<std::filesystem::path>
    FindAssetRoot(const std::optional<std::filesystem::path>& assetsFlag,
                  const std::filesystem::path& baseDir, std::string& error);
    static std::optional<std::filesystem::path>
    FindAssetRoot(const std::optional<std::filesystem::path>& assetsFlag, std::string& error);

    // Sets the asset root and empties the cache.
    static void SetRoot(const std::filesystem::path& root);
    static std::filesystem::path Root();

    // Empty when `path` is a safe resource path; otherwise the reason, naming it.
    // Refused: empty, absolute, "..", "." or empty segments, backslashes, NUL bytes.
    static std::string CheckPath(std::string_view path);
    // The extensions tried for a kind, in order.
    static std::span<const std::string_view> Extensions(ResourceKind kind);

    // The file (relative to the root, with its extension) that `path` resolves
    // to, or nullopt when none exists or the path is refused. Logs nothing.
    static std::optional<std::string> Locate(std::string_view path, ResourceKind kind = ResourceKind::Any);
    static bool Exists(std::string_view path, ResourceKind kind = ResourceKind::Any);

    // Whole file contents; nullptr (and one log line) when missing or refused.
    // The returned buffer stays valid after Unload/ClearCache.
    static std::shared_ptr<const ResourceBytes> LoadBytes(std::string_view path,
                                                          ResourceKind kind = ResourceKind::Any);
    static std::optional<std::string> LoadText(std::string_view path, ResourceKind kind = ResourceKind::Json);
    // Parsed JSON ("//" and "/* */" comments allowed); nullptr when missing,
    // refused or malformed (the parse error, with the file, is logged).
    static std::shared_ptr<const nlohmann::json> LoadJson(std::string_view path);

    // Resource paths (without extension) of the files of `kind` directly in
    // `folder`, in natural order ("Nan_2" before "Nan_10"). Empty when the folder
    // is missing or refused.
    static std::vector<std::string> List(std::string_view folder, ResourceKind kind = ResourceKind::Any);

    // A file made while running (a screen capture) under resource `path` with `extension` (".png"):
    // loaded like a file of the asset root, ahead of one there, until the process ends. False (logged)
    // for a refused path.
    static bool AddGenerated(std::string_view path, std::string_view extension, ResourceBytes bytes);

    // Drops the cached bytes and JSON of one resource / of all resources.
    static void Unload(std::string_view path);
    static void ClearCache();

    // How many files were actually read since start (the cache's hits do not count).
    static std::uint64_t ReadCount();
};

// "a2" < "a10": digit runs compare by value, everything else byte by byte.
bool NaturalLess(std::string_view a, std::string_view b);

} // namespace engine
