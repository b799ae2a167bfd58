/*
 * Records drawing calls as commands, compares two recordings and plays one back through SDL. Begin
 * resets the list; Fill, Copy and Mesh then work out the pixels they may touch and hand the
 * command to Push, which cuts those bounds to the clip in force. ChangedArea compares two lists
 * and turns the differences into a few rectangles, LastOpaqueCover tells where a redraw of one may
 * start, and Replay draws it. Comparison and culling both rely on the bounds, so bounds that are
 * too small leave stale pixels behind.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

namespace {
// Red goes in the top byte and alpha in the lowest. LastOpaqueCover and Replay take the value
// apart by these positions.
std::uint32_t Pack(Color c) {
    return (std::uint32_t{c.R8()} << 24) | (std::uint32_t{c.G8()} << 16) | (std::uint32_t{c.B8()} << 8) |
           c.A8();
}
bool SameBytes(const void* a, const void* b, std::size_t n) {
    // An empty vector's data() may be null, which memcmp must not be given even for zero bytes.
    return n == 0 || std::memcmp(a, b, n) == 0;
}
bool Empty(const SDL_Rect& r) {
    return r.w <= 0 || r.h <= 0;
}
// The smallest rect holding both (an empty one adds nothing).
SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
    if (Empty(a)) return b;
    if (Empty(b)) return a;
    SDL_Rect out;
    SDL_UnionRect(&a, &b, &out);
    return out;
}
SDL_Rect Intersection(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect out{0, 0, 0, 0};
    // Rectangles that merely touch share no pixel and give the zero rect.
    if (!SDL_IntersectRect(&a, &b, &out)) return {0, 0, 0, 0};
    return out;
}
bool Contains(const SDL_Rect& outer, const SDL_Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}
// The whole pixels a float rect touches.
SDL_Rect Covering(float x0, float y0, float x1, float y1) {
    // Rounds outwards: x from 1.2 to 3.5 gives left 1 and right 4, so a width of 3.
    const int l = static_cast<int>(std::floor(x0)), t = static_cast<int>(std::floor(y0));
    const int r = static_cast<int>(std::ceil(x1)), b = static_cast<int>(std::ceil(y1));
    return {l, t, std::max(0, r - l), std::max(0, b - t)};
}
// Drawing with these may place pixels differently when a clip cuts it (the copy's scaling and the
// triangle set-up start from the clipped edge), so such a command is redrawn whole or not at all.
bool ShiftsUnderClip(const DrawList::Command& c) {
    if (c.kind == DrawList::Kind::Mesh) return true;
    // An unscaled, unmirrored copy maps pixel to pixel, so a clip just hides part of it.
    return c.kind == DrawList::Kind::Copy && (c.flip != 0 || c.from.w != c.to.w || c.from.h != c.to.h);
}
} // namespace

std::uint64_t DrawList::SerialOf(SDL_Texture* texture) {
    if (!texture) return 0;
    static std::uint64_t next = 0;
    // The number itself sits in the pointer slot and is not an address. Counting from 1 leaves 0
    // to mean both "not numbered yet" and "no texture". The counter is shared by all lists, which
    // is what makes serials comparable between them; other code must not overwrite this user data.
    auto serial = reinterpret_cast<std::uintptr_t>(SDL_GetTextureUserData(texture));
    if (serial == 0) {
        serial = static_cast<std::uintptr_t>(++next);
        SDL_SetTextureUserData(texture, reinterpret_cast<void*>(serial));
    }
    return serial;
}

void DrawList::Clear() {
    commands_.clear();
    vertices_.clear();
    indices_.clear();
    keep_.clear();
    width_ = height_ = 0;
    clip_.reset();
}

void DrawList::Begin(Color background, int width, int height) {
    // Begin has to precede the commands: Clear leaves a zero output size, against which Push would
    // cut every bounds to nothing and Replay would skip the command.
    Clear();
    background_ = background;
    width_ = width;
    height_ = height;
}

void DrawList::Push(Command c) {
    const SDL_Rect output{0, 0, width_, height_};
    // The clip narrows the bounds but not the shape itself, so Replay still has to set the clip.
    // With a clip of {10,10,20,20}, a fill over {0,0,50,50} keeps its rect and gets bounds
    // {10,10,20,20}. A command left with empty bounds is stored all the same.
    c.bounds = Intersection(c.bounds, clip_ ? Intersection(*clip_, output) : output);
    commands_.push_back(c);
}

void DrawList::Fill(const SDL_FRect& rect, Color color, SDL_BlendMode blend) {
    Command c{Kind::Fill};
    c.blend = blend;
    c.fill = rect;
    c.rgba = Pack(color);
    c.bounds = Covering(rect.x, rect.y, rect.x + rect.w, rect.y + rect.h);
    Push(c);
}

void DrawList::Copy(SDL_Texture* texture, const SDL_Rect& from, const SDL_Rect& to, int flip, Color color,
                    SDL_BlendMode blend) {
    Command c{Kind::Copy};
    c.blend = blend;
    c.texture = texture;
    c.serial = SerialOf(texture);
    c.from = from;
    c.to = to;
    c.flip = flip;
    c.rgba = Pack(color);
    c.bounds = to;
    Push(c);
}

void DrawList::Mesh(SDL_Texture* texture, SDL_BlendMode blend, const std::vector<SDL_Vertex>& vertices,
                    const std::vector<int>& indices) {
    Command c{Kind::Mesh};
    c.blend = blend;
    c.texture = texture;
    c.serial = SerialOf(texture);
    // Both offsets are read before the inserts below, while the array sizes still mark where this
    // mesh will start.
    c.first = static_cast<std::uint32_t>(vertices_.size());
    c.vertexCount = static_cast<std::uint32_t>(vertices.size());
    c.firstIndex = static_cast<std::uint32_t>(indices_.size());
    c.indexCount = static_cast<std::uint32_t>(indices.size());
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    // Indices are kept relative to the mesh's own first vertex.
    indices_.insert(indices_.end(), indices.begin(), indices.end());
    // Without vertices the bounds stay empty, so Replay passes over the mesh.
    if (!vertices.empty()) {
        float x0 = vertices.front().position.x, x1 = x0, y0 = vertices.front().position.y, y1 = y0;
        for (const SDL_Vertex& v : vertices) {
            x0 = std::min(x0, v.position.x), x1 = std::max(x1, v.position.x);
            y0 = std::min(y0, v.position.y), y1 = std::max(y1, v.position.y);
        }
        // A pixel past each edge: the rasteriser's rounding may touch it.
        c.bounds = Covering(x0 - 1, y0 - 1, x1 + 1, y1 + 1);
    }
    Push(c);
}

void DrawList::Clip(const std::optional<SDL_Rect>& clip) {
    Command c{Kind::Clip};
    // A width of -1 marks "no clip"; a clip of width 0 is a real one that hides everything.
    c.to = clip ? *clip : SDL_Rect{0, 0, -1, -1};
    clip_ = clip;
    // Stored without Push because a clip paints nothing itself. Its empty bounds add no area in
    // ChangedArea; the commands after it carry the effect in theirs.
    commands_.push_back(c);
}

bool DrawList::Same(const Command& a, const DrawList& other, const Command& b) const {
    // Textures are compared by serial, and the array offsets are left out because equal meshes may
    // start at different places in the two lists. Fields a kind doesn't use hold their defaults
    // and compare equal. Comparing floats as bytes treats 0.0 and -0.0 as different, which costs a
    // redraw but misses no change.
    const bool same = a.kind == b.kind && a.blend == b.blend && a.serial == b.serial && a.flip == b.flip &&
                      a.rgba == b.rgba && a.vertexCount == b.vertexCount && a.indexCount == b.indexCount &&
                      SameBytes(&a.fill, &b.fill, sizeof a.fill) && SDL_RectEquals(&a.from, &b.from) &&
                      SDL_RectEquals(&a.to, &b.to) && SDL_RectEquals(&a.bounds, &b.bounds);
    if (!same || a.kind != Kind::Mesh) return same;
    // The counts are known to be equal here, so one length serves for both lists.
    return SameBytes(vertices_.data() + a.first, other.vertices_.data() + b.first,
                     a.vertexCount * sizeof(SDL_Vertex)) &&
           SameBytes(indices_.data() + a.firstIndex, other.indices_.data() + b.firstIndex,
                     a.indexCount * sizeof(int));
}

bool DrawList::SameAs(const DrawList& other) const {
    // Differing commands with empty bounds add no area, so such lists still count as the same
    // picture.
    const auto changed = ChangedArea(other);
    return changed && changed->empty();
}

namespace {
// Pixels that drawing `a` and `b` as one rectangle would draw in vain.
long long Waste(const SDL_Rect& a, const SDL_Rect& b) {
    const SDL_Rect u = Union(a, b);
    const SDL_Rect both = Intersection(a, b);
    // The overlap is added back because it was subtracted twice. Two 10x10 squares at x 0 and x 20
    // have a 30x10 union, so the waste is 300 - 200 = 100.
    return static_cast<long long>(u.w) * u.h - static_cast<long long>(a.w) * a.h -
           static_cast<long long>(b.w) * b.h + static_cast<long long>(both.w) * both.h;
}
// Overlapping rectangles become one; then the closest pairs until at most `most` are left.
void Merge(std::vector<SDL_Rect>& areas, std::size_t most) {
    // The search starts over after each union, since the grown rectangle may now overlap one that
    // was already passed.
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t i = 0; i < areas.size() && !merged; ++i)
            for (std::size_t j = i + 1; j < areas.size() && !merged; ++j) {
                if (Empty(Intersection(areas[i], areas[j]))) continue;
                areas[i] = Union(areas[i], areas[j]);
                areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(j));
                merged = true;
            }
    }
    while (areas.size() > most) {
        std::size_t bi = 0, bj = 1;
        // -1 means no pair has been measured yet; the waste of two non-empty rectangles is not
        // below zero.
        long long best = -1;
        for (std::size_t i = 0; i < areas.size(); ++i)
            for (std::size_t j = i + 1; j < areas.size(); ++j)
                if (const long long w = Waste(areas[i], areas[j]); best < 0 || w < best)
                    best = w, bi = i, bj = j;
        areas[bi] = Union(areas[bi], areas[bj]);
        areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(bj));
        // The joined rectangle may overlap others, so they are made separate again. Each join
        // removes an entry, so this ends.
        Merge(areas, most);
    }
}
void Add(std::vector<SDL_Rect>& areas, const SDL_Rect& r) {
    if (!Empty(r)) areas.push_back(r);
}
} // namespace

std::optional<std::vector<SDL_Rect>> DrawList::ChangedArea(const DrawList& shown) const {
    if (width_ != shown.width_ || height_ != shown.height_ || Pack(background_) != Pack(shown.background_))
        return std::nullopt;
    const std::vector<Command>& now = commands_;
    const std::vector<Command>& before = shown.commands_;
    // The commands both frames begin and end with alike; what lies between changed.
    std::size_t head = 0;
    const std::size_t shorter = std::min(now.size(), before.size());
    while (head < shorter && Same(now[head], shown, before[head]))
        ++head;
    std::size_t tail = 0;
    // The limit keeps the tail from reusing commands the head has matched. For A, A against A,
    // head is 1 and no tail is allowed, so the second A counts as changed.
    while (tail < shorter - head && Same(now[now.size() - 1 - tail], shown, before[before.size() - 1 - tail]))
        ++tail;
    // A clip that changed moves the bounds of what follows it, so it shows in those.
    std::vector<SDL_Rect> areas;
    if (now.size() == before.size()) {
        // Command by command: only the ones that differ (at their old and new places).
        for (std::size_t i = head; i < now.size() - tail; ++i) {
            if (Same(now[i], shown, before[i])) continue;
            Add(areas, now[i].bounds);
            Add(areas, before[i].bounds);
        }
    } else {
        // With different lengths the middle can't be paired up, so all of it counts, old and new.
        // One command inserted into otherwise equal lists leaves just that one here.
        for (std::size_t i = head; i < now.size() - tail; ++i)
            Add(areas, now[i].bounds);
        for (std::size_t i = head; i < before.size() - tail; ++i)
            Add(areas, before[i].bounds);
    }
    Merge(areas, kMaxAreas);
    // Widening can make areas overlap, and merging can make an area cut another command, so both
    // repeat until nothing grows. The single | runs both calls in each round. It ends because
    // bounds lie within the output, so the areas can't grow past it.
    while (WidenOverCutCommands(areas) | shown.WidenOverCutCommands(areas))
        Merge(areas, kMaxAreas);
    return areas;
}

bool DrawList::WidenOverCutCommands(std::vector<SDL_Rect>& areas) const {
    bool widened = false;
    for (SDL_Rect& area : areas) {
        for (const Command& c : commands_) {
            if (!ShiftsUnderClip(c) || Empty(c.bounds) || Contains(area, c.bounds)) continue;
            if (Empty(Intersection(area, c.bounds))) continue;
            // The grown area may now cut a command already passed in this loop; the caller's next
            // round picks that up.
            area = Union(area, c.bounds);
            widened = true;
        }
    }
    return widened;
}

std::optional<std::size_t> DrawList::LastOpaqueCover(const SDL_Rect& area) const {
    auto whole = [](float v) { return v == std::floor(v); };
    // Searches backwards so the latest cover wins. The test comes before the decrement, so the
    // unsigned index doesn't run below zero inside the loop.
    for (std::size_t i = commands_.size(); i-- > 0;) {
        const Command& c = commands_[i];
        if (c.blend != SDL_BLENDMODE_NONE || (c.rgba & 0xFF) != 0xFF) continue;
        // A fractional fill is ruled out because its bounds were rounded outwards: one from x 0.5
        // to 10.5 claims 11 pixels though it covers the outer two in part. Meshes don't qualify,
        // as their bounds say nothing about gaps.
        const bool paintsAll =
            c.kind == Kind::Copy || (c.kind == Kind::Fill && whole(c.fill.x) && whole(c.fill.y) &&
                                     whole(c.fill.w) && whole(c.fill.h));
        if (paintsAll && Contains(c.bounds, area)) return i;
    }
    return std::nullopt;
}

void DrawList::Replay(SDL_Renderer* renderer, const SDL_Rect* area, std::size_t from) const {
    auto clipTo = [renderer, area](const SDL_Rect* clip) {
        if (!area) {
            SDL_RenderSetClipRect(renderer, clip);
            return;
        }
        const SDL_Rect inside = clip ? Intersection(*clip, *area) : *area;
        SDL_RenderSetClipRect(renderer, &inside);
    };
    clipTo(nullptr);
    for (std::size_t i = 0; i < commands_.size(); ++i) {
        const Command& c = commands_[i];
        // Handled before the test against `from`, because a clip set earlier still governs the
        // commands drawn later.
        if (c.kind == Kind::Clip) {
            clipTo(c.to.w < 0 ? nullptr : &c.to);
            continue;
        }
        if (i < from || Empty(c.bounds)) continue;
        if (area && Empty(Intersection(c.bounds, *area))) continue;
        const Uint8 r = c.rgba >> 24, g = (c.rgba >> 16) & 0xFF, b = (c.rgba >> 8) & 0xFF, a = c.rgba & 0xFF;
        switch (c.kind) {
        case Kind::Fill:
            SDL_SetRenderDrawBlendMode(renderer, c.blend);
            SDL_SetRenderDrawColor(renderer, r, g, b, a);
            SDL_RenderFillRectF(renderer, &c.fill);
            break;
        case Kind::Copy:
            SDL_SetTextureBlendMode(c.texture, c.blend);
            SDL_SetTextureColorMod(c.texture, r, g, b);
            SDL_SetTextureAlphaMod(c.texture, a);
            if (c.flip == SDL_FLIP_NONE) {
                SDL_RenderCopy(renderer, c.texture, &c.from, &c.to);
            } else {
                SDL_RenderCopyEx(renderer, c.texture, &c.from, &c.to, 0.0, nullptr,
                                 static_cast<SDL_RendererFlip>(c.flip));
            }
            // Modulation belongs to the texture and outlasts this copy, so it is set back to
            // neutral for whoever draws with the texture next.
            SDL_SetTextureColorMod(c.texture, 255, 255, 255);
            SDL_SetTextureAlphaMod(c.texture, 255);
            break;
        case Kind::Mesh:
            // SDL takes the blend mode of a textured mesh from the texture, and of a plain one
            // from the renderer.
            if (c.texture)
                SDL_SetTextureBlendMode(c.texture, c.blend);
            else
                SDL_SetRenderDrawBlendMode(renderer, c.blend);
            SDL_RenderGeometry(renderer, c.texture, vertices_.data() + c.first,
                               static_cast<int>(c.vertexCount), indices_.data() + c.firstIndex,
                               static_cast<int>(c.indexCount));
            break;
        case Kind::Clip:
            break;
        }
    }
    // Leaves the renderer unclipped for whatever is drawn after the list.
    SDL_RenderSetClipRect(renderer, nullptr);
}

} // namespace engine
