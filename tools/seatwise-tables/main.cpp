// seatwise-tables: compiles the designers' sheets into the tables file the
// game loads, and prints any tables file back as JSON.
//
//   seatwise-tables build DIR -o FILE [--assets FOLDER]...
//   seatwise-tables dump FILE
#include "AtomicFile.h"
#include "GameConfigurations.pb.h"
#include "SheetCompiler.h"
#include "TablesDump.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

using namespace seatwise;
using namespace seatwise::tables_tool;

// Returns the exit code so that callers can write `return Fail(...)`. The message goes to stderr,
// which keeps stdout for results such as the JSON.
int Fail(const std::string& message) {
    fmt::print(stderr, "seatwise-tables: error: {}\n", message);
    return 1;
}

// Compiles and encodes wholly in memory before the output path is used, so a bad sheet leaves an
// existing tables file as it was.
int Build(const std::string& dir, const std::string& output, const std::vector<std::string>& assets) {
    tables::GameConfigurations data;
    std::string error;
    // Without --assets this is empty, which turns the resource checks off.
    const AssetFolders folders(std::vector<std::filesystem::path>(assets.begin(), assets.end()));
    if (!SheetCompiler::AddDirectory(dir, data, error, folders)) return Fail(error);
    std::string bytes;
    if (!data.SerializeToString(&bytes)) return Fail("cannot encode the tables");
    if (!AtomicFile::Write(output, bytes, error)) return Fail(error);

    const auto* descriptor = data.GetDescriptor();
    const auto* reflection = data.GetReflection();
    int rows = 0, tablesWithRows = 0;
    // FieldSize accepts repeated fields only, so the loop relies on every field of the root
    // message being a list of rows.
    for (int i = 0; i < descriptor->field_count(); ++i) {
        const int size = reflection->FieldSize(data, descriptor->field(i));
        rows += size;
        // The comparison adds 0 or 1: sizes 5, 0 and 12 give 17 rows in 2 tables.
        tablesWithRows += size > 0;
    }
    fmt::print("seatwise-tables: wrote {} ({} bytes, {} rows in {} tables)\n", output, bytes.size(), rows,
               tablesWithRows);
    return 0;
}

int Dump(const std::string& file) {
    // Binary mode, since newline translation on Windows would alter the encoded bytes.
    std::ifstream in(file, std::ios::binary);
    if (!in) return Fail(fmt::format("cannot open {}", file));
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string json, error;
    std::vector<std::string> notes;
    if (!TablesDump::ToJson(bytes, json, notes, error)) return Fail(fmt::format("{}: {}", file, error));
    // Repaired texts are warnings only: they go to stderr, so stdout stays parseable JSON, and the
    // exit code stays 0.
    for (const auto& note : notes)
        fmt::print(stderr, "seatwise-tables: warning: {}: {}\n", file, note);
    fmt::print("{}\n", json);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app{
        "Compiles the designers' sheets (<Table>.csv) into the game's tables file, or prints a tables file "
        "as JSON."};
    // Exactly one subcommand must be given; the choice after parsing depends on it.
    app.require_subcommand(1);

    std::string dir, output;
    auto* build = app.add_subcommand("build", "Compile every <Table>.csv of DIR into the tables file FILE");
    build->add_option("DIR", dir, "Folder of sheets")->required();
    build->add_option("-o,--output", output, "Tables file to write")->required();
    std::vector<std::string> assets;
    build->add_option(
        "--assets", assets,
        "Asset folder in which every map, picture and icon a row names must exist (may be repeated; "
        "without it resources are not checked)");

    std::string file;
    auto* dump = app.add_subcommand("dump", "Print a tables file as JSON");
    dump->add_option("FILE", file, "Tables file")->required();

    // The macro returns from main itself on a bad command line and on --help.
    CLI11_PARSE(app, argc, argv);
    // A subcommand converts to true when it was parsed. If it was not build, it can only be dump.
    if (*build) return Build(dir, output, assets);
    return Dump(file);
}
