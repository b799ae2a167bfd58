/*
 * Maps extensionless resource paths to files under one asset root and caches what it reads. A load
 * first goes through Resolve, which checks the path, tries the extensions of the requested kind
 * and remembers the file found; bytes and parsed JSON are then cached by that file name. Files
 * generated at run time sit in a separate map that is consulted before the disk. One mutex guards
 * all of this state and is released during file access and parsing, so two threads may read the
 * same file, and the first result stored is the one both get.
 */
#include "engine/resources/Resources.h"
#include "engine/resources/JsonText.h"

#include "engine/platform/Log.h"

#include <SDL.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <mutex>
#include <set>
#include <system_error>
#include <unordered_map>

namespace engine {
namespace fs = std::filesystem;

namespace {

// Starts the warning that LoadBytes logs for a missing resource; the path follows it.
constexpr std::string_view kMissingLine = "--------------没找到资源-------------";

// The order within each list is the search order. Unload also walks this list to find cached
// files, so an extension used by one of the kinds below must appear here too.
constexpr std::array<std::string_view, 8> kAllExtensions = {".json", ".bytes", ".svg", ".png",
                                                            ".ogg",  ".wav",   ".otf", ".ttf"};
constexpr std::array<std::string_view, 1> kJsonExtensions = {".json"};
constexpr std::array<std::string_view, 2> kSpriteExtensions = {".svg", ".png"};
constexpr std::array<std::string_view, 1> kTableExtensions = {".bytes"};
constexpr std::array<std::string_view, 2> kAudioExtensions = {".ogg", ".wav"};
constexpr std::array<std::string_view, 2> kFontExtensions = {".otf", ".ttf"};

// The mutex is not recursive: a function that locks it must not be called by one that already
// holds it.
struct State {
    std::mutex mutex;
    fs::path root;          // as given
    fs::path canonicalRoot; // resolved, for the symlink check; empty when the root is not on disk (APK)
    std::unordered_map<std::string, std::shared_ptr<const ResourceBytes>> bytes;
    std::unordered_map<std::string, std::shared_ptr<const nlohmann::json>> json;
    // Where a (kind, path) was found, so a cached load costs no file system calls.
    std::unordered_map<std::string, std::string> located;
    // Files made while running (screen captures), by file name; they outlive cache clears.
    std::unordered_map<std::string, std::shared_ptr<const ResourceBytes>> generated;
    // Counts successful file reads, not cache hits; clearing the cache does not reset it.
    std::uint64_t reads = 0;
};

State& TheState() {
    static State state;
    return state;
}

// Forgets every cached lookup and load; the caller holds the mutex.
void ClearLocked(State& s) {
    s.bytes.clear();
    s.json.clear();
    s.located.clear();
}

struct RootPaths {
    fs::path root;
    fs::path canonicalRoot;
};

// Copies both paths under one lock, so a concurrent SetRoot cannot leave the caller with a
// mismatched pair.
RootPaths CurrentRoot() {
    auto& s = TheState();
    std::lock_guard lock(s.mutex);
    return {s.root, s.canonicalRoot};
}

// Paths can hold anything a caller passed in; keep the log line readable.
std::string Printable(std::string_view path) {
    std::string out;
    for (char c : path) {
        if (c == '\0')
            out += "\\0";
        else if (static_cast<unsigned char>(c) < 0x20)
            out += fmt::format("\\x{:02x}", static_cast<unsigned char>(c));
        else
            out += c;
    }
    return out;
}

std::string Refusal(std::string_view path, std::string_view why) {
    return fmt::format("resource path \"{}\" refused: {}", Printable(path), why);
}

// Outcome of resolving a resource path to a file under the root.
struct Lookup {
    std::string file;  // relative to the root, with extension; empty when not found
    std::string error; // set when the path was refused
};

// Compares whole path components, not characters, so "/data/assets2" is not inside "/data/assets".
// The root counts as inside itself. Both paths must already be canonical, or a link or ".." would
// defeat the comparison.
bool IsInside(const fs::path& canonicalRoot, const fs::path& canonicalFile) {
    auto [rootEnd, fileIt] =
        std::mismatch(canonicalRoot.begin(), canonicalRoot.end(), canonicalFile.begin(), canonicalFile.end());
    return rootEnd == canonicalRoot.end();
}

// Whether `relative` names a readable regular file inside the root. On disk the
// real location must stay inside the root (a symlink may not lead out); under an
// APK there is no file system to ask, so opening it is the test.
enum class Probe { Missing, Found, Escapes };

Probe ProbeFile(const fs::path& root, const fs::path& canonicalRoot, const std::string& relative) {
    fs::path full = root / relative;
    if (canonicalRoot.empty()) {
        SDL_RWops* rw = SDL_RWFromFile(full.string().c_str(), "rb");
        if (!rw) return Probe::Missing;
        SDL_RWclose(rw);
        return Probe::Found;
    }
    std::error_code ec;
    // Looks at the entry itself without following a link; where a link leads is judged from the
    // canonical path below.
    if (!fs::exists(fs::symlink_status(full, ec))) return Probe::Missing;
    fs::path real = fs::weakly_canonical(full, ec);
    if (ec) return Probe::Missing;
    if (!IsInside(canonicalRoot, real)) return Probe::Escapes;
    // A directory counts as missing, so with a folder "UI" on disk the search still goes on to
    // "UI.json".
    return fs::is_regular_file(real, ec) ? Probe::Found : Probe::Missing;
}

// Unload goes through this list to drop located entries, so a kind left out of it would keep its
// old ones.
constexpr std::array<ResourceKind, 6> kKinds = {ResourceKind::Any,    ResourceKind::Json,
                                                ResourceKind::Sprite, ResourceKind::Table,
                                                ResourceKind::Audio,  ResourceKind::Font};

// The kind is part of the key because one path can name different files: "Icon" may be "Icon.json"
// as Json and "Icon.svg" as Sprite.
std::string LocatedKey(std::string_view path, ResourceKind kind) {
    return std::to_string(static_cast<int>(kind)) + ":" + std::string(path);
}

// The path as written comes first, so a caller may give the full file name. For a sprite "UI/Icon"
// the order is "UI/Icon", "UI/Icon.svg", "UI/Icon.png", which makes an SVG win over a PNG of the
// same name.
std::vector<std::string> Candidates(std::string_view path, ResourceKind kind) {
    std::vector<std::string> out{std::string(path)};
    for (std::string_view ext : Resources::Extensions(kind))
        out.push_back(std::string(path) + std::string(ext));
    return out;
}

// Takes the first candidate that is generated or on disk. Only disk finds are remembered; a miss
// is not, so a file that appears later is found without clearing the cache. It locks the mutex
// itself, in short blocks that leave out the file probes.
Lookup Resolve(std::string_view path, ResourceKind kind) {
    if (std::string why = Resources::CheckPath(path); !why.empty()) return {{}, why};
    auto& s = TheState();
    const std::string key = LocatedKey(path, kind);
    {
        std::lock_guard lock(s.mutex);
        if (auto it = s.located.find(key); it != s.located.end()) return {it->second, {}};
    }
    const auto [root, canonicalRoot] = CurrentRoot();
    for (const std::string& candidate : Candidates(path, kind)) {
        {
            std::lock_guard lock(s.mutex);
            // Tested per candidate: a generated file hides a disk file of the same name, but not
            // one that matched an earlier candidate.
            if (s.generated.count(candidate)) return {candidate, {}};
        }
        switch (ProbeFile(root, canonicalRoot, candidate)) {
        case Probe::Found: {
            std::lock_guard lock(s.mutex);
            s.located[key] = candidate;
            return {candidate, {}};
        }
        case Probe::Escapes:
            // Ends the search instead of trying the next extension, so the caller gets the refusal
            // and not a different file.
            return {{}, Refusal(path, "it resolves outside the asset root")};
        case Probe::Missing:
            break;
        }
    }
    return {};
}

// Reads a whole file through SDL_RWops; nullopt when it cannot be opened or read.
std::optional<ResourceBytes> ReadFile(const fs::path& full) {
    SDL_RWops* rw = SDL_RWFromFile(full.string().c_str(), "rb");
    if (!rw) return std::nullopt;
    ResourceBytes data;
    Sint64 size = SDL_RWsize(rw);
    // The size only reserves memory. SDL reports a negative value when it is unknown, so the loop
    // below relies on reading until nothing more arrives.
    if (size > 0) data.reserve(static_cast<std::size_t>(size));
    std::array<std::uint8_t, 64 * 1024> chunk;
    for (;;) {
        std::size_t got = SDL_RWread(rw, chunk.data(), 1, chunk.size());
        if (got == 0) break;
        data.insert(data.end(), chunk.begin(), chunk.begin() + static_cast<std::ptrdiff_t>(got));
    }
    SDL_RWclose(rw);
    return data;
}

bool HasExtension(std::string_view name, std::string_view ext) {
    // The strict comparison keeps a file named just ".json" from matching, which would leave an
    // empty stem.
    return name.size() > ext.size() && name.substr(name.size() - ext.size()) == ext;
}

// Returns the name unchanged when no extension of the kind matches; List relies on that to skip
// other files.
std::string StripKnownExtension(std::string_view name, ResourceKind kind) {
    for (std::string_view ext : Resources::Extensions(kind)) {
        if (HasExtension(name, ext)) return std::string(name.substr(0, name.size() - ext.size()));
    }
    return std::string(name);
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

// A folder given by flag is final: if it does not exist the search fails instead of falling back
// to the usual places. Otherwise the first existing folder wins. `error` is written only on
// failure.
std::optional<fs::path> Resources::FindAssetRoot(const std::optional<fs::path>& assetsFlag,
                                                 const fs::path& baseDir, std::string& error) {
    std::error_code ec;
    if (assetsFlag) {
        if (fs::is_directory(*assetsFlag, ec)) return *assetsFlag;
        error = fmt::format("the asset folder \"{}\" given by --assets does not exist", assetsFlag->string());
        return std::nullopt;
    }
    // A portable folder, the installed layout (<prefix>/bin/seatwise and
    // <prefix>/share/seatwise), then the build tree (build/<preset>/src/app/seatwise
    // and build/<preset>/assets).
    const std::array<fs::path, 3> tried = {baseDir / "assets",
                                           (baseDir / ".." / "share" / "seatwise").lexically_normal(),
                                           (baseDir / ".." / ".." / "assets").lexically_normal()};
    for (const fs::path& dir : tried) {
        if (fs::is_directory(dir, ec)) return dir;
    }
    error = fmt::format("no asset folder found (tried \"{}\", \"{}\" and \"{}\"); pass --assets DIR",
                        tried[0].string(), tried[1].string(), tried[2].string());
    return std::nullopt;
}

std::optional<fs::path> Resources::FindAssetRoot(const std::optional<fs::path>& assetsFlag,
                                                 std::string& error) {
#ifdef __ANDROID__
    // Assets live inside the APK; SDL_RWFromFile reads them by relative path.
    if (!assetsFlag) return fs::path();
#endif
    fs::path baseDir;
    // SDL allocates this string, so it is released with SDL_free once copied. A null result falls
    // back to the current directory.
    if (char* base = SDL_GetBasePath()) {
        baseDir = base;
        SDL_free(base);
    } else {
        baseDir = fs::current_path();
    }
    return FindAssetRoot(assetsFlag, baseDir, error);
}

// The canonical path is worked out before locking. It stays empty for an empty root, a root that
// is not a directory or a failed lookup, and ProbeFile then tests files by opening them. The
// caches must be cleared because their file names are relative to the old root.
void Resources::SetRoot(const fs::path& root) {
    std::error_code ec;
    fs::path canonical;
    if (!root.empty() && fs::is_directory(root, ec)) canonical = fs::canonical(root, ec);
    auto& s = TheState();
    std::lock_guard lock(s.mutex);
    s.root = root;
    s.canonicalRoot = ec ? fs::path() : canonical;
    ClearLocked(s);
}

fs::path Resources::Root() {
    auto& s = TheState();
    std::lock_guard lock(s.mutex);
    return s.root;
}

// Returns the reason for a refusal, or an empty string when the path is acceptable. It looks at
// the text alone and touches no file.
std::string Resources::CheckPath(std::string_view path) {
    if (path.empty()) return "empty resource path refused";
    if (path.find('\0') != std::string_view::npos) return Refusal(path, "it contains a NUL byte");
    if (path.find('\\') != std::string_view::npos)
        return Refusal(path, "it contains a backslash (use \"/\")");
    if (path.front() == '/') return Refusal(path, "it is absolute");
    std::size_t start = 0;
    // The `<=` makes a trailing slash yield a last empty segment, so "UI/" is refused like
    // "UI//Item". Segments are compared whole: "a..b" is accepted, while "UI/../Icon" is refused
    // although it would stay inside the root.
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        std::string_view segment = path.substr(start, end - start);
        if (segment == "..") return Refusal(path, "a \"..\" segment would leave the asset root");
        if (segment.empty() || segment == ".") return Refusal(path, "it has an empty or \".\" segment");
        start = end + 1;
    }
    return {};
}

// The spans view constant arrays with static lifetime, so callers may keep them.
std::span<const std::string_view> Resources::Extensions(ResourceKind kind) {
    switch (kind) {
    case ResourceKind::Any:
        return kAllExtensions;
    case ResourceKind::Json:
        return kJsonExtensions;
    case ResourceKind::Sprite:
        return kSpriteExtensions;
    case ResourceKind::Table:
        return kTableExtensions;
    case ResourceKind::Audio:
        return kAudioExtensions;
    case ResourceKind::Font:
        return kFontExtensions;
    }
    // Reached by a value that has no case above.
    return kAllExtensions;
}

// Logs nothing, and gives nullopt for a refused path as well as a missing one; LoadBytes is the
// call that tells them apart.
std::optional<std::string> Resources::Locate(std::string_view path, ResourceKind kind) {
    Lookup found = Resolve(path, kind);
    if (found.file.empty()) return std::nullopt;
    return found.file;
}

bool Resources::Exists(std::string_view path, ResourceKind kind) {
    return Locate(path, kind).has_value();
}

// The caches are keyed by the file found, so "UI/Icon" and "UI/Icon.svg" share one copy when both
// lead to the same file. The returned pointer stays valid after Unload or ClearCache, which only
// drop the cache's own reference.
std::shared_ptr<const ResourceBytes> Resources::LoadBytes(std::string_view path, ResourceKind kind) {
    Lookup found = Resolve(path, kind);
    if (!found.error.empty()) {
        LogError("{}", found.error);
        return nullptr;
    }
    if (found.file.empty()) {
        LogWarning("{} {}", kMissingLine, Printable(path));
        return nullptr;
    }
    auto& s = TheState();
    fs::path root;
    {
        std::lock_guard lock(s.mutex);
        if (auto it = s.generated.find(found.file); it != s.generated.end()) return it->second;
        if (auto it = s.bytes.find(found.file); it != s.bytes.end()) return it->second;
        root = s.root;
    }
    std::optional<ResourceBytes> data = ReadFile(root / found.file);
    if (!data) {
        LogError("cannot read resource \"{}\" ({}): {}", Printable(path), found.file, SDL_GetError());
        return nullptr;
    }
    auto shared = std::make_shared<const ResourceBytes>(std::move(*data));
    std::lock_guard lock(s.mutex);
    ++s.reads;
    // Another thread may have loaded it meanwhile; keep one copy.
    return s.bytes.try_emplace(found.file, std::move(shared)).first->second;
}

std::optional<std::string> Resources::LoadText(std::string_view path, ResourceKind kind) {
    auto data = LoadBytes(path, kind);
    if (!data) return std::nullopt;
    return std::string(data->begin(), data->end());
}

// Parsed documents have their own cache beside the raw bytes, so a repeated call neither reads nor
// parses. A malformed file is not cached as JSON: each call parses it again and logs the error.
std::shared_ptr<const nlohmann::json> Resources::LoadJson(std::string_view path) {
    std::optional<std::string> file = Locate(path, ResourceKind::Json);
    auto& s = TheState();
    if (file) {
        std::lock_guard lock(s.mutex);
        if (auto it = s.json.find(*file); it != s.json.end()) return it->second;
    }
    auto data = LoadBytes(path, ResourceKind::Json); // logs missing or refused paths
    if (!data || !file) return nullptr;
    std::shared_ptr<const nlohmann::json> parsed;
    try {
        parsed = std::make_shared<const nlohmann::json>(JsonText::Parse(*data));
    } catch (const nlohmann::json::exception& e) {
        LogError("{}: malformed JSON: {}", *file, e.what());
        return nullptr;
    }
    std::lock_guard lock(s.mutex);
    return s.json.try_emplace(*file, std::move(parsed)).first->second;
}

// Lists the files directly in the folder, without extensions and without descending. The result is
// also empty when the root has no canonical path, as inside an APK. Generated files are not
// included, because only the disk is walked.
std::vector<std::string> Resources::List(std::string_view folder, ResourceKind kind) {
    if (std::string why = CheckPath(folder); !why.empty()) {
        LogError("{}", why);
        return {};
    }
    const auto [root, canonicalRoot] = CurrentRoot();
    std::error_code ec;
    fs::path dir = fs::weakly_canonical(root / folder, ec);
    if (ec || canonicalRoot.empty() || !IsInside(canonicalRoot, dir) || !fs::is_directory(dir, ec)) return {};

    // The set merges files that differ only by extension: "Icon.svg" and "Icon.png" both become
    // one "Icon" entry.
    std::set<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(dir, ec)) {
        std::string name = entry.path().filename().string();
        std::string stem = StripKnownExtension(name, kind);
        if (stem == name) continue; // not a file of this kind
        // Drops folders whose name ends like a file and links that lead outside the root.
        if (ProbeFile(root, canonicalRoot, std::string(folder) + "/" + name) != Probe::Found) continue;
        names.insert(std::string(folder) + "/" + stem);
    }
    std::vector<std::string> out(names.begin(), names.end());
    // The set is in plain byte order, which puts "Item10" before "Item2"; this sort puts "Item2"
    // first.
    std::sort(out.begin(), out.end(),
              [](const std::string& a, const std::string& b) { return NaturalLess(a, b); });
    return out;
}

void Resources::Unload(std::string_view path) {
    // Cache keys are file names: the exact name, or the path with any extension.
    auto& s = TheState();
    std::lock_guard lock(s.mutex);
    s.bytes.erase(std::string(path));
    s.json.erase(std::string(path));
    // The located entries go too, so the next load searches the disk again and can pick another
    // extension.
    for (ResourceKind kind : kKinds)
        s.located.erase(LocatedKey(path, kind));
    for (std::string_view ext : kAllExtensions) {
        std::string key = std::string(path) + std::string(ext);
        s.bytes.erase(key);
        s.json.erase(key);
    }
}

// `extension` is appended as given, so it must include the dot for loads without an extension to
// find the file. Adding the same name again replaces the stored bytes; holders of the earlier ones
// keep them.
bool Resources::AddGenerated(std::string_view path, std::string_view extension, ResourceBytes bytes) {
    if (std::string why = CheckPath(path); !why.empty()) {
        LogError("{}", why);
        return false;
    }
    auto& s = TheState();
    std::lock_guard lock(s.mutex);
    s.generated[std::string(path) + std::string(extension)] =
        std::make_shared<const ResourceBytes>(std::move(bytes));
    s.located.clear(); // a path looked up before may now name the new file
    return true;
}

// The root, the generated files and the read count are kept.
void Resources::ClearCache() {
    auto& s = TheState();
    std::lock_guard lock(s.mutex);
    ClearLocked(s);
}

std::uint64_t Resources::ReadCount() {
    auto& s = TheState();
    std::lock_guard lock(s.mutex);
    return s.reads;
}

// Orders text with runs of digits compared as numbers, so "Item2" comes before "Item10". The
// numbers are never converted, so a run of any length works without overflow.
bool NaturalLess(std::string_view a, std::string_view b) {
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (IsDigit(a[i]) && IsDigit(b[j])) {
            std::size_t ai = i, bj = j;
            while (ai < a.size() && a[ai] == '0')
                ++ai;
            while (bj < b.size() && b[bj] == '0')
                ++bj;
            std::size_t ae = ai, be = bj;
            while (ae < a.size() && IsDigit(a[ae]))
                ++ae;
            while (be < b.size() && IsDigit(b[be]))
                ++be;
            // With leading zeros skipped, the run with more digits is the larger number: for "2"
            // and "10" the lengths are 1 and 2. Equal lengths can then be compared as text.
            if (ae - ai != be - bj) return ae - ai < be - bj;
            if (int c = a.substr(ai, ae - ai).compare(b.substr(bj, be - bj)); c != 0) return c < 0;
            // Equal values with different zeros are settled here, before the rest of the text:
            // "1b" comes before "01a". Two names that differ therefore never compare as equal.
            if (ae - i != be - j) return ae - i < be - j; // "1" before "01"
            i = ae;
            j = be;
            continue;
        }
        // Compared as unsigned, so non-ASCII bytes sort after ASCII on every platform.
        if (a[i] != b[j]) return static_cast<unsigned char>(a[i]) < static_cast<unsigned char>(b[j]);
        ++i;
        ++j;
    }
    // At least one side is used up here, so the shorter remainder comes first: "Item" before
    // "Item2".
    return a.size() - i < b.size() - j;
}

} // namespace engine
