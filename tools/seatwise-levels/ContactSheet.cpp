/*
 * Draws a set of levels and the portrait folders into one image. Render picks the level keys,
 * renders a preview for each, measures the grid they need and then asks PortraitRows for a strip
 * to go below it. The strip may come back wider than asked, so the sheet is created only after
 * both parts have been measured, and the finished surfaces are then copied in. Previews and
 * portraits use the same pixels per unit, which keeps them at one scale.
 */
#include "ContactSheet.h"

#include "Campaign.h"
#include "PreviewPrefab.h"

#include "engine/platform/Random.h"
#include "engine/resources/Resources.h"
#include "game/puzzle/solver/PersonKinds.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <map>

namespace levels {
namespace {

using nlohmann::json;
using preview::Placed;

constexpr float kSheetPixelsPerUnit = 50; // as the previews: whole pixel font sizes
// In pixels of the sheet, unlike the sizes below, which are world units.
constexpr int kGap = 16;
// A portrait of 1.3 in a pitch of 1.6 leaves 0.3 units between neighbours. At 50 pixels per unit a
// row of 2.3 is 115 pixels high.
constexpr float kPortrait = 1.3f, kPortraitPitch = 1.6f, kRowHeight = 2.3f, kLabelWidth = 2.2f;

json Label(const std::string& text, int fontSize, float w, float h, const char* align) {
    return preview::Text(text, fontSize, w, h, preview::kInk, 1, align);
}

void Blit(SDL_Surface* tile, SDL_Surface* sheet, int x, int y) {
    // SDL takes only the position from this rectangle, and the null source below means the whole
    // tile. What lies beyond the sheet's edge is clipped, so the sheet has to be large enough
    // beforehand.
    SDL_Rect to{x, y, tile->w, tile->h};
    SDL_SetSurfaceBlendMode(tile, SDL_BLENDMODE_NONE); // the tiles are opaque frames: copy, do not blend
    SDL_BlitSurface(tile, nullptr, sheet, &to);
}

} // namespace

// The strict comparison keeps the earlier level on a tie: if main/003 and main/010 both have 8
// persons, main/003 stays. The result is ordered by scene name, the order of the map, not by level
// key.
std::vector<std::string> ContactSheet::LevelPerScene(const Campaign& campaign) {
    std::map<std::string, std::string> best; // scene → level key
    for (const auto& [key, level] : campaign.levels) {
        auto it = best.find(level.scene);
        if (it == best.end() ||
            level.puzzle.PersonCount() > campaign.levels.at(it->second).puzzle.PersonCount())
            best[level.scene] = key;
    }
    std::vector<std::string> out;
    for (const auto& [scene, key] : best)
        out.push_back(key);
    return out;
}

// The first loop lists the folders, widens the strip and stops at an empty folder before any node
// is built. The second places the rows downwards from y = 0, so top ends at -23 after ten rows and
// serves as the lower edge of the rendered rectangle.
Surface ContactSheet::PortraitRows(float width, float pixelsPerUnit) {
    json rows{{"name", "Portraits"}, {"children", json::array()}};
    const int kinds = 10;
    std::vector<std::vector<std::string>> folders;
    for (int kind = 0; kind < kinds; ++kind) {
        const std::string folder{game::solver::PersonKinds::PortraitFolder(kind)};
        folders.push_back(engine::Resources::List("Icon/Character/" + folder, engine::ResourceKind::Sprite));
        if (folders.back().empty())
            throw game::solver::SourceError(fmt::format("no portraits in \"Icon/Character/{}/\"", folder));
        // The 0.4 is a margin of 0.2 on either side of the portraits. A folder with 8 of them
        // needs 2.2 + 0.4 + 1.6 * 8 = 15.4 units.
        width =
            std::max(width, kLabelWidth + 0.4f + kPortraitPitch * static_cast<float>(folders.back().size()));
    }
    float top = 0;
    for (int kind = 0; kind < kinds; ++kind) {
        const std::string folder{game::solver::PersonKinds::PortraitFolder(kind)};
        const std::vector<std::string>& portraits = folders[kind];
        // The middle of the row, -1.15 for the first. Its portraits are centred at -0.9 and reach
        // down to -1.55, and the file names at -1.9 still end above the row's lower edge of -2.3.
        const float y = top - kRowHeight / 2;
        const std::string label =
            fmt::format("{}\n{}", folder,
                        game::solver::PersonKinds::UnitTypeName(static_cast<game::solver::UnitType>(kind)));
        rows["children"].push_back(
            Placed(folder, kLabelWidth / 2 + 0.1f, y, Label(label, 36, kLabelWidth, 1.2f, "Left")));
        for (std::size_t i = 0; i < portraits.size(); ++i) {
            // The half step gives the middle of the portrait's column: 3.2 for the first portrait,
            // 4.8 for the second.
            const float x = kLabelWidth + 0.2f + kPortraitPitch * (static_cast<float>(i) + 0.5f);
            rows["children"].push_back(Placed(folder + "_icon", x, y + 0.25f,
                                              json{{"type", "SpriteRenderer"},
                                                   {"sprite", portraits[i]},
                                                   {"size", {kPortrait, kPortrait}}}));
            const std::string file = std::filesystem::path(portraits[i]).filename().string();
            rows["children"].push_back(
                Placed(folder + "_name", x, y - 0.75f, Label(file, 24, kPortraitPitch, 0.35f, "Center")));
        }
        top -= kRowHeight;
    }
    return WorldSnapshot::Render(rows, WorldRect{0, top, width, 0}, pixelsPerUnit, "#FFFFFF");
}

Surface ContactSheet::Render(const Campaign& campaign, const ContactSheetOptions& options,
                             std::vector<std::string>& warnings) {
    // Levels given in the options keep their order, and a key given twice is drawn twice.
    const std::vector<std::string> keys = options.levels.empty() ? LevelPerScene(campaign) : options.levels;
    if (keys.empty()) throw game::solver::SourceError("no levels to put on the contact sheet");
    const std::string scenesDir = (std::filesystem::path(campaign.levelsDir) / "scenes").string();

    std::vector<Surface> tiles;
    for (const auto& key : keys) {
        const auto it = campaign.levels.find(key);
        if (it == campaign.levels.end())
            throw game::solver::SourceError(fmt::format("\"{}\" is not a level of the campaign", key));
        const auto scene = game::solver::LevelSource::LoadScene(
            (std::filesystem::path(scenesDir) / (it->second.scene + ".json")).string());
        // Seeded again for each level, so the names in a preview depend on the seed and that
        // level, not on which levels were drawn before it.
        engine::Random random(options.seed);
        const auto names = LevelPreview::DrawNames(it->second.puzzle, campaign.names, random);
        PreviewResult preview = LevelPreview::Render(it->second, scene, names,
                                                     PreviewOptions{options.solution, kSheetPixelsPerUnit});
        for (const auto& w : preview.warnings)
            warnings.push_back(key + ": " + w);
        tiles.push_back(std::move(preview.image));
    }

    // Never below 1, because the row loop steps by this value and would not end with 0. With 3
    // tiles and 4 columns asked for, 3 are used and no empty column is left.
    const int columns = std::max(1, std::min<int>(options.columns, static_cast<int>(tiles.size())));
    // The first tile's width sets the pitch of every column, so the grid counts on previews of
    // equal width. Heights may differ and are measured row by row.
    const int tileW = tiles.front()->w;
    // One gap more than there are columns, for the outer edges: 4 tiles of 500 pixels give 2000 +
    // 5 * 16 = 2080.
    int sheetW = columns * tileW + (columns + 1) * kGap;
    std::vector<int> rowHeights;
    for (std::size_t i = 0; i < tiles.size(); i += columns) {
        int h = 0;
        for (std::size_t k = i; k < std::min(tiles.size(), i + columns); ++k)
            h = std::max(h, tiles[k]->h);
        rowHeights.push_back(h);
    }
    // Asks for a strip that fills the sheet between its outer gaps, turned into world units: (2080
    // - 32) / 50 = 40.96. A folder with many portraits makes the strip wider, and the next line
    // widens the sheet to match.
    Surface portraits = PortraitRows((sheetW - 2 * kGap) / kSheetPixelsPerUnit, kSheetPixelsPerUnit);
    sheetW = std::max(sheetW, portraits->w + 2 * kGap);
    int sheetH = kGap;
    for (int h : rowHeights)
        sheetH += h + kGap;
    // At this point sheetH is just past the gap below the last row of tiles, which is where the
    // strip begins.
    const int portraitsY = sheetH;
    sheetH += portraits->h + kGap;

    Surface sheet(SDL_CreateRGBSurfaceWithFormat(0, sheetW, sheetH, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!sheet)
        throw std::runtime_error(
            fmt::format("cannot make a {}x{} image: {}", sheetW, sheetH, SDL_GetError()));
    // The grey stays visible in the gaps, below tiles shorter than their row and beside a strip or
    // grid narrower than the sheet.
    SDL_FillRect(sheet.get(), nullptr, SDL_MapRGB(sheet->format, 0x80, 0x80, 0x80));
    int y = kGap;
    for (std::size_t row = 0; row < rowHeights.size(); ++row) {
        // The second test ends a last row that is not full: with 6 tiles in 4 columns, row 1 stops
        // at c = 2.
        for (int c = 0; c < columns && row * columns + c < tiles.size(); ++c)
            Blit(tiles[row * columns + c].get(), sheet.get(), kGap + c * (tileW + kGap), y);
        y += rowHeights[row] + kGap;
    }
    Blit(portraits.get(), sheet.get(), kGap, portraitsY);
    return sheet;
}

} // namespace levels
