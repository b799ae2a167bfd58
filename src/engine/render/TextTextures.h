#pragma once
// Rendered text shared by every text of one renderer: a texture is kept under a
// key that names everything its pixels depend on (the text, its size, wrap
// width, spacing, weight, colour, alignment and pixel scale), so two texts that
// say the same share one texture, and a text shown again soon after it went (a
// re-opened panel, a label rebuilt with the same words) rasterises no glyph.
//
// A texture some text still holds stays; one no text holds is kept for
// kKeepFrames frames, the oldest going first once those held for nothing pass
// the budget, and all of them when a new scene is loaded.
#include "engine/render/Renderer.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

namespace engine {

class TextTextures {
public:
    static constexpr std::uint64_t kKeepFrames = 120;

    struct Rendered {
        std::shared_ptr<OwnedTexture> texture;
        int w = 0, h = 0;
        float overflow = 0; // layout units the glyphs reach past the layout's width
    };

    // The texture kept under `key`, if any.
    std::optional<Rendered> Find(const std::string& key);
    void Keep(const std::string& key, const Rendered& rendered);

    // Bytes that textures held by no text may take before the oldest go.
    void SetBudget(std::size_t bytes) { budget_ = bytes; }
    // Ages the textures no text holds and lets go of the old ones.
    void EndFrame();
    // Lets go of every texture no text holds.
    void SceneChanged();

    std::size_t Count() const { return kept_.size(); }

private:
    struct Entry {
        Rendered rendered;
        std::size_t bytes = 0;
        std::optional<std::uint64_t> unheldSince; // the frame no text held it any more
    };
    std::unordered_map<std::string, Entry> kept_;
    std::size_t budget_ = 540u * 1170u;
    std::uint64_t frame_ = 0;
};

} // namespace engine
