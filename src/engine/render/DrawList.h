#pragma once
// The drawing of one frame as plain values: fills, copies, meshes and clips in
// the order they are drawn, with the textures they use. The frame renderer
// records a frame into a list first and compares it with the last frame drawn:
// an equal list (and no texture made since) means the picture on screen is
// already right, so nothing is cleared, drawn or presented.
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
        SDL_FRect fill{};        // Fill
        SDL_Rect from{}, to{};   // Copy: texture pixels onto output pixels; Clip: `to` (w < 0: none)
        int flip = 0;            // Copy
        std::uint32_t rgba = 0;  // Fill and Copy: colour (modulation for a copy)
        std::uint32_t first = 0; // Mesh: its vertices and indices in the list's arrays
        std::uint32_t vertexCount = 0;
        std::uint32_t indexCount = 0;
    };

    void Clear();
    // Starts a frame: its background and output size.
    void Begin(Color background, int width, int height);
    // How many textures were ever made when the frame was recorded: a new texture may reuse a freed
    // one's address, so lists of different generations never count as equal.
    void SetTextureGeneration(std::uint64_t generation) { textureGeneration_ = generation; }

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
    // Draws the commands (not the background) into the renderer.
    void Replay(SDL_Renderer* renderer) const;

private:
    Color background_;
    int width_ = 0, height_ = 0;
    std::uint64_t textureGeneration_ = 0;
    std::vector<Command> commands_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<std::shared_ptr<void>> keep_;
};

} // namespace engine
