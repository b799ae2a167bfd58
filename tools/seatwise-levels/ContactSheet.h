#pragma once
// The contact sheet for a content review: one preview per map scene side by
// side, then one row per portrait folder ("Icon/Character/<Folder>/") with
// every portrait at card size and its file name, all in one PNG.
#include "LevelPreview.h"

#include <string>
#include <vector>

namespace levels {

struct Campaign;

struct ContactSheetOptions {
    std::vector<std::string> levels; // level keys ("main/048"); empty: one per scene
    bool solution = true;
    int columns = 4;
    std::uint64_t seed = 1;
};

class ContactSheet {
public:
    // For every scene the campaign uses (by scene name), its level with the most persons.
    static std::vector<std::string> LevelPerScene(const Campaign& campaign);
    // One row per portrait folder of the ten person kinds, at least `width` units wide (wider when a
    // folder needs it). Throws when a folder has no portrait.
    static Surface PortraitRows(float width, float pixelsPerUnit);
    // Renders the sheet; `warnings` collects what the previews reported, each prefixed with its level.
    static Surface Render(const Campaign& campaign, const ContactSheetOptions& options,
                          std::vector<std::string>& warnings);
};

} // namespace levels
