#pragma once
// Compiles designers' sheets into the tables file's root message. A sheet is
// "<Table>.csv": its name picks the table (the root field holding rows of type
// <Table>), its header row names the row fields, each further row is one table
// row in order. Works through descriptors only, so every table takes the same
// path and a new table or column in the schema needs no code here; what the
// game expects beyond the types (columns it reads, keys, resources) comes from
// TableRules.
//
// A column whose header starts with "#" is a note column, and so are the
// columns after the last named one when their headers are empty: their cells
// are ignored, whatever they hold. A row whose cells are all empty or spaces
// (note columns aside) is an empty row and is skipped.
#include "AssetFolders.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace google::protobuf {
class Descriptor;
class FieldDescriptor;
class Message;
} // namespace google::protobuf

namespace seatwise::tables_tool {

class SheetCompiler {
public:
    // Appends the rows of one sheet to its table in `root`. `fileName` (e.g.
    // "LevelData.csv") names the table and appears in every error, which also
    // gives the row, the column and what was expected. On error `root` may hold
    // a part of the sheet; callers discard it.
    // Resources that rows name are checked in `assets` unless it is empty.
    static bool AddSheet(std::string_view fileName, std::string_view text, google::protobuf::Message& root,
                         std::string& error, const AssetFolders& assets = {});

    // Every "*.csv" of `dir`, in file name order. Other files are ignored. Fails
    // on a folder without sheets, on a sheet that names no table and when a
    // sheet the game needs is missing or has no rows.
    static bool AddDirectory(const std::filesystem::path& dir, google::protobuf::Message& root,
                             std::string& error, const AssetFolders& assets = {});

    // The root field whose rows are of the message type `table`, or nullptr.
    static const google::protobuf::FieldDescriptor* TableField(const google::protobuf::Descriptor& root,
                                                               std::string_view table);
};

} // namespace seatwise::tables_tool
