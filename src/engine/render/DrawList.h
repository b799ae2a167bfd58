#pragma once
// The drawing of one frame as plain values: fills, copies, meshes and clips in
// the order they are drawn, with the textures they use and the output pixels
// each covers. The frame renderer records a frame into a list first and
// compares it with the last frame drawn: an equal list means the picture on
// screen is already right, so nothing is cleared, drawn or presented; on an
// output that keeps its picture, a list that differs in a few commands is
// drawn again only inside the rectangles those commands cover (old and new
// places), every command that touches one replayed in order over the cleared
// background, so the pixels come out as a whole redraw would draw them.
//
// Textures are told apart by a serial the list gives each texture the first
// time it sees it (kept in the texture's user data), not by address: a texture
// made where a freed one was is never taken for it.
#include "engine/render/Color.h"

#include <SDL_blendmode.h>
#include <SDL_rect.h>
#include <SDL_render.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

class DrawList {
public:
    enum class Kind : std::uint8_t { Fill, Copy, Mesh, Clip };
    struct Command {
        Kind kind;
        SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
        SDL_Texture* texture = nullptr;
        std::uint64_t serial = 0; // the texture's serial (0: none)
        SDL_FRect fill{};         // Fill
        SDL_Rect from{}, to{};    // Copy: texture pixels onto output pixels; Clip: `to` (w < 0: none)
        int flip = 0;             // Copy
        std::uint32_t rgba = 0;   // Fill and Copy: colour (modulation for a copy)
        std::uint32_t first = 0;  // Mesh: its vertices and indices in the list's arrays
        std::uint32_t vertexCount = 0;
        std::uint32_t indexCount = 0;
        std::uint32_t firstIndex = 0;
        SDL_Rect bounds{}; // output pixels it may change (inside the clip); empty: none
    };

    void Clear();
    // Starts a frame: its background and output size.
    void Begin(Color background, int width, int height);

    void Fill(const SDL_FRect& rect, Color color, SDL_BlendMode blend);
    void Copy(SDL_Texture* texture, const SDL_Rect& from, const SDL_Rect& to, int flip, Color color,
              SDL_BlendMode blend);
    void Mesh(SDL_Texture* texture, SDL_BlendMode blend, const std::vector<SDL_Vertex>& vertices,
              const std::vector<int>& indices);
    void Clip(const std::optional<SDL_Rect>& clip);
    // Holds what owns a texture of the list until the list is cleared.
    void KeepAlive(std::shared_ptr<void> owner) { keep_.push_back(std::move(owner)); }

    std::size_t Size() const { return commands_.size(); }
    Color Background() const { return background_; }
    // Both lists draw the same picture.
    bool SameAs(const DrawList& other) const;
    // Rectangles of the output outside which this list draws what `shown` drew (none: the same
    // picture), apart from each other and at most kMaxAreas; nullopt when the whole output is to be
    // drawn again (another size or background).
    static constexpr std::size_t kMaxAreas = 6;
    std::optional<std::vector<SDL_Rect>> ChangedArea(const DrawList& shown) const;
    // The last command that paints every pixel of `area` opaque (a copy or a whole-pixel fill, not
    // blended, at full alpha): neither the background nor what comes before it shows there.
    std::optional<std::size_t> LastOpaqueCover(const SDL_Rect& area) const;
    // Draws the commands (not the background) into the renderer; with `area`, only what falls inside
    // it; from command `from` on (the clip in force there is kept).
    void Replay(SDL_Renderer* renderer, const SDL_Rect* area = nullptr, std::size_t from = 0) const;

    // The serial of a texture (given the first time it is asked for).
    static std::uint64_t SerialOf(SDL_Texture* texture);

private:
    void Push(Command c);
    bool Same(const Command& a, const DrawList& other, const Command& b) const;
    // Commands whose pixels a clip could shift (scaled or mirrored copies, meshes) that an area cuts
    // are taken in whole; true when an area grew.
    bool WidenOverCutCommands(std::vector<SDL_Rect>& areas) const;

    Color background_;
    int width_ = 0, height_ = 0;
    std::optional<SDL_Rect> clip_; // while recording
    std::vector<Command> commands_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<std::shared_ptr<void>> keep_;
};

} // namespace engine
