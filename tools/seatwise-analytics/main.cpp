// seatwise-analytics: reports over the players' analytics files
// (analytics.jsonl, one per player), for designers tuning the levels.
#include "Funnel.h"

#include <CLI/CLI.hpp>

#include <iostream>

int main(int argc, char** argv) {
    CLI::App app{"Reports over players' analytics files (analytics.jsonl, one per player)",
                 "seatwise-analytics"};
    // CLI11 then treats a call without a subcommand as an error, so the code after parsing may
    // take it that "funnel" was given. A second subcommand would need a choice between the two
    // before RunFunnel.
    app.require_subcommand(1);
    analytics::FunnelOptions funnel;
    auto* cmd = app.add_subcommand("funnel", "Per level: players who started, won, lost; first-try win rate; "
                                             "attempts per win; where players stop");
    cmd->add_option("files", funnel.files, "analytics.jsonl files, one per player")->required();
    cmd->add_option("--csv", funnel.csv, "Also write the table as CSV to this file");
    cmd->add_option("--png", funnel.png, "Also draw starts and wins per level as a bar chart PNG");
    cmd->add_option("--assets", funnel.assets,
                    "Asset root with the game's font (default: found as the game does)")
        ->check(CLI::ExistingDirectory);
    cmd->add_flag("--quiet", funnel.quiet, "Print only the summary line, not the table");
    // The macro returns from main itself on --help or a bad argument, with the exit code CLI11
    // picks. The fields of funnel hold the user's values once this line is passed, not before.
    CLI11_PARSE(app, argc, argv);
    return analytics::RunFunnel(funnel, std::cout, std::cerr);
}
