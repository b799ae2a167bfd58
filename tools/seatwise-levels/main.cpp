// seatwise-levels: checks, rates and generates the game's levels, runs the
// authoring operations on scene and level files, and exports the sheets and
// map prefabs the game loads.
#include "Campaign.h"
#include "ContentExport.h"
#include "DailyCommand.h"
#include "LevelCommands.h"
#include "PreviewCommands.h"

#include <CLI/CLI.hpp>

#include <iostream>

// Turns the command line into option structs and hands the chosen subcommand to one Run function,
// whose return value becomes the exit code. The options are bound by reference to `o`, `v` and
// `d`, so each struct is declared before the options that point into it and outlives the parse.
// Several subcommands write to the same fields, which works because a run accepts a single
// subcommand. No level work is done here: the parser fills the structs, then the dispatch at the
// end tests which subcommand was seen.
int main(int argc, char** argv) {
    CLI::App app{"Checks, rates and generates Seatwise levels", "seatwise-levels"};
    // Exactly one subcommand is required, so a bare call is a parse error and the dispatch after
    // the parse can count on a match.
    app.require_subcommand(1);
    // Fields that the command line does not set keep the defaults of CommandOptions, including
    // fields whose option the chosen subcommand does not offer.
    levels::CommandOptions o;

    auto* check = app.add_subcommand(
        "check", "Check levels (all of the campaign when none are named); exit 1 on any failure");
    // Positional and not required, so the list may stay empty; RunCheck then has to choose the
    // levels itself.
    check->add_option("levels", o.levels, "Level files");
    // capture_default_str copies the field's present value into the help text, so the default has
    // to be in the struct before this call.
    check->add_option("--levels-dir", o.levelsDir, "Folder with campaign.json, names.json and scenes/")
        ->capture_default_str();
    check->add_option("--assets", o.assets, "Asset root, to check portraits and pictures exist");
    check->add_option("--stamp", o.stamp, "File to write when every check passes");

    auto* rate = app.add_subcommand("rate", "Print each level's difficulty tier and score");
    rate->add_option("levels", o.levels, "Level files");
    rate->add_option("--levels-dir", o.levelsDir, "Folder with campaign.json and scenes/")
        ->capture_default_str();
    rate->add_flag("--trace", o.trace, "Print the deduction rounds too");

    auto* gen = app.add_subcommand("generate", "Seat persons at random on a scene and generate a clue set");
    gen->add_option("--scene", o.scene, "Scene name (content/levels/scenes/<name>.json)")->required();
    // The seed must be given here, while the preview commands below fall back on a default one.
    gen->add_option("--seed", o.seed, "Random seed")->required();
    gen->add_option("--map-id", o.mapId, "MapID of the new level")->required();
    gen->add_option("--map-name", o.mapName, "Map name (the prefab Map/<name>)")->required();
    gen->add_option("--persons", o.persons, "Persons to seat (default: every seat)");
    gen->add_option("--given", o.given, "How many of them are seated at the start");
    // The parser accepts this together with --given and --given-seats, so any precedence between
    // them is up to RunGenerate.
    gen->add_option("--given-per-group", o.givenPerGroup,
                    "Given persons in each row or table (instead of --given)");
    // With the comma delimiter, `--given-seats 3,7,12` arrives as three values; without it the
    // text would be taken as one value and fail to convert.
    gen->add_option("--given-seats", o.givenSeats, "Seat numbers of the given persons (instead of --given)")
        ->delimiter(',');
    gen->add_option("--kinds", o.kinds, "Person kinds to draw from, e.g. 男,女,猫")->delimiter(',');
    gen->add_option("--max-tier", o.maxTier, "Hardest reasoning tier allowed (1-4)")->capture_default_str();
    gen->add_option("--min-kinds", o.minKinds, "Distinct clue kinds wanted")->capture_default_str();
    gen->add_flag("--no-kind-clues", o.noKindClues, "Only clues that name persons");
    gen->add_option("--exclude", o.exclude, "Clue kinds not to use")->delimiter(',');
    // One option carries two facts: giving it marks the level as difficult, and its value is the
    // countdown.
    gen->add_option("--difficult", o.gameTime, "Make it a difficult level with this countdown in seconds");
    gen->add_option("--assets", o.assets, "Asset root: also assign portraits");
    gen->add_option("--levels-dir", o.levelsDir, "Folder with scenes/ and names.json")->capture_default_str();
    gen->add_option("--out", o.out, "Level file to write (default: print)");

    auto* number = app.add_subcommand("number-seats", "Number a scene's seats top to bottom, left to right");
    number->add_option("scene", o.scene, "Scene file")->required();
    // The scene takes the positional place here, so the level files need a named option; they land
    // in the same field that check and rate fill by position.
    number->add_option("--levels", o.levels, "Level files whose seat numbers follow the change");

    auto* label =
        app.add_subcommand("label-seats", "Keep the seat number labels of turned or mirrored seats upright");
    label->add_option("scene", o.scene, "Scene file")->required();

    auto* portraits =
        app.add_subcommand("assign-portraits", "Give every person a distinct random portrait of its kind");
    portraits->add_option("levels", o.levels, "Level files")->required();
    portraits->add_option("--assets", o.assets, "Asset root with Icon/Character/")->required();
    portraits->add_option("--seed", o.seed, "Random seed")->required();

    auto* camera =
        app.add_subcommand("save-camera", "Store a camera position and size in a scene or level file");
    // o.scene holds whichever path was given, so for this command it may name a level file instead
    // of a scene.
    camera->add_option("file", o.scene, "Scene or level file")->required();
    // Both the comma form `--pos 0,1.5,10` and three separate words give three values; two or four
    // values are a parse error.
    camera->add_option("--pos", o.cameraPos, "x,y,z")->delimiter(',')->expected(3)->required();
    // Zero is a meaningful value (the default camera), so the option is required instead of
    // letting a missing size pass for 0.
    camera->add_option("--size", o.cameraSize, "Orthographic size (0 = default camera)")->required();

    auto* exp = app.add_subcommand("export", "Write the sheets and the map prefabs of the campaign");
    exp->add_option("--levels-dir", o.levelsDir, "Folder with campaign.json")->capture_default_str();
    exp->add_option("--sheets", o.sheetsDir, "Folder for the CSV sheets")->required();
    exp->add_option("--assets", o.assets, "Asset root for Map/<name>.json and LevelIcon/<map id>.svg")
        ->required();
    exp->add_option("--art", o.art, "Committed asset root whose LevelIcon/ pictures the levels reuse");
    exp->add_option("--portraits", o.portraits,
                    "Asset root whose Icon/Character/ folders the day's puzzles draw portraits from "
                    "(default: --assets)");
    exp->add_option("--stamp", o.stamp, "File to write when done");

    // Shared by preview and contact-sheet. Both bind `out`, `seed`, `assets` and `levelsDir`, but
    // one names a single `level` and the other a list of `levels`.
    levels::PreviewCommandOptions v;
    auto* preview = app.add_subcommand(
        "preview", "Render a level headless to a PNG: map, seats, portraits, cards and clues");
    preview->add_option("level", v.level, "Level file")->required();
    preview->add_option("-o,--out", v.out, "PNG file to write")->required();
    preview->add_flag("--solution", v.solution, "Show every person on its solution seat");
    preview->add_option("--seed", v.seed, "Seed for the names drawn from the pools")->capture_default_str();
    preview->add_option("--assets", v.assets, "Built asset tree with the game's font (default: the build's)");
    preview->add_option("--levels-dir", v.levelsDir, "Folder with names.json and scenes/")
        ->capture_default_str();

    auto* sheet = app.add_subcommand("contact-sheet",
                                     "Render one preview per scene and every portrait folder to one PNG");
    sheet->add_option("-o,--out", v.out, "PNG file to write")->required();
    sheet
        ->add_option("--levels", v.levels,
                     "Level keys such as main/048 (default: per scene its level with the most persons)")
        ->delimiter(',');
    // The default is the reverse of preview's: a contact sheet shows the solution unless --start
    // is given, a preview shows it only with --solution.
    sheet->add_flag("--start", v.start, "Show the start of play instead of the solution");
    // The range is checked during the parse, so RunContactSheet never receives zero columns or
    // more than 16 from the command line.
    sheet->add_option("--columns", v.columns, "Previews per row")
        ->capture_default_str()
        ->check(CLI::Range(1, 16));
    sheet->add_option("--seed", v.seed, "Seed for the names drawn from the pools")->capture_default_str();
    sheet->add_option("--assets", v.assets, "Built asset tree with the game's font (default: the build's)");
    sheet->add_option("--levels-dir", v.levelsDir, "Folder with campaign.json")->capture_default_str();

    // The picture settings go into the nested d.preview, while the date, the day count and the
    // portrait root belong to the daily command itself.
    levels::DailyCommandOptions d;
    auto* daily =
        app.add_subcommand("daily", "Show the puzzle the game makes for a day (and the days after it)");
    daily->add_option("--date", d.date, "The day, e.g. 2027-01-04")->required();
    daily->add_option("--days", d.days, "How many days from there to make and list")->capture_default_str();
    // Not required, unlike in preview: the command can list days without writing a picture.
    daily->add_option("-o,--out", d.preview.out, "PNG preview of the first day to write");
    daily->add_flag("--solution", d.preview.solution, "Show every person on its solution seat");
    daily->add_option("--seed", d.preview.seed, "Seed for the names drawn from the pools")
        ->capture_default_str();
    daily->add_option("--assets", d.preview.assets,
                      "Built asset tree with the game's font (default: the build's)");
    daily->add_option("--portraits", d.portraits,
                      "Asset root with Icon/Character/ (default: the asset tree)");
    daily->add_option("--levels-dir", d.preview.levelsDir, "Folder with names.json and scenes/")
        ->capture_default_str();

    // Returns from main on a parse error and also on --help, which CLI11 reports through the same
    // path with exit code 0.
    CLI11_PARSE(app, argc, argv);
    try {
        // An App converts to true once it has been parsed, so these tests find the subcommand that
        // was typed. A new subcommand needs a line here as well as its options above.
        if (*check) return levels::RunCheck(o);
        if (*rate) return levels::RunRate(o);
        if (*gen) return levels::RunGenerate(o);
        if (*number) return levels::RunNumberSeats(o);
        if (*label) return levels::RunLabelSeats(o);
        if (*portraits) return levels::RunAssignPortraits(o);
        if (*camera) return levels::RunSaveCamera(o);
        if (*exp) return levels::RunExport(o);
        if (*preview) return levels::RunPreview(v);
        if (*sheet) return levels::RunContactSheet(v);
        if (*daily) return levels::RunDaily(d);
    } catch (const std::exception& e) {
        // Exceptions from the Run functions end as one line on stderr and exit code 1, so a
        // calling build sees a failure instead of an abort.
        std::cerr << "seatwise-levels: " << e.what() << "\n";
        return 1;
    }
    // Reached only if no subcommand matched, which means one was registered without a dispatch
    // line.
    return 1;
}
