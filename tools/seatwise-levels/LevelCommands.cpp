/*
 * Carries out the level tool's commands, from checking and rating levels to generating, editing
 * and exporting them. Each command takes the same options, loads its JSON through LevelSource or
 * Campaign, and returns 0 on success or 1 for a problem it has printed; unusable input is thrown
 * as a SourceError instead. Checking and rating choose their levels in the same way, while
 * generating builds one level in memory step by step and outputs it only after it passes the
 * checker. The commands for numbering, labels, portraits and the camera write back over the files
 * they read.
 */
#include "LevelCommands.h"

#include "Campaign.h"
#include "ContentExport.h"

#include "game/puzzle/solver/ClueGenerator.h"
#include "game/puzzle/solver/ClueText.h"
#include "game/puzzle/solver/LevelChecker.h"
#include "game/puzzle/solver/PortraitAssigner.h"
#include "game/puzzle/solver/SeatNumbering.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <iostream>

namespace levels {
namespace fs = std::filesystem;
using namespace game::solver;

namespace {

std::string ScenesDir(const CommandOptions& o) {
    return (fs::path(o.levelsDir) / "scenes").string();
}

// The named level files, or every level of the campaign.
std::vector<std::pair<std::string, LevelFile>> SelectLevels(const CommandOptions& o, Campaign* campaign) {
    // The first half of each pair is what the reports print: the path for a named file, the
    // campaign's key otherwise.
    std::vector<std::pair<std::string, LevelFile>> out;
    // With named files the campaign is left unloaded, so a caller may use it only when o.levels is
    // empty, as RunCheck does.
    if (!o.levels.empty()) {
        for (const auto& path : o.levels)
            out.emplace_back(path, LevelSource::LoadLevel(path, ScenesDir(o)));
        return out;
    }
    *campaign = Campaign::Load(o.levelsDir);
    for (const auto& [key, level] : campaign->levels)
        out.emplace_back(key, level);
    return out;
}

// Records a successful run by replacing the stamp file with the count. An empty path means no
// stamp is wanted.
void WriteStamp(const std::string& stamp, std::size_t count) {
    if (stamp.empty()) return;
    fs::create_directories(fs::path(stamp).parent_path());
    std::ofstream(stamp, std::ios::trunc) << count << "\n";
}

// Adds up what each rule eliminated over all rounds and lists the rules in enum order, leaving out
// those that did nothing. A rule that eliminated 3 in one round and 2 in another is shown once
// with 5.
std::string RuleSummary(const DeductionResult& d) {
    std::array<int, kRuleCount> total{};
    for (const auto& r : d.rounds)
        for (int k = 0; k < kRuleCount; ++k)
            total[k] += r.eliminated[k];
    std::vector<std::string> parts;
    for (int k = 0; k < kRuleCount; ++k)
        if (total[k])
            parts.push_back(fmt::format("{} {}", DeductionSolver::RuleName(static_cast<Rule>(k)), total[k]));
    return fmt::format("{}", fmt::join(parts, ", "));
}

UnitType ParseKindOrThrow(const std::string& word) {
    auto kind = PersonKinds::ParseUnitType(word);
    if (!kind) throw SourceError(fmt::format("unknown person kind \"{}\"", word));
    return *kind;
}

// Seats persons at random: which seats are taken, their kinds, who is given.
void SeatAtRandom(const CommandOptions& o, const SceneFile& scene, engine::Random& random, LevelFile& level,
                  const PortraitAssigner::Catalogue* catalogue) {
    const int seats = scene.map.SeatCount();
    // Zero or less means that every seat is taken.
    const int count = o.persons > 0 ? o.persons : seats;
    if (count > seats)
        throw SourceError(fmt::format("the scene has {} seats, fewer than {} persons", seats, count));
    std::vector<int> numbers(seats);
    for (int i = 0; i < seats; ++i)
        numbers[i] = i + 1;
    // Shuffling, cutting and sorting picks a random set of seats but keeps the persons in seat
    // order. With 5 seats and 3 persons, a shuffle to 4 1 5 2 3 keeps 4 1 5, and the persons get
    // seats 1, 4 and 5.
    random.Shuffle(numbers);
    numbers.resize(count);
    std::sort(numbers.begin(), numbers.end());
    std::vector<UnitType> kinds;
    for (const auto& k : o.kinds)
        kinds.push_back(ParseKindOrThrow(k));
    if (kinds.empty())
        kinds = {UnitType::男,   UnitType::女,   UnitType::猫,   UnitType::狗,
                 UnitType::老头, UnitType::老奶, UnitType::男孩, UnitType::女孩};
    std::map<UnitType, int> used;
    for (int number : numbers) {
        Person p;
        p.number = number;
        // A kind whose portrait folder is used up is not drawn again.
        for (int tries = 0; tries < 100; ++tries) {
            p.kind = kinds[random.Below(kinds.size())];
            // The cap is the number of portraits in the kind's folder, or 6 per kind when no
            // catalogue was read. The tries are bounded so that the loop ends even if every
            // allowed kind has reached its cap.
            int cap =
                catalogue
                    ? static_cast<int>(
                          catalogue->at(std::string(PersonKinds::PortraitFolder(static_cast<int>(p.kind))))
                              .size())
                    : 6;
            if (used[p.kind] < cap) break;
        }
        ++used[p.kind];
        p.nameType = PersonKinds::DefaultNameType(p.kind);
        level.puzzle.persons.push_back(p);
    }
    // Positions in the persons list, not seat numbers; only the last branch below uses them. The
    // shuffle runs for every branch, so it moves the random sequence on in each case.
    std::vector<int> order(count);
    for (int i = 0; i < count; ++i)
        order[i] = i;
    random.Shuffle(order);
    // The three ways to choose given persons exclude each other: a count per group wins over a
    // list of seats, which wins over a plain count.
    if (o.givenPerGroup > 0) {
        for (const auto& g : scene.map.groups) {
            // The pointers go into level.puzzle.persons, which must not grow while they are in
            // use. Seat numbers start at 1, hence the minus one when looking up the seat.
            std::vector<Person*> members;
            for (auto& p : level.puzzle.persons)
                if (scene.map.seats[p.number - 1].group == g.id) members.push_back(&p);
            random.Shuffle(members);
            // A group with fewer persons than asked for has all of them given: 2 per group with
            // one person seated gives that one.
            for (int i = 0; i < std::min<int>(o.givenPerGroup, static_cast<int>(members.size())); ++i)
                members[i]->given = true;
        }
    } else if (!o.givenSeats.empty()) {
        // A listed seat that nobody was placed on has no effect.
        for (auto& p : level.puzzle.persons)
            p.given = std::find(o.givenSeats.begin(), o.givenSeats.end(), p.number) != o.givenSeats.end();
    } else {
        // Asking for more than there are persons gives them all, for example 5 asked of 3 gives 3.
        for (int i = 0; i < std::min(o.given, count); ++i)
            level.puzzle.persons[order[i]].given = true;
    }
}

// Gives every person whose name type calls for a custom name one from a shuffled copy of the
// campaign's list. Each entry is used at most once per level, so there must be at least as many
// entries as such persons. Without a campaign the pool is empty and the first such person throws.
void NameSpecials(LevelFile& level, const Campaign* campaign, engine::Random& random) {
    std::vector<std::string> pool = campaign ? campaign->specialNames : std::vector<std::string>{};
    random.Shuffle(pool);
    for (auto& p : level.puzzle.persons) {
        if (p.nameType != NameType::自定义) continue;
        if (pool.empty())
            throw SourceError(
                "a special character needs a custom name, and names.json has no more \"custom\" names");
        p.customName = pool.back();
        pool.pop_back();
    }
}

} // namespace

// Checks the puzzles one by one and, when no files were named, the campaign as a whole. It goes
// through everything before returning, so one run reports all failing levels.
int RunCheck(const CommandOptions& o) {
    Campaign campaign;
    auto levels = SelectLevels(o, &campaign);
    int failed = 0;
    for (const auto& [key, level] : levels) {
        CheckReport report = LevelChecker::Check(level.puzzle);
        if (report.Passed()) {
            std::cout << fmt::format("ok    {}  ({} persons, {} clues, tier {} {}, score {})\n", key,
                                     level.puzzle.PersonCount(), level.puzzle.clues.size(),
                                     report.rating.tier, DifficultyRating::TierName(report.rating.tier),
                                     report.rating.score);
            continue;
        }
        ++failed;
        std::cout << fmt::format("FAIL  {}\n", key);
        for (const auto& e : report.errors)
            std::cout << "  " << e << "\n";
    }
    // A failing level counts once however many errors it has, but here each error counts: 2
    // failing levels and 3 campaign errors are reported as 5 problems.
    if (o.levels.empty()) {
        for (const auto& e : campaign.Validate(o.assets)) {
            ++failed;
            std::cout << "FAIL  campaign: " << e << "\n";
        }
    }
    std::cout << fmt::format("{} levels checked, {} problems\n", levels.size(), failed);
    // Returning before the stamp is written leaves an older stamp file as it was.
    if (failed) return 1;
    WriteStamp(o.stamp, levels.size());
    return 0;
}

// Solves each level by deduction and prints one table row from the trace. Only an invalid puzzle
// counts as a failure here; any other outcome is rated.
int RunRate(const CommandOptions& o) {
    Campaign campaign;
    auto levels = SelectLevels(o, &campaign);
    std::cout << "level                 tier       score  rounds  steps\n";
    int failed = 0;
    for (const auto& [key, level] : levels) {
        DeductionResult d = DeductionSolver(level.puzzle).Solve(4);
        if (d.outcome == DeductionResult::Outcome::Invalid) {
            ++failed;
            std::cout << fmt::format("FAIL  {}\n", key);
            for (const auto& e : d.errors)
                std::cout << "  " << e << "\n";
            continue;
        }
        DifficultyRating r = DifficultyRating::FromTrace(d);
        std::cout << fmt::format("{:<20}  {} {:<6}  {:>5}  {:>6}  {}\n", key, r.tier,
                                 DifficultyRating::TierName(r.tier), r.score, r.rounds, RuleSummary(d));
        // The row above has the totals per rule; the trace splits the same counts by round, with
        // rounds numbered from 1.
        if (!o.trace) continue;
        for (std::size_t i = 0; i < d.rounds.size(); ++i) {
            const auto& round = d.rounds[i];
            std::vector<std::string> steps;
            for (int k = 0; k < kRuleCount; ++k)
                if (round.eliminated[k])
                    steps.push_back(fmt::format("{}×{}", DeductionSolver::RuleName(static_cast<Rule>(k)),
                                                round.eliminated[k]));
            std::cout << fmt::format("    round {:>2}: tier {}, {} open, {}; placed {}\n", i + 1, round.tier,
                                     round.openMoves, fmt::join(steps, " "), fmt::join(round.placed, " "));
        }
    }
    if (!failed) return 0;
    std::cout << fmt::format("{} of {} levels could not be rated\n", failed, levels.size());
    return 1;
}

// Builds a level in a fixed order: persons, custom names, clues, portraits, then a final check.
// One random generator, seeded once, feeds all the drawing steps, so adding, removing or moving a
// draw changes what an existing seed produces.
int RunGenerate(const CommandOptions& o) {
    SceneFile scene = LevelSource::LoadScene((fs::path(ScenesDir(o)) / (o.scene + ".json")).string());
    engine::Random random(o.seed);
    std::optional<PortraitAssigner::Catalogue> catalogue;
    // Without an asset root there is no catalogue: the kinds are then capped by a fixed number and
    // no portraits are assigned.
    if (!o.assets.empty()) catalogue = PortraitAssigner::ReadFolders(o.assets);
    std::optional<Campaign> campaign;
    if (fs::exists(fs::path(o.levelsDir) / "names.json")) {
        // A partial campaign, filled by hand with just the folder and the custom names. It serves
        // NameSpecials only, so do not read levels or other fields from it.
        campaign.emplace();
        campaign->levelsDir = o.levelsDir;
        nlohmann::json names = LevelSource::ReadJson((fs::path(o.levelsDir) / "names.json").string());
        if (names.contains("custom"))
            campaign->specialNames = names.at("custom").get<std::vector<std::string>>();
    }

    LevelFile level;
    level.mapId = o.mapId;
    level.mapName = o.mapName;
    level.scene = o.scene;
    // A level counts as difficult exactly when it has a time limit above zero.
    level.difficult = o.gameTime > 0;
    level.gameTime = o.gameTime;
    // The clue generator and the checker are handed the puzzle alone, so the map has to be in it
    // before they run.
    level.puzzle.map = scene.map;
    SeatAtRandom(o, scene, random, level, catalogue ? &*catalogue : nullptr);
    NameSpecials(level, campaign ? &*campaign : nullptr, random);

    GeneratorOptions options;
    options.maxTier = o.maxTier;
    options.minClueKinds = o.minKinds;
    options.kindClues = !o.noKindClues;
    // Names are resolved before any clue is made, so a misspelt kind stops the command instead of
    // being ignored.
    for (const auto& name : o.exclude) {
        auto kind = Clue::ParseKind(name);
        if (!kind) throw SourceError(fmt::format("unknown clue kind \"{}\"", name));
        options.excluded.push_back(*kind);
    }
    std::string why;
    auto clues = ClueGenerator(level.puzzle, random).Generate(options, why);
    if (!clues) {
        std::cerr << "seatwise-levels: generate: " << why << "\n";
        return 1;
    }
    level.puzzle.clues = *clues;
    // Comes after the clues, and is skipped without a catalogue. On failure it fills the same
    // message variable as the generator.
    if (catalogue && !PortraitAssigner::Assign(level.puzzle.persons, *catalogue, random, why)) {
        std::cerr << "seatwise-levels: generate: " << why << "\n";
        return 1;
    }
    // Checks the finished puzzle, portraits included, before anything is output, so a level that
    // fails leaves an existing output file untouched.
    CheckReport report = LevelChecker::Check(level.puzzle);
    if (!report.Passed()) {
        for (const auto& e : report.errors)
            std::cerr << "seatwise-levels: generate: " << e << "\n";
        return 1;
    }
    // Without an output path the JSON goes to standard output. The summary and clue list below use
    // the error stream so that the JSON can be piped on its own.
    if (!o.out.empty())
        LevelSource::WriteJson(o.out, LevelSource::LevelToJson(level));
    else
        std::cout << LevelSource::LevelToJson(level).dump(2) << "\n";
    std::cerr << fmt::format("{} persons, {} clues, tier {} {}, score {}\n", level.puzzle.PersonCount(),
                             level.puzzle.clues.size(), report.rating.tier,
                             DifficultyRating::TierName(report.rating.tier), report.rating.score);
    // One line per clue: map id, clue number from 1, text, then the two lists of person ids. Map
    // 7's first clue with name ids 3 and 5 and condition id 2 ends in "3|5,2" and starts with
    // "7,1,".
    for (std::size_t k = 0; k < level.puzzle.clues.size(); ++k) {
        const Clue& c = level.puzzle.clues[k];
        std::cerr << fmt::format("  {},{},{},{},{}\n", level.mapId, k + 1, ClueText::Render(c, level.puzzle),
                                 fmt::join(c.NamePersonIDs(), "|"),
                                 fmt::join(c.ConditionPersonIDs(level.puzzle), "|"));
    }
    return 0;
}

// Renumbers a scene's seats together with the levels named in o.levels. Here o.scene is a file
// path, not a scene name as in RunGenerate. Persons refer to seats by number, so name every level
// of the scene: one that is left out is not rewritten.
int RunNumberSeats(const CommandOptions& o) {
    SceneFile scene = LevelSource::ParseScene(LevelSource::ReadJson(o.scene), o.scene, false);
    std::vector<LevelFile> levels;
    for (const auto& path : o.levels)
        levels.push_back(LevelSource::ParseLevel(LevelSource::ReadJson(path), path, scene));
    // Collected only once the list is complete, because growing the vector could move its elements
    // and leave the pointers dangling.
    std::vector<LevelFile*> pointers;
    for (auto& l : levels)
        pointers.push_back(&l);
    SeatNumbering::Renumber(scene, pointers);
    // Everything is checked before the first write, so an error here leaves the scene and level
    // files as they were.
    auto errors = scene.map.Finalize();
    if (!errors.empty()) throw SourceError(o.scene + ": after numbering: " + errors.front());
    LevelSource::WriteJson(o.scene, LevelSource::SceneToJson(scene));
    for (auto& l : levels)
        LevelSource::WriteJson(l.path, LevelSource::LevelToJson(l));
    std::cout << fmt::format("{}: numbered {} seats\n", o.scene, scene.map.SeatCount());
    return 0;
}

int RunLabelSeats(const CommandOptions& o) {
    SceneFile scene = LevelSource::LoadScene(o.scene);
    int changed = 0;
    for (auto& seat : scene.map.seats) {
        // A copy, because AdjustLabel changes the seat in place and the old values are needed for
        // the comparison.
        SeatLabel before = seat.label;
        SeatNumbering::AdjustLabel(seat);
        // The whole condition adds 0 or 1, so a label that both moved and turned counts once.
        changed += before.x != seat.label.x || before.y != seat.label.y || before.rot != seat.label.rot;
    }
    LevelSource::WriteJson(o.scene, LevelSource::SceneToJson(scene));
    std::cout << fmt::format("{}: adjusted {} labels\n", o.scene, changed);
    return 0;
}

// Assigns and saves the levels one at a time. A failure stops the run, but files already handled
// stay written. The levels share one random sequence, so their order on the command line affects
// the portraits drawn.
int RunAssignPortraits(const CommandOptions& o) {
    const auto catalogue = PortraitAssigner::ReadFolders(o.assets);
    engine::Random random(o.seed);
    for (const auto& path : o.levels) {
        LevelFile level = LevelSource::LoadLevel(path, ScenesDir(o));
        std::string why;
        if (!PortraitAssigner::Assign(level.puzzle.persons, catalogue, random, why)) {
            std::cerr << "seatwise-levels: " << path << ": " << why << "\n";
            return 1;
        }
        LevelSource::WriteJson(path, LevelSource::LevelToJson(level));
        std::cout << fmt::format("{}: {} portraits\n", path, level.puzzle.PersonCount());
    }
    return 0;
}

// Edits the JSON document directly rather than going through SceneFile, which keeps its other
// fields and lets it work on level files as well as scenes. A size of 0 is accepted.
int RunSaveCamera(const CommandOptions& o) {
    if (o.cameraSize < 0) throw SourceError("the camera size may not be negative");
    nlohmann::json doc = LevelSource::ReadJson(o.scene);
    if (!doc.is_object()) throw SourceError(o.scene + ": not a scene or level file");
    // Replaces the whole camera entry, so anything else stored in it is dropped.
    doc["camera"] = {{"pos", o.cameraPos}, {"size", o.cameraSize}};
    // Parse before writing, so a broken file is never produced.
    if (doc.contains("seats")) LevelSource::ParseScene(doc, o.scene);
    LevelSource::WriteJson(o.scene, doc);
    std::cout << fmt::format("{}: camera at ({}) size {}\n", o.scene, fmt::join(o.cameraPos, ", "),
                             o.cameraSize);
    return 0;
}

// Writes the game's content from the campaign. Validation comes first and throws the first error,
// so an invalid campaign writes nothing.
int RunExport(const CommandOptions& o) {
    Campaign campaign = Campaign::Load(o.levelsDir);
    auto errors = campaign.Validate(std::string{});
    if (!errors.empty()) throw SourceError("the campaign is not valid: " + errors.front());
    auto sheets = ContentExport::WriteSheets(campaign, o.sheetsDir);
    auto prefabs = ContentExport::WritePrefabs(campaign, o.assets);
    // Pictures are written only when an art folder was given; otherwise the empty list counts as 0
    // below.
    const auto pictures =
        o.art.empty() ? std::vector<std::string>{} : ContentExport::WritePictures(campaign, o.art, o.assets);
    auto rooms = ContentExport::WriteRooms(campaign, o.assets, o.portraits.empty() ? o.assets : o.portraits);
    std::cout << fmt::format(
        "seatwise-levels: wrote {} sheets, {} map prefabs, {} room pictures and {} room and puzzle files\n",
        sheets.size(), prefabs.size(), pictures.size(), rooms.size());
    // Reached only when every writer has returned without throwing. The stamp holds the total: 6
    // sheets, 10 prefabs, 10 pictures and 25 room files give 51.
    WriteStamp(o.stamp, sheets.size() + prefabs.size() + pictures.size() + rooms.size());
    return 0;
}

} // namespace levels
