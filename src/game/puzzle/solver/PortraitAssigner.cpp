/*
 * Lists the portraits in each kind's folder and deals them out to persons at random without
 * repeats. ReadFolders builds the catalogue, and Assign counts the need per folder, checks it
 * against the catalogue, then shuffles and deals. All checks come before the first icon is
 * changed.
 */
#include "PortraitAssigner.h"

#include "engine/platform/Log.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>

namespace game::solver {

PortraitAssigner::Catalogue PortraitAssigner::ReadFolders(const std::string& assetRoot) {
    namespace fs = std::filesystem;
    Catalogue out;
    // Covers the UnitType values 0 to 9; a new kind needs a higher bound.
    for (int t = 0; t <= 9; ++t) {
        std::string folder{PersonKinds::PortraitFolder(t)};
        fs::path dir = fs::path(assetRoot) / "Icon" / "Character" / folder;
        std::vector<std::string>& names = out[folder];
        std::error_code ec;
        // A missing folder sets ec and ends the loop at once, leaving an empty list in the
        // catalogue.
        for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
            if (!it->is_regular_file()) continue;
            auto ext = it->path().extension().string();
            if (ext == ".svg" || ext == ".png") names.push_back(it->path().stem().string());
        }
        std::sort(names.begin(), names.end()); // directory order differs between machines
        // Mao_1.svg and Mao_1.png share a stem and count as one portrait. unique drops only
        // neighbours, so it relies on the sort.
        names.erase(std::unique(names.begin(), names.end()), names.end());
    }
    return out;
}

bool PortraitAssigner::Assign(std::vector<Person>& persons, const Catalogue& catalogue,
                              engine::Random& random, std::string& why) {
    // Count the need per folder first, so a shortage is reported without drawing at all.
    std::map<std::string, int> need;
    for (const auto& p : persons)
        ++need[std::string(PersonKinds::PortraitFolder(static_cast<int>(p.kind)))];
    for (const auto& [folder, count] : need) {
        auto it = catalogue.find(folder);
        int have = it == catalogue.end() ? 0 : static_cast<int>(it->second.size());
        if (have == 0) engine::LogError("--------------没找到资源-------------");
        if (have < count) {
            why = fmt::format(
                "folder \"Icon/Character/{}\" has {} portraits, but the level has {} persons of that kind",
                folder, have, count);
            return false;
        }
    }
    // Draw without replacement: each folder's portraits shuffled once, taken in turn.
    std::map<std::string, std::vector<std::string>> left;
    // The map yields folders in name order, so the shuffles draw on random in a fixed order.
    for (const auto& [folder, count] : need) {
        left[folder] = catalogue.at(folder);
        random.Shuffle(left[folder]);
    }
    for (auto& p : persons) {
        auto& pile = left[std::string(PersonKinds::PortraitFolder(static_cast<int>(p.kind)))];
        // The pile cannot be empty, because the check above found at least as many portraits as
        // persons. Any earlier icon is replaced.
        p.icon = pile.back();
        pile.pop_back();
    }
    return true;
}

} // namespace game::solver
