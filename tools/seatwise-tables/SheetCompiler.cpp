/*
 * Fills the tables of a root protobuf message from CSV sheets, one sheet per table. AddDirectory
 * reads the sheets of a folder and passes each to AddSheet, which finds the table by the file
 * name, splits the text with CsvReader and hands the records to a SheetBuild. That maps the header
 * to row fields, adds the rows through CellParser and then checks keys and resources against the
 * table's rule. The first problem stops the work with a message giving the place in the sheet.
 * Rows go straight into the root message, so after a failure it may hold part of the data.
 */
#include "SheetCompiler.h"

#include "CellParser.h"
#include "CsvReader.h"
#include "TableRules.h"
#include "TextEncodingCheck.h"

#include <fmt/format.h>
#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include <utf8.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <vector>

namespace seatwise::tables_tool {
namespace {

namespace fs = std::filesystem;
using google::protobuf::Descriptor;
using google::protobuf::FieldDescriptor;
using google::protobuf::Message;

// Where in a sheet something went wrong, as the designer sees it.
std::string At(std::string_view file, int row, int column, std::string_view name = {}) {
    // Rows and columns count from 1, so a column of 0 or less means that only the row can be
    // named.
    if (column <= 0) return fmt::format("{}, row {}", file, row);
    if (name.empty()) return fmt::format("{}, row {}, column {}", file, row, column);
    return fmt::format("{}, row {}, column {} ({})", file, row, column, name);
}

std::string TableNames(const Descriptor& root) {
    std::vector<std::string> names;
    for (int i = 0; i < root.field_count(); ++i) {
        // Lists the row types' names, not the field names, because TableField matches a sheet by
        // the row type.
        if (root.field(i)->message_type()) names.push_back(root.field(i)->message_type()->name() + ".csv");
    }
    return fmt::format("{}", fmt::join(names, ", "));
}

std::string ColumnNames(const Descriptor& row) {
    std::vector<std::string> names;
    for (int i = 0; i < row.field_count(); ++i)
        names.push_back(row.field(i)->name());
    return fmt::format("{}", fmt::join(names, ", "));
}

bool Contains(const std::vector<std::string_view>& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

constexpr std::string_view kGuide = "see docs/tables.md, \"Editing in LibreOffice Calc and Excel\"";

// One column of a sheet as the compiler uses it.
struct Column {
    std::string name;                       // the header, as shown in messages
    const FieldDescriptor* field = nullptr; // nullptr: a note column
    // Part of the row's key: a blank cell is refused, and the key columns together must be unique.
    bool key = false;
    bool chinese = false;     // holds Chinese player text
    int digits = 0;           // a number text of this many digits; 0: any text
    int minValues = 0;        // a list column needs at least this many values
    bool wholeNumber = false; // a text the game reads as a count of 0 or more
};

// Spreadsheets saved in a local code page (GBK on a Chinese Windows) are the usual cause.
bool CheckUtf8(std::string_view cell, const std::string& at, std::string& error) {
    if (utf8::find_invalid(cell.begin(), cell.end()) == cell.end()) return true;
    error = fmt::format("{}: the text is not valid UTF-8. The sheet must be saved as UTF-8 "
                        "(\"CSV UTF-8\"); a sheet saved as GBK or another local code page is refused",
                        at);
    return false;
}

// Text that is valid UTF-8 and still not what the designer typed.
bool CheckTextEncoding(std::string_view cell, const Column& column, const std::string& at,
                       std::string& error) {
    // Question marks can be real text elsewhere, so they count as damage only in a column known to
    // hold Chinese. The double encoding test below runs for every data column.
    if (column.chinese && TextEncodingCheck::LooksLikeLostChinese(cell)) {
        error = fmt::format(
            "{}: \"{}\" is question marks where Chinese text belongs. The sheet was probably saved "
            "in a Western character set (Windows-1252, \"Western Europe\"), which turns every "
            "Chinese character into \"?\"; the text is lost in this file. Take the sheet from "
            "before that save and save it with the character set \"Unicode (UTF-8)\" ({})",
            at, cell, kGuide);
        return false;
    }
    // A result here means the cell is damaged. The decoded text is only shown in the message; the
    // cell is refused, not repaired.
    if (const auto original = TextEncodingCheck::UndoDoubleEncoding(cell)) {
        error = fmt::format(
            "{}: the text is encoded twice (once decoded it reads \"{}\"). The sheet was probably "
            "opened as Windows-1252 (\"Western Europe\") and saved as UTF-8. Open the original "
            "sheet with the character set \"Unicode (UTF-8)\" ({})",
            at, *original, kGuide);
        return false;
    }
    return true;
}

// A number text of a fixed width ("01") must keep its leading zeros; a
// spreadsheet that read the column as numbers drops them.
bool CheckFixedWidth(std::string_view cell, const Column& column, const std::string& at, std::string& error) {
    const std::string_view text = CellParser::Trim(cell);
    // An empty cell passes, as this check is about width only; a blank key is refused separately
    // in AddRow.
    if (column.digits == 0 || text.empty()) return true;
    const bool digitsOnly =
        std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (digitsOnly && static_cast<int>(text.size()) == column.digits) return true;
    // Three digits give "001". The early return for 0 digits keeps the subtraction from going
    // below zero.
    const std::string example = std::string(static_cast<std::size_t>(column.digits - 1), '0') + "1";
    // With a width of 2, "7" is taken for a number that lost its zero, while "007" and "7a" get
    // the general message.
    if (digitsOnly && static_cast<int>(text.size()) < column.digits) {
        error = fmt::format(
            "{}: \"{}\" has lost its leading zeros: {} is a number written with {} digits (\"{}\"). "
            "The spreadsheet read the column as numbers; import it as Text ({})",
            at, text, column.name, column.digits, example, kGuide);
    } else {
        error = fmt::format("{}: expected a number of {} digits (\"{}\"), got \"{}\"", at, column.digits,
                            example, text);
    }
    return false;
}

// A count kept in a text column ("20" stars) must read as one: the game cannot pay "20颗" or "1e3".
bool CheckWholeNumber(std::string_view cell, const Column& column, const std::string& at,
                      std::string& error) {
    if (!column.wholeNumber) return true;
    const std::string_view text = CellParser::Trim(cell);
    const bool digitsOnly =
        !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    // The parse is there for the range: a number of digits only that does not fit an int is
    // refused. Comparing with the untrimmed cell also refuses " 20", since the text would be
    // stored with its space. Unlike in the width check, an empty cell fails.
    int value = 0;
    if (digitsOnly && std::from_chars(text.data(), text.data() + text.size(), value).ec == std::errc() &&
        text == cell)
        return true;
    error = fmt::format("{}: \"{}\" is not a whole number of 0 or more; {} is a count the game pays out "
                        "(like \"20\"), written with digits only",
                        at, cell, column.name);
    return false;
}

// One sheet on its way into its table, step by step.
class SheetBuild {
public:
    // Keeps a view of the file name and references to the records and row type, so all of them
    // must outlive this object. A table without a rule has a null rule_, and the checks that need
    // one are then skipped.
    SheetBuild(std::string_view file, const std::vector<CsvRecord>& records, const Descriptor& rowType)
        : file_(file), records_(records), rowType_(rowType), rule_(TableRules::Find(rowType.name())) {}

    bool Run(Message& root, const FieldDescriptor& table, const AssetFolders& assets, std::string& error) {
        // The order matters, and the first failure ends the chain. ReadHeader fills columns_,
        // which all later steps use; AddRows fills rows_, which the key and resource checks read.
        // The steps append to these lists, so an object is good for one run. Without asset folders
        // the resource check is left out.
        return ReadHeader(error) && CheckRequiredColumns(error) && AddRows(root, table, error) &&
               CheckKeys(error) && (assets.Empty() || CheckResources(assets, error));
    }

private:
    std::string At(int row, std::size_t c) const {
        // The index counts from 0 and the message from 1. An index past the header is allowed and
        // gives a place without a column name.
        const std::string_view name =
            c < columns_.size() ? std::string_view(columns_[c].name) : std::string_view();
        return tables_tool::At(file_, row, static_cast<int>(c) + 1, name);
    }

    // 1. Maps each header cell to its row field; every column must name one
    //    field, once, unless it is a note column.
    bool ReadHeader(std::string& error) {
        // There must be at least one record; AddSheet makes sure of that before it builds this
        // object.
        const auto& cells = records_.front().cells;
        for (std::size_t c = 0; c < cells.size(); ++c) {
            if (!CheckUtf8(cells[c], tables_tool::At(file_, 1, static_cast<int>(c) + 1), error)) return false;
        }
        // Columns after the last named one that have no header hold notes.
        std::size_t used = cells.size();
        while (used > 0 && (CellParser::Trim(cells[used - 1]).empty() ||
                            CellParser::Trim(cells[used - 1]).starts_with('#')))
            --used;
        std::set<const FieldDescriptor*> seen;
        for (std::size_t c = 0; c < cells.size(); ++c) {
            const std::string_view name = CellParser::Trim(cells[c]);
            const std::string at = tables_tool::At(file_, 1, static_cast<int>(c) + 1);
            if (name.starts_with('#') || c >= used) {
                // Note columns get an entry too, so that the same index finds a cell and its
                // column in every row.
                columns_.push_back({name.empty() ? "note" : std::string(name)});
                continue;
            }
            if (name.empty()) {
                error = fmt::format("{}: the header cell is empty (every column needs a field name; a note "
                                    "column's header starts with #)",
                                    at);
                return false;
            }
            const FieldDescriptor* field = rowType_.FindFieldByName(std::string(name));
            if (!field) {
                error = fmt::format("{}: unknown column \"{}\"; {} has the columns {}", at, name,
                                    rowType_.name(), ColumnNames(rowType_));
                return false;
            }
            // Refusing the type at the header gives one message about the column, even when all of
            // its cells are empty.
            if (!CellParser::Supports(*field)) {
                error = fmt::format("{} ({}): this column's type cannot be written in a sheet", at, name);
                return false;
            }
            if (!seen.insert(field).second) {
                error = fmt::format("{}: the column \"{}\" appears twice", at, name);
                return false;
            }
            columns_.push_back(DataColumn(c, *field));
        }
        // This is a count, not an index: with 2, each row that is not blank must have at least its
        // first two cells.
        lastDataColumn_ = used;
        return true;
    }

    // Joins the field with what the table's rule says about it. Settings the rule does not mention
    // stay at 0 or false, which switches their checks off. Without a rule, only the sheet's own
    // content can mark a column as Chinese.
    Column DataColumn(std::size_t c, const FieldDescriptor& field) const {
        Column column{field.name(), &field};
        if (!rule_) {
            column.chinese = HoldsChinese(c);
            return column;
        }
        column.key = Contains(rule_->key, field.name());
        column.chinese = Contains(rule_->chinese, field.name()) || HoldsChinese(c);
        for (const auto& width : rule_->fixedWidth)
            if (width.column == field.name()) column.digits = width.digits;
        for (const auto& min : rule_->minValues)
            if (min.column == field.name()) column.minValues = min.count;
        column.wholeNumber = Contains(rule_->wholeNumbers, field.name());
        return column;
    }

    // A column with Chinese in some row holds Chinese in every row.
    bool HoldsChinese(std::size_t c) const {
        // Starts after the header record. This runs while the header is read, before AddRow has
        // compared row lengths, so a short row must be allowed for. One Chinese cell is enough to
        // make question marks in another row of the column suspect.
        return std::any_of(records_.begin() + 1, records_.end(), [c](const CsvRecord& r) {
            return c < r.cells.size() && TextEncodingCheck::HasChinese(r.cells[c]);
        });
    }

    // 2. A column the game reads that is missing would leave every row at 0.
    bool CheckRequiredColumns(std::string& error) const {
        if (!rule_) return true;
        for (std::string_view name : rule_->required) {
            // The test for a field is needed because a note column without a header is itself
            // named "note" and must not stand in for a real column.
            if (std::any_of(columns_.begin(), columns_.end(),
                            [name](const Column& c) { return c.field && c.name == name; }))
                continue;
            error = fmt::format(
                "{}, row 1: the column \"{}\" is missing; the game reads it ({} needs the columns "
                "{})",
                file_, name, rowType_.name(), fmt::join(rule_->required, ", "));
            return false;
        }
        return true;
    }

    // Empty or spaces only in every cell that is not a note.
    bool IsBlank(const CsvRecord& record) const {
        for (std::size_t c = 0; c < record.cells.size(); ++c) {
            // A cell past the header's last column is not a note. Text there keeps the row from
            // being skipped, so AddRow can report the extra cell.
            const bool note = c < columns_.size() && !columns_[c].field;
            if (!note && !CellParser::Trim(record.cells[c]).empty()) return false;
        }
        return true;
    }

    // 3. One table row per sheet row that is not empty.
    bool AddRows(Message& root, const FieldDescriptor& table, std::string& error) {
        const auto* reflection = root.GetReflection();
        // Record 0 is the header, so record 1 is row 2 of the sheet. Blank rows are skipped but
        // still counted, which keeps the numbers in messages equal to those in the spreadsheet.
        for (std::size_t r = 1; r < records_.size(); ++r) {
            const int rowNumber = static_cast<int>(r) + 1;
            // A sheet saved in a local code page is refused wherever its text is, notes included.
            for (std::size_t c = 0; c < records_[r].cells.size(); ++c)
                if (!CheckUtf8(records_[r].cells[c], At(rowNumber, c), error)) return false;
            if (IsBlank(records_[r])) continue; // spreadsheets leave empty rows at the end
            // The root message owns the new row. The pointer kept in rows_ stays good while more
            // rows are added, because protobuf does not move the messages of a repeated field when
            // it grows.
            Message* row = reflection->AddMessage(&root, &table);
            if (!AddRow(rowNumber, records_[r], *row, error)) return false;
            rows_.push_back({rowNumber, row});
        }
        return true;
    }

    bool AddRow(int rowNumber, const CsvRecord& record, Message& row, std::string& error) const {
        const std::size_t cells = record.cells.size();
        // Trailing note cells may be missing. With five columns, the last three of them notes,
        // rows of two to five cells are accepted.
        if (cells > columns_.size() || cells < lastDataColumn_) {
            error = fmt::format("{}: the row has {} cells but the header has {} columns",
                                At(rowNumber, std::min(cells, columns_.size())), cells, columns_.size());
            return false;
        }
        for (std::size_t c = 0; c < cells; ++c) {
            const std::string& cell = record.cells[c];
            const Column& column = columns_[c];
            const std::string at = At(rowNumber, c);
            if (!column.field) continue;
            if (column.key && CellParser::Trim(cell).empty()) {
                error = fmt::format("{}: the key {} is empty; every {} row needs one", at, column.name,
                                    rowType_.name());
                return false;
            }
            // These look at the raw cell before it is parsed. CellParser would store damaged text,
            // or digits without their zeros, as perfectly good strings.
            if (!CheckTextEncoding(cell, column, at, error) || !CheckFixedWidth(cell, column, at, error) ||
                !CheckWholeNumber(cell, column, at, error))
                return false;
            // CellParser knows nothing of rows and columns, so its message is collected here and
            // the place put in front.
            std::string why;
            if (!CellParser::Set(row, *column.field, cell, why)) {
                error = fmt::format("{}: {}", at, why);
                return false;
            }
            // Must come after Set, since it counts the values that were stored and not the bars in
            // the cell.
            if (!CheckValueCount(row, column, at, error)) return false;
        }
        return true;
    }

    // A list the game reads n values from must hold them: "0.42" alone leaves the upper bound at nothing.
    static bool CheckValueCount(const Message& row, const Column& column, const std::string& at,
                                std::string& error) {
        // FieldSize may be called only on a repeated field, so a minimum set for a single value is
        // ignored.
        if (column.minValues == 0 || !column.field->is_repeated()) return true;
        const int have = row.GetReflection()->FieldSize(row, column.field);
        // An empty cell stores no values, so a list column with a minimum cannot be left empty.
        if (have >= column.minValues) return true;
        error = fmt::format("{}: {} needs at least {} values separated by \"|\" (like \"0.42|0.68\"), got {}",
                            at, column.name, column.minValues, have);
        return false;
    }

    // 4. The game takes the first row of a key; a second one is a mistake.
    bool CheckKeys(std::string& error) const {
        if (!rule_ || rule_->key.empty()) return true;
        std::map<std::string, int> firstRow;
        for (const auto& [rowNumber, row] : rows_) {
            // The key is built from the stored values, not from the cell text, so "1" and "+1" in
            // an int32 column are the same key. For key columns a and b it reads like: a 7, b "x".
            // The names in the rule must be fields of the row type, because the descriptor found
            // is dereferenced.
            std::vector<std::string> parts;
            for (std::string_view name : rule_->key) {
                const FieldDescriptor* field = rowType_.FindFieldByName(std::string(name));
                parts.push_back(fmt::format("{} {}", name, FieldText(*row, *field)));
            }
            const std::string key = fmt::format("{}", fmt::join(parts, ", "));
            // emplace leaves an existing entry alone, so the map keeps the first row of each key
            // and the message can name both rows.
            const auto [it, added] = firstRow.emplace(key, rowNumber);
            if (added) continue;
            error = fmt::format("{}: the key {} is used twice, by row {} and row {}; keys are unique in {}",
                                At(rowNumber, ColumnIndex(rule_->key.front())), key, it->second, rowNumber,
                                rowType_.name());
            return false;
        }
        return true;
    }

    // Key fields must be single int32, string or bool values, as the last branch reads whatever
    // remains as a bool. The quotes around a string make an empty value or a stray space visible
    // in the message.
    static std::string FieldText(const Message& row, const FieldDescriptor& field) {
        const auto* reflection = row.GetReflection();
        switch (field.cpp_type()) {
        case FieldDescriptor::CPPTYPE_INT32:
            return std::to_string(reflection->GetInt32(row, &field));
        case FieldDescriptor::CPPTYPE_STRING:
            return fmt::format("\"{}\"", reflection->GetString(row, &field));
        default:
            return reflection->GetBool(row, &field) ? "true" : "false";
        }
    }

    std::size_t ColumnIndex(std::string_view name) const {
        const auto it = std::find_if(columns_.begin(), columns_.end(),
                                     [name](const Column& c) { return c.field && c.name == name; });
        // For a column the sheet does not have, this is the number of columns, which At turns into
        // a place without a name.
        return static_cast<std::size_t>(it - columns_.begin());
    }

    // 5. Every map, picture and icon a row names exists.
    bool CheckResources(const AssetFolders& assets, std::string& error) const {
        if (!rule_) return true;
        for (const auto& [rowNumber, row] : rows_) {
            for (const ResourceRule& resource : rule_->resources) {
                // No path means that this row names nothing to look up under this rule, which is
                // not an error.
                const std::optional<std::string> path = resource.path(*row);
                if (!path) continue;
                // An empty answer means the resource was found; otherwise it is the reason, shown
                // in brackets at the end of the message.
                const std::string why = assets.Check(*path, resource.kind);
                if (why.empty()) continue;
                error = fmt::format("{}: the {} \"{}\" does not exist ({})",
                                    At(rowNumber, ColumnIndex(resource.column)), resource.what, *path, why);
                return false;
            }
        }
        return true;
    }

    std::string_view file_;
    const std::vector<CsvRecord>& records_;
    const Descriptor& rowType_;
    const TableRule* rule_;
    std::vector<Column> columns_;
    std::size_t lastDataColumn_ = 0;                   // cells a row needs at least
    std::vector<std::pair<int, const Message*>> rows_; // sheet row number, table row
};

// The sheets the game cannot do without.
bool CheckNeededTables(const Message& root, const std::set<std::string>& sheetsRead, std::string& error) {
    // Runs once all sheets are in, since a table can be called empty only then. The rows are
    // counted in the root message itself; the set of files read only decides whether the sheet is
    // called empty or missing. A rule that needs rows must name a table of the root, as the field
    // found is used directly.
    for (const TableRule& rule : TableRules::All()) {
        if (!rule.needsRows) continue;
        const FieldDescriptor* field = SheetCompiler::TableField(*root.GetDescriptor(), rule.table);
        if (root.GetReflection()->FieldSize(root, field) > 0) continue;
        const std::string file = fmt::format("{}.csv", rule.table);
        error = sheetsRead.contains(file)
                    ? fmt::format("{}: the sheet has no rows; the game needs at least one", file)
                    : fmt::format("{}: the sheet is missing; the game needs it with at least one row", file);
        return false;
    }
    return true;
}

} // namespace

const FieldDescriptor* SheetCompiler::TableField(const Descriptor& root, std::string_view table) {
    for (int i = 0; i < root.field_count(); ++i) {
        const FieldDescriptor* field = root.field(i);
        // The match is on the name of the row's message type, with upper and lower case distinct,
        // and the field itself may be called something else. Only repeated fields qualify, because
        // each sheet row is appended as one message.
        if (field->is_repeated() && field->message_type() && field->message_type()->name() == table)
            return field;
    }
    return nullptr;
}

bool SheetCompiler::AddSheet(std::string_view fileName, std::string_view text, Message& root,
                             std::string& error, const AssetFolders& assets) {
    // The name without its extension selects the table, so a sheet for a row type Foo must be
    // called Foo.csv.
    const std::string table = fs::path(fileName).stem().string();
    const FieldDescriptor* tableField = TableField(*root.GetDescriptor(), table);
    if (!tableField) {
        error = fmt::format("{}: no table is called \"{}\"; the sheets are {}", fileName, table,
                            TableNames(*root.GetDescriptor()));
        return false;
    }
    std::vector<CsvRecord> records;
    CsvError csvError;
    if (!CsvReader::Parse(text, records, csvError)) {
        error = fmt::format("{}: {}", At(fileName, csvError.row, csvError.column), csvError.message);
        return false;
    }
    // An empty file has no records at all, and a first line of nothing but commas has cells
    // without names; both are refused. From here on SheetBuild can rely on a header record.
    if (records.empty() || std::all_of(records.front().cells.begin(), records.front().cells.end(),
                                       [](const std::string& c) { return CellParser::Trim(c).empty(); })) {
        error =
            fmt::format("{}: the sheet has no header row (the first row must name the columns)", fileName);
        return false;
    }
    return SheetBuild(fileName, records, *tableField->message_type()).Run(root, *tableField, assets, error);
}

bool SheetCompiler::AddDirectory(const fs::path& dir, Message& root, std::string& error,
                                 const AssetFolders& assets) {
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) {
        error = fmt::format("{}: not a folder of sheets", dir.string());
        return false;
    }
    std::vector<fs::path> sheets;
    // The calls that take an error code do not throw; a failure ends the loop and is reported
    // below it. Subfolders are not entered, and the extension must be in lower case.
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->path().extension() == ".csv" && it->is_regular_file(ec)) sheets.push_back(it->path());
    }
    if (ec) {
        error = fmt::format("{}: cannot list the folder: {}", dir.string(), ec.message());
        return false;
    }
    if (sheets.empty()) {
        error = fmt::format("{}: no .csv sheets in this folder", dir.string());
        return false;
    }
    // A directory is listed in no fixed order. Sorting makes the same folder stop at the same
    // sheet when several have mistakes.
    std::sort(sheets.begin(), sheets.end());
    for (const fs::path& sheet : sheets) {
        // Binary mode hands the line breaks over unchanged, so CsvReader sees the same bytes on
        // each platform.
        std::ifstream in(sheet, std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // A sheet that could not be opened yields an empty text, and the stream's state tells it
        // from an empty file.
        if (!in.good() && !in.eof()) {
            error = fmt::format("{}: cannot read the sheet", sheet.string());
            return false;
        }
        if (!AddSheet(sheet.filename().string(), text, root, error, assets)) return false;
    }
    std::set<std::string> sheetsRead;
    // The extension is kept, because CheckNeededTables looks for names in the form of a table name
    // followed by ".csv".
    for (const fs::path& sheet : sheets)
        sheetsRead.insert(sheet.filename().string());
    return CheckNeededTables(root, sheetsRead, error);
}

} // namespace seatwise::tables_tool
