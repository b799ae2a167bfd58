/*
 * Tells whether a text still shows a texture by its shared_ptr count: 1 means the map is the sole
 * owner. Find and Keep clear an entry's unheld mark, and EndFrame sets it, ages entries by it and
 * then applies the budget.
 */
#include "engine/render/TextTextures.h"

#include <algorithm>
#include <vector>

namespace engine {

std::optional<TextTextures::Rendered> TextTextures::Find(const std::string& key) {
    auto it = kept_.find(key);
    // An entry whose texture has become null counts as a miss and waits for EndFrame or a new
    // Keep.
    if (it == kept_.end() || !it->second.rendered.texture || !it->second.rendered.texture->Get())
        return std::nullopt;
    it->second.unheldSince.reset();
    return it->second.rendered;
}

void TextTextures::Keep(const std::string& key, const Rendered& rendered) {
    if (!rendered.texture) return;
    Entry& entry = kept_[key];
    entry.rendered = rendered;
    entry.bytes = static_cast<std::size_t>(rendered.w) * static_cast<std::size_t>(rendered.h) * 4u;
    entry.unheldSince.reset();
}

void TextTextures::EndFrame() {
    // Only this cache holds it: no text shows it now.
    std::size_t unheldBytes = 0;
    std::vector<std::pair<std::uint64_t, const std::string*>> unheld;
    for (auto it = kept_.begin(); it != kept_.end();) {
        Entry& e = it->second;
        if (e.rendered.texture.use_count() > 1) {
            e.unheldSince.reset();
        } else {
            if (!e.unheldSince) e.unheldSince = frame_;
            // Marked at frame 10, an entry survives frame 130 and goes at 131.
            if (*e.unheldSince + kKeepFrames < frame_ || !e.rendered.texture->Get()) {
                it = kept_.erase(it);
                continue;
            }
            unheldBytes += e.bytes;
            unheld.emplace_back(*e.unheldSince, &it->first);
        }
        ++it;
    }
    if (unheldBytes > budget_) {
        // Sorts by the frame each was first seen unheld, oldest first.
        std::sort(unheld.begin(), unheld.end());
        // Keys are copied so that erase is not handed a reference into the entry it destroys.
        std::vector<std::string> gone;
        for (const auto& [since, key] : unheld) {
            if (unheldBytes <= budget_) break;
            unheldBytes -= kept_.at(*key).bytes;
            gone.push_back(*key);
        }
        for (const std::string& key : gone)
            kept_.erase(key);
    }
    ++frame_;
}

void TextTextures::SceneChanged() {
    std::erase_if(kept_, [](const auto& kv) { return kv.second.rendered.texture.use_count() <= 1; });
}

} // namespace engine
