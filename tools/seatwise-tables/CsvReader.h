#pragma once
// Reads a designer's sheet saved as CSV: comma-separated cells, one record per
// line, cells in double quotes may hold commas, line breaks and doubled quotes
// (""), as spreadsheet programs write them. A UTF-8 byte order mark is skipped.
// Line breaks may be LF, CRLF or CR; inside a quoted cell they become LF.
//
// The reader works on bytes; checking that every cell is UTF-8 is left to the
// caller, who can name the table and column.
#include <string>
#include <string_view>
#include <vector>

namespace seatwise::tables_tool {

struct CsvRecord {
    int line = 0; // line of the file where the record starts (from 1)
    std::vector<std::string> cells;
};

struct CsvError {
    int row = 0;    // record number, from 1 (the spreadsheet's row)
    int column = 0; // cell number, from 1
    std::string message;
};

class CsvReader {
public:
    static constexpr char Separator = ',';

    // Parses the whole text into records. A line that is empty still counts as a
    // record (one empty cell) so that record numbers match spreadsheet rows; the
    // final line break of the file does not start a record. Fails on a quoted
    // cell that is never closed or is followed by anything but a separator or a
    // line break.
    static bool Parse(std::string_view text, std::vector<CsvRecord>& records, CsvError& error);
};

} // namespace seatwise::tables_tool
