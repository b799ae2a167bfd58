#include "engine/render/RasterStore.h"

#include "engine/platform/Log.h"

#include <SDL.h>

#include <climits>

#include <fmt/format.h>

#include <memory>
#include <system_error>
#include <utility>

namespace {
// Where the decoder's one buffer for the pixels goes when a caller gave one (DecodeInto): the pixels
// are decoded into their final place, not into a buffer that is then copied.
struct DecodeTarget {
    void* pixels = nullptr;
    std::size_t bytes = 0;
};
thread_local DecodeTarget g_target;
void* QoiAlloc(std::size_t bytes) {
    if (g_target.pixels && bytes == g_target.bytes) return std::exchange(g_target.pixels, nullptr);
    return SDL_malloc(bytes);
}
} // namespace

// Decoded pixels become a surface's own (freed by SDL_FreeSurface), so they come from SDL's allocator.
#define QOI_IMPLEMENTATION
#define QOI_NO_STDIO
#define QOI_MALLOC(size) QoiAlloc(size)
#define QOI_FREE(p) SDL_free(p)
#include <qoi.h>
#undef QOI_NO_STDIO
#undef QOI_IMPLEMENTATION

namespace engine {

namespace {

// 64-bit FNV-1a: art files are small, and a hash over all of their bytes changes with any edit.
std::uint64_t HashOf(const ResourceBytes& bytes) {
    std::uint64_t h = 0xcbf29ce484222325ull;
    for (std::uint8_t b : bytes)
        h = (h ^ b) * 0x100000001b3ull;
    return h;
}

// The channel order of the stored pixels: the game's own (ARGB8888 is B, G, R, A in memory on a
// little-endian machine), so that loading needs no conversion.
constexpr Uint32 kStoredFormat = SDL_PIXELFORMAT_BGRA32;

struct FreeDeleter {
    void operator()(void* p) const { SDL_free(p); }
};

// The whole file, or nothing.
std::vector<std::uint8_t> ReadRasterFile(const std::filesystem::path& file) {
    std::vector<std::uint8_t> bytes;
    SDL_RWops* rw = SDL_RWFromFile(file.string().c_str(), "rb");
    if (!rw) return bytes;
    const Sint64 size = SDL_RWsize(rw);
    if (size > 0 && size < (1 << 30)) {
        bytes.resize(static_cast<std::size_t>(size));
        if (SDL_RWread(rw, bytes.data(), 1, bytes.size()) != bytes.size()) bytes.clear();
    }
    SDL_RWclose(rw);
    return bytes;
}

} // namespace

void RasterStore::AddFolder(std::filesystem::path dir, bool writable) {
    folders_.push_back({std::move(dir), writable});
}

std::string RasterStore::FileName(const ResourceBytes& art, int w, int h) {
    return fmt::format("{:016x}-{}-{}x{}.qoi", HashOf(art), art.size(), w, h);
}

SDL_Surface* RasterStore::Load(const ResourceBytes& art, int w, int h) const {
    if (folders_.empty()) return nullptr;
    const std::string name = FileName(art, w, h);
    for (const Folder& folder : folders_) {
        const std::vector<std::uint8_t> file = ReadRasterFile(folder.dir / name);
        if (file.empty()) continue;
        qoi_desc desc{};
        void* decoded = qoi_decode(file.data(), static_cast<int>(file.size()), &desc, 4);
        if (!decoded) continue;
        if (static_cast<int>(desc.width) != w || static_cast<int>(desc.height) != h) {
            SDL_free(decoded);
            continue;
        }
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(decoded, w, h, 32, w * 4, kStoredFormat);
        if (!surface) {
            SDL_free(decoded);
            return nullptr;
        }
        surface->flags &= ~SDL_PREALLOC; // the surface owns the decoded pixels now
        if (kStoredFormat != SDL_PIXELFORMAT_ARGB8888) {
            SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(surface);
            if (!converted) return nullptr;
            surface = converted;
        }
        ++loads_;
        return surface;
    }
    return nullptr;
}

std::optional<std::vector<std::uint8_t>> RasterStore::Find(const ResourceBytes& art, int w, int h) const {
    const std::string name = FileName(art, w, h);
    for (const Folder& folder : folders_) {
        std::vector<std::uint8_t> file = ReadRasterFile(folder.dir / name);
        // The header: magic, then width and height big-endian.
        if (file.size() < QOI_HEADER_SIZE || file[0] != 'q' || file[1] != 'o' || file[2] != 'i' ||
            file[3] != 'f')
            continue;
        auto be32 = [&file](std::size_t at) {
            return static_cast<std::uint32_t>(file[at]) << 24 |
                   static_cast<std::uint32_t>(file[at + 1]) << 16 |
                   static_cast<std::uint32_t>(file[at + 2]) << 8 | file[at + 3];
        };
        if (be32(4) == static_cast<std::uint32_t>(w) && be32(8) == static_cast<std::uint32_t>(h)) return file;
    }
    return std::nullopt;
}

bool RasterStore::DecodeInto(const std::vector<std::uint8_t>& file, SDL_Surface& target) const {
    if (kStoredFormat != SDL_PIXELFORMAT_ARGB8888 || target.format->format != SDL_PIXELFORMAT_ARGB8888 ||
        target.pitch != target.w * 4 || file.size() > static_cast<std::size_t>(INT_MAX))
        return false;
    const std::size_t bytes = static_cast<std::size_t>(target.w) * static_cast<std::size_t>(target.h) * 4u;
    g_target = {target.pixels, bytes};
    qoi_desc desc{};
    void* decoded = qoi_decode(file.data(), static_cast<int>(file.size()), &desc, 4);
    g_target = {};
    if (decoded == target.pixels) {
        ++loads_;
        return true;
    }
    SDL_free(decoded); // another size than the target's (or nothing)
    return false;
}

bool RasterStore::Save(const ResourceBytes& art, const SDL_Surface& pixels) {
    const Folder* target = nullptr;
    for (const Folder& folder : folders_)
        if (folder.writable) target = &folder;
    if (!target || pixels.format->format != SDL_PIXELFORMAT_ARGB8888 || pixels.w <= 0 || pixels.h <= 0)
        return false;
    auto fail = [this, target](const std::string& why) {
        if (!saveFailed_) LogWarning("rasters are not kept in {}: {}", target->dir.string(), why);
        saveFailed_ = true;
        return false;
    };
    std::error_code ec;
    std::filesystem::create_directories(target->dir, ec);
    if (ec) return fail(ec.message());

    // Encoded from the pixels as they are when they are already in the stored order and packed.
    std::vector<std::uint8_t> packed;
    const void* source = pixels.pixels;
    if (kStoredFormat != SDL_PIXELFORMAT_ARGB8888 || pixels.pitch != pixels.w * 4) {
        packed.resize(static_cast<std::size_t>(pixels.w) * static_cast<std::size_t>(pixels.h) * 4u);
        if (SDL_ConvertPixels(pixels.w, pixels.h, SDL_PIXELFORMAT_ARGB8888, pixels.pixels, pixels.pitch,
                              kStoredFormat, packed.data(), pixels.w * 4) != 0)
            return fail(SDL_GetError());
        source = packed.data();
    }
    const qoi_desc desc{static_cast<unsigned>(pixels.w), static_cast<unsigned>(pixels.h), 4, QOI_SRGB};
    int size = 0;
    std::unique_ptr<void, FreeDeleter> encoded(qoi_encode(source, &desc, &size));
    if (!encoded) return fail("the raster could not be encoded");

    // Written beside and renamed over: a reader (another copy of the game) never sees half a file.
    const std::filesystem::path file = target->dir / FileName(art, pixels.w, pixels.h);
    const std::filesystem::path part = file.string() + fmt::format(".{}.part", SDL_GetTicks64());
    SDL_RWops* rw = SDL_RWFromFile(part.string().c_str(), "wb");
    if (!rw) return fail(SDL_GetError());
    const bool written =
        SDL_RWwrite(rw, encoded.get(), 1, static_cast<std::size_t>(size)) == static_cast<std::size_t>(size);
    const bool closed = SDL_RWclose(rw) == 0;
    if (!written || !closed) {
        std::filesystem::remove(part, ec);
        return fail("the disk refused the file");
    }
    std::filesystem::rename(part, file, ec);
    if (ec) {
        std::filesystem::remove(part, ec);
        return fail(ec.message());
    }
    ++saves_;
    return true;
}

} // namespace engine
