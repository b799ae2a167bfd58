/*
 * Checks how CSV text is split into records and cells, with the quoting and line breaks that
 * spreadsheets produce. Well-formed texts are compared cell by cell through Cells, a separate test
 * covers the line numbers kept in the records, and malformed quotes must make Parse return false
 * with a position in the error.
 */
#include "CsvReader.h"

#include <gtest/gtest.h>

namespace seatwise::tables_tool {
namespace {

using Rows = std::vector<std::vector<std::string>>;

// Drops the line numbers, so that a case can state its expected result as plain nested lists.
Rows Cells(const std::vector<CsvRecord>& records) {
    Rows rows;
    for (const auto& r : records)
        rows.push_back(r.cells);
    return rows;
}

TEST(CsvReader, ReadsWhatSpreadsheetsWrite) {
    struct Case {
        const char* what;
        std::string text;
        Rows rows;
    } cases[] = {
        {"plain, final newline", "a,b\n1,2\n", {{"a", "b"}, {"1", "2"}}},
        {"no final newline", "a,b\n1,2", {{"a", "b"}, {"1", "2"}}},
        {"CRLF", "a,b\r\n1,2\r\n", {{"a", "b"}, {"1", "2"}}},
        {"CR only", "a\r1\r", {{"a"}, {"1"}}},
        {"BOM skipped",
         "\xEF\xBB\xBF"
         "ID,Name\n1,小明\n",
         {{"ID", "Name"}, {"1", "小明"}}},
        {"quoted comma", "a\n\"x, y\"\n", {{"a"}, {"x, y"}}},
        {"quoted line breaks become LF",
         "a,b\n\"one\r\ntwo\nthree\",2\n",
         {{"a", "b"}, {"one\ntwo\nthree", "2"}}},
        {"doubled quotes", "a\n\"say \"\"hi\"\"\"\n", {{"a"}, {"say \"hi\""}}},
        {"empty quoted and unquoted cells", "a,b,c\n,\"\",\n", {{"a", "b", "c"}, {"", "", ""}}},
        {"trailing separator at end of file", "a,", {{"a", ""}}},
        {"empty line is a record", "a\n\nb\n", {{"a"}, {""}, {"b"}}},
        {"quote inside an unquoted cell kept", "a\n5\"x\n", {{"a"}, {"5\"x"}}},
        {"empty text", "", {}},
    };
    // Two cases mark the edges: an empty text gives no records at all, while an empty line between
    // others gives a record with one empty cell.
    for (const auto& c : cases) {
        std::vector<CsvRecord> records;
        CsvError error;
        ASSERT_TRUE(CsvReader::Parse(c.text, records, error)) << c.what << ": " << error.message;
        EXPECT_EQ(Cells(records), c.rows) << c.what;
    }
}

TEST(CsvReader, RecordsKnowTheLineTheyStartOn) {
    std::vector<CsvRecord> records;
    CsvError error;
    ASSERT_TRUE(CsvReader::Parse("h\n\"a\nb\"\nc\n", records, error));
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[1].line, 2);
    EXPECT_EQ(records[2].line, 4);
}

TEST(CsvReader, MalformedQuotesAreErrorsWithRowAndColumn) {
    struct Case {
        const char* what;
        std::string text;
        // Both count from 1, and the column counts cells, not characters: the unclosed quote is
        // the third character of its line but belongs to cell 2. The position is where the quote
        // opened, not the end of the text where the parser ran out.
        int row, column;
        const char* message;
    } cases[] = {
        {"never closed", "a,b\n1,\"open\n2,3\n", 2, 2, "never closed"},
        {"text after closing quote", "a,b\n\"x\"y,2\n", 2, 1, "after the closing quote"},
    };
    for (const auto& c : cases) {
        std::vector<CsvRecord> records;
        CsvError error;
        ASSERT_FALSE(CsvReader::Parse(c.text, records, error)) << c.what;
        EXPECT_EQ(error.row, c.row) << c.what;
        EXPECT_EQ(error.column, c.column) << c.what;
        EXPECT_NE(error.message.find(c.message), std::string::npos) << error.message;
    }
}

} // namespace
} // namespace seatwise::tables_tool
