/*
 * Splits CSV text into records in a single pass over the bytes. Run alternates between ReadCell,
 * which stops at the separator or line break after a cell, and the handling of that one byte or
 * line break. Finished cells gather in cells_ until EndRecord moves them into the caller's list.
 * Working on bytes is sound for UTF-8, where a comma, quote or line break never occurs inside a
 * longer character.
 */
#include "CsvReader.h"

#include <fmt/format.h>

namespace seatwise::tables_tool {
namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";

class Parser {
public:
    Parser(std::string_view text, std::vector<CsvRecord>& records) : text_(text), records_(records) {}

    bool Run(CsvError& error) {
        // At the top of each round pos_ is at the first byte of a cell. "a\n\nb" therefore gives
        // three records, the middle one with one empty cell, while "a\n" gives one, as the loop
        // ends after the line break.
        while (pos_ < text_.size()) {
            if (!ReadCell(error)) return false;
            if (pos_ >= text_.size()) {
                EndRecord();
                break;
            }
            const char c = text_[pos_];
            if (c == CsvReader::Separator) {
                ++pos_;
                if (pos_ >= text_.size()) { // "a," at the very end: one more, empty cell
                    cells_.emplace_back();
                    EndRecord();
                }
                continue;
            }
            SkipLineBreak();
            EndRecord();
        }
        return true;
    }

private:
    bool IsLineBreak(char c) const { return c == '\n' || c == '\r'; }

    // Consumes LF, CRLF or CR at pos_.
    void SkipLineBreak() {
        if (text_[pos_] == '\r' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '\n') ++pos_;
        ++pos_;
        ++line_;
    }

    // Reads one cell up to (not including) the separator or line break after it.
    bool ReadCell(CsvError& error) {
        std::string cell;
        // Only a quote as the very first byte opens a quoted cell; later ones, as in 5"x, are
        // ordinary characters.
        if (text_[pos_] != '"') {
            while (pos_ < text_.size() && text_[pos_] != CsvReader::Separator && !IsLineBreak(text_[pos_]))
                cell += text_[pos_++];
            cells_.push_back(std::move(cell));
            return true;
        }
        // Taken before reading, so an error names the cell where the quote was opened, however
        // many lines it runs over.
        const int row = static_cast<int>(records_.size()) + 1;
        const int column = static_cast<int>(cells_.size()) + 1;
        ++pos_; // opening quote
        for (;;) {
            if (pos_ >= text_.size()) {
                error = {row, column, "a quoted cell is never closed (missing closing \")"};
                return false;
            }
            const char c = text_[pos_];
            if (c == '"') {
                if (pos_ + 1 < text_.size() && text_[pos_ + 1] == '"') {
                    cell += '"';
                    pos_ += 2;
                    continue;
                }
                ++pos_;
                break;
            }
            if (IsLineBreak(c)) {
                SkipLineBreak();
                cell += '\n';
                continue;
            }
            cell += c;
            ++pos_;
        }
        if (pos_ < text_.size() && text_[pos_] != CsvReader::Separator && !IsLineBreak(text_[pos_])) {
            error = {row, column,
                     "text after the closing quote of a quoted cell (write a quote inside it as \"\")"};
            return false;
        }
        cells_.push_back(std::move(cell));
        return true;
    }

    void EndRecord() {
        records_.push_back({recordLine_, std::move(cells_)});
        cells_.clear();
        recordLine_ = line_;
    }

    std::string_view text_;
    std::vector<CsvRecord>& records_;
    std::vector<std::string> cells_;
    std::size_t pos_ = 0;
    int line_ = 1;
    int recordLine_ = 1;
};

} // namespace

bool CsvReader::Parse(std::string_view text, std::vector<CsvRecord>& records, CsvError& error) {
    records.clear();
    // Left in place, the mark would become part of the first column's name.
    if (text.starts_with(kBom)) text.remove_prefix(kBom.size());
    return Parser(text, records).Run(error);
}

} // namespace seatwise::tables_tool
