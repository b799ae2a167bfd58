/*
 * Compiles CSV sheets into rows of a root protobuf message. A folder is read sheet by sheet, and
 * the file name decides which repeated field of the root receives the rows. Each sheet is parsed,
 * checked for UTF-8 and matched against the row type's fields before its first row is added; then
 * CellParser fills the cells. Rows go straight into the root and are not taken back, so after a
 * failure it may hold part of the data and should be thrown away. The first error stops the work
 * and names the place in the sheet.
 */
#include "SheetCompiler.h"

#include "CellParser.h"
#include "CsvReader.h"

#include <fmt/format.h>
#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include <utf8.h>

#include <algorithm>
#include <fstream>
#include <iterator>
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
    // Zero or less means no column is known, and the place is then the row alone.
    if (column <= 0) return fmt::format("{}, row {}", file, row);
    if (name.empty()) return fmt::format("{}, row {}, column {}", file, row, column);
    return fmt::format("{}, row {}, column {} ({})", file, row, column, name);
}

std::string TableNames(const Descriptor& root) {
    std::vector<std::string> names;
    for (int i = 0; i < root.field_count(); ++i) {
        if (root.field(i)->message_type()) names.push_back(root.field(i)->message_type()->name() + ".csv");
    }
    return fmt::format("{}", fmt::join(names, ", "));
}

std::string ColumnNames(const Descriptor& row) {
    std::vector<std::string> names;
    for (int i = 0; i < row.field_count(); ++i) names.push_back(row.field(i)->name());
    return fmt::format("{}", fmt::join(names, ", "));
}

std::string_view TrimHeader(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// Spreadsheets saved in a local code page (GBK on a Chinese Windows) are the usual cause.
bool CheckUtf8(std::string_view file, const std::vector<CsvRecord>& records, std::string& error) {
    // Checking all cells up front keeps broken text out of the message and out of later error
    // lines that quote names. Columns are given by number, since the header is not matched yet.
    for (std::size_t r = 0; r < records.size(); ++r) {
        const auto& cells = records[r].cells;
        for (std::size_t c = 0; c < cells.size(); ++c) {
            if (utf8::find_invalid(cells[c].begin(), cells[c].end()) == cells[c].end()) continue;
            error = fmt::format("{}: the text is not valid UTF-8. The sheet must be saved as UTF-8 "
                                "(\"CSV UTF-8\"); a sheet saved as GBK or another local code page is refused",
                                At(file, static_cast<int>(r) + 1, static_cast<int>(c) + 1));
            return false;
        }
    }
    return true;
}

// Maps each header cell to its row field; every column must name one field, once.
bool ReadHeader(std::string_view file, const CsvRecord& header, const Descriptor& rowType,
                std::vector<const FieldDescriptor*>& columns, std::string& error) {
    // Descriptors are unique per field, so comparing pointers is enough. A column given twice
    // would overwrite a single value and append twice to a list.
    std::set<const FieldDescriptor*> seen;
    for (std::size_t c = 0; c < header.cells.size(); ++c) {
        const int column = static_cast<int>(c) + 1;
        const std::string_view name = TrimHeader(header.cells[c]);
        if (name.empty()) {
            error = fmt::format("{}: the header cell is empty (every column needs a field name)", At(file, 1, column));
            return false;
        }
        // The lookup is exact, including letter case; only spaces and tabs around the name are
        // forgiven.
        const FieldDescriptor* field = rowType.FindFieldByName(std::string(name));
        if (!field) {
            error = fmt::format("{}: unknown column \"{}\"; {} has the columns {}", At(file, 1, column), name,
                                rowType.name(), ColumnNames(rowType));
            return false;
        }
        if (!CellParser::Supports(*field)) {
            error = fmt::format("{}: {}", At(file, 1, column, name), "this column's type cannot be written in a sheet");
            return false;
        }
        if (!seen.insert(field).second) {
            error = fmt::format("{}: the column \"{}\" appears twice", At(file, 1, column), name);
            return false;
        }
        // Position c here belongs to cell c of the rows below, which AddRow relies on.
        columns.push_back(field);
    }
    return true;
}

// A line of separators alone, such as ",,", is blank as well. A cell holding a space is not, so
// such a row is compiled.
bool IsBlank(const CsvRecord& record) {
    return std::all_of(record.cells.begin(), record.cells.end(), [](const std::string& c) { return c.empty(); });
}

bool AddRow(std::string_view file, int rowNumber, const CsvRecord& record,
            const std::vector<const FieldDescriptor*>& columns, Message& row, std::string& error) {
    const std::size_t cells = record.cells.size();
    if (cells != columns.size()) {
        // Points at the first missing or extra cell: with 5 columns, a row of 3 cells is reported
        // at column 4 and a row of 7 at column 6.
        const int column = static_cast<int>(std::min(cells, columns.size())) + 1;
        error = fmt::format("{}: the row has {} cells but the header has {} columns", At(file, rowNumber, column),
                            cells, columns.size());
        return false;
    }
    for (std::size_t c = 0; c < cells; ++c) {
        std::string why;
        // CellParser knows nothing of the sheet, so the place is put in front of its message here.
        if (!CellParser::Set(row, *columns[c], record.cells[c], why)) {
            error = fmt::format("{}: {}", At(file, rowNumber, static_cast<int>(c) + 1, columns[c]->name()), why);
            return false;
        }
    }
    return true;
}

} // namespace

