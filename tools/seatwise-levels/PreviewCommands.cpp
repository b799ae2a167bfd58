/*
 * Turns parsed options into a PNG file and a printed summary, for one level or for a sheet of
 * several. Both commands set the asset root and check the font first, because measuring text and
 * looking up sprites during rendering depend on them. The preview then loads a level and its
 * scene, draws names from the campaign's pools and renders; the contact sheet hands the whole
 * campaign to its renderer. Failures leave as exceptions, while warnings go to stderr and do not
 * change the exit code.
 */
#include "PreviewCommands.h"

#include "Campaign.h"
#include "ContactSheet.h"
#include "LevelPreview.h"

#include "engine/platform/Random.h"
#include "engine/render/Fonts.h"
#include "engine/resources/Resources.h"

#include <fmt/format.h>

#include <filesystem>
#include <iostream>

namespace levels {
namespace fs = std::filesystem;

namespace {

// The asset root: --assets, else the build's asset tree found from the tool's folder. It must hold
// the game's font, which the build cuts into the asset tree (not the source assets/ folder).
void UseAssets(const std::string& flag) {
    std::string error;
    std::optional<fs::path> given;
    if (!flag.empty()) given = fs::path(flag);
    const auto root = engine::Resources::FindAssetRoot(given, error);
    if (!root) throw std::runtime_error(error);
    engine::Resources::SetRoot(*root);
    // Comes after SetRoot and before the check, so that the check speaks for the new root.
    engine::Fonts::Clear();
    if (!engine::Fonts::CheckDefault(error))
        throw std::runtime_error(fmt::format(
            "{} (the asset root {} needs the built font {}; pass the build's asset tree with --assets)",
            error, root->string(), engine::Fonts::kRegular));
}

void PrintWarnings(const std::vector<std::string>& warnings) {
    for (const auto& w : warnings)
        std::cerr << "warning: " << w << "\n";
}

} // namespace

int RunPreview(const PreviewCommandOptions& o) {
    UseAssets(o.assets);
    const std::string scenesDir = (fs::path(o.levelsDir) / "scenes").string();
    const auto level = game::solver::LevelSource::LoadLevel(o.level, scenesDir);
    // The level stores its scene as a bare name: "hall" is read from scenes/hall.json under the
    // levels folder.
    const auto scene =
        game::solver::LevelSource::LoadScene((fs::path(scenesDir) / (level.scene + ".json")).string());
    const Campaign campaign = Campaign::Load(o.levelsDir); // for the name pools
    engine::Random random(o.seed);
    const auto names = LevelPreview::DrawNames(level.puzzle, campaign.names, random);
    // Only `solution` is passed on; the scale keeps its default.
    PreviewResult result = LevelPreview::Render(level, scene, names, PreviewOptions{o.solution});
    WorldSnapshot::SavePng(result.image.get(), o.out);
    PrintWarnings(result.warnings);
    std::cout << fmt::format("{}: {}x{} written to {}\n", o.level, result.image->w, result.image->h, o.out);
    for (std::size_t i = 0; i < result.clues.size(); ++i)
        std::cout << fmt::format("  {}. {}\n", i + 1, result.clues[i]);
    return 0;
}

int RunContactSheet(const PreviewCommandOptions& o) {
    UseAssets(o.assets);
    const Campaign campaign = Campaign::Load(o.levelsDir);
    // `start` goes in negated, so leaving it unset asks for the solution.
    ContactSheetOptions options{o.levels, !o.start, o.columns, o.seed};
    std::vector<std::string> warnings;
    Surface sheet = ContactSheet::Render(campaign, options, warnings);
    WorldSnapshot::SavePng(sheet.get(), o.out);
    PrintWarnings(warnings);
    // With no levels requested, the summary lists the keys LevelPerScene picks.
    const auto keys = o.levels.empty() ? ContactSheet::LevelPerScene(campaign) : o.levels;
    std::cout << fmt::format("{}x{} written to {} ({})\n", sheet->w, sheet->h, o.out, fmt::join(keys, ", "));
    return 0;
}

} // namespace levels