// The match is on the name of the row's message type, not on the field's own name, and fields that
// are not repeated are passed over. Null means there is no such table.
const FieldDescriptor* SheetCompiler::TableField(const Descriptor& root, std::string_view table) {
    for (int i = 0; i < root.field_count(); ++i) {
        const FieldDescriptor* field = root.field(i);
        if (field->is_repeated() && field->message_type() && field->message_type()->name() == table) return field;
    }
    return nullptr;
}

bool SheetCompiler::AddSheet(std::string_view fileName, std::string_view text, Message& root, std::string& error) {
    // The stem is the name without folder and extension, so "Item.csv" fills the table whose row
    // type is Item.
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
    if (!CheckUtf8(fileName, records, error)) return false;
    // A blank first line is refused rather than skipped, because the header is taken from the
    // first record.
    if (records.empty() || IsBlank(records.front())) {
        error = fmt::format("{}: the sheet has no header row (the first row must name the columns)", fileName);
        return false;
    }
    std::vector<const FieldDescriptor*> columns;
    if (!ReadHeader(fileName, records.front(), *tableField->message_type(), columns, error)) return false;

    const auto* reflection = root.GetReflection();
    for (std::size_t r = 1; r < records.size(); ++r) {
        if (IsBlank(records[r])) continue; // spreadsheets leave empty rows at the end
        // The row is added before it is filled, so a bad cell leaves a partly filled row behind in
        // the root. Row numbers in errors count skipped blank rows too: index 1 is row 2 of the
        // spreadsheet.
        Message* row = reflection->AddMessage(&root, tableField);
        if (!AddRow(fileName, static_cast<int>(r) + 1, records[r], columns, *row, error)) return false;
    }
    return true;
}

bool SheetCompiler::AddDirectory(const fs::path& dir, Message& root, std::string& error) {
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) {
        error = fmt::format("{}: not a folder of sheets", dir.string());
        return false;
    }
    std::vector<fs::path> sheets;
    // A failure to open or advance ends the loop just as the end of the folder does; the check of
    // ec after it tells the two apart.
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        // The extension must be lower case ".csv"; other files are passed over without a message.
        if (it->path().extension() == ".csv" && it->is_regular_file(ec)) sheets.push_back(it->path());
    }
    if (ec) {
        error = fmt::format("{}: cannot list the folder: {}", dir.string(), ec.message());
        return false;
    }
    // An empty folder is an error, so a wrong path does not pass as a set of empty tables.
    if (sheets.empty()) {
        error = fmt::format("{}: no .csv sheets in this folder", dir.string());
        return false;
    }
    // Folder listings come in no set order. Sorting makes the order of work, and so which error is
    // reported first, the same on each run.
    std::sort(sheets.begin(), sheets.end());
    for (const fs::path& sheet : sheets) {
        std::ifstream in(sheet, std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // A sheet that could not be opened has its fail bit set without end of file, so it is
        // reported here and not parsed as empty text.
        if (!in.good() && !in.eof()) {
            error = fmt::format("{}: cannot read the sheet", sheet.string());
            return false;
        }
        // Only the file name is passed on; it picks the table and opens the error messages.
        if (!AddSheet(sheet.filename().string(), text, root, error)) return false;
    }
    return true;
}

} // namespace seatwise::tables_tool
