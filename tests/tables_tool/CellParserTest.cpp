/*
 * Checks how the text of one sheet cell is turned into a protobuf field, and which texts are
 * refused. Both tests are tables of cases that go through Fill, which hands back one string for
 * either outcome: the printed row on success, the error on failure. Accepted cases compare the
 * whole printed row, while refused ones look for a fragment of the error, so its wording can
 * change around that fragment.
 */
#include "CellParser.h"
#include "GameConfigurations.pb.h"

#include <gtest/gtest.h>

namespace seatwise::tables_tool {
namespace {

// Fills one field of a fresh row and returns the row printed as text (or the error).
std::string Fill(const google::protobuf::Message& prototype, const char* field, std::string_view cell,
                 bool& ok) {
    // New() gives an empty message of the prototype's own type, so a value set by one case cannot
    // show up in the next.
    std::unique_ptr<google::protobuf::Message> row(prototype.New());
    // `field` must be a column of the message, since the lookup returns null for an unknown name
    // and the result is dereferenced below.
    const auto* descriptor = row->GetDescriptor()->FindFieldByName(field);
    std::string error;
    ok = CellParser::Set(*row, *descriptor, cell, error);
    // Only fields that were set are printed. The cell "0" prints "IsDifficult: false", so an empty
    // result means that the cell left its field unset.
    return ok ? row->ShortDebugString() : error;
}

TEST(CellParser, AcceptsTheDocumentedForms) {
    const tables::MapData map;
    const tables::InfoData info;
    const tables::DayLevelData day;
    struct Case {
        // Refers to the messages declared above, which serve as prototypes and stay empty.
        const google::protobuf::Message& row;
        const char* field;
        std::string cell;
        const char* printed;
    } cases[] = {
        {map, "MapID", "7", "MapID: 7"},
        {map, "MapID", " +7 ", "MapID: 7"},
        {map, "MapID", "-2147483648", "MapID: -2147483648"},
        {map, "MapID", "", ""},
        {map, "IsDifficult", "TRUE", "IsDifficult: true"},
        {map, "IsDifficult", "0", "IsDifficult: false"},
        {map, "IsDifficult", "False", "IsDifficult: false"},
        {map, "GameTime", "90", "GameTime: 90"},
        {map, "GameTime", "1.5e2", "GameTime: 150"},
        {map, "GameTime", "-0.25", "GameTime: -0.25"},
        {map, "MapName", " Map 1 ", "MapName: \" Map 1 \""},
        {info, "NamePersonID", "1|2| 3", "NamePersonID: 1 NamePersonID: 2 NamePersonID: 3"},
        {info, "NamePersonID", "", ""},
        {day, "Value", "0.3|0.6", "Value: 0.3 Value: 0.6"},
    };
    for (const auto& c : cases) {
        bool ok = false;
        EXPECT_EQ(Fill(c.row, c.field, c.cell, ok), c.printed) << c.field << " <- " << c.cell;
        EXPECT_TRUE(ok);
    }
}

TEST(CellParser, RefusesWhatIsNotTheColumnType) {
    const tables::MapData map;
    const tables::InfoData info;
    struct Case {
        const google::protobuf::Message& row;
        const char* field;
        std::string cell;
        const char* expected;
    } cases[] = {
        {map, "MapID", "abc", "an integer (int32)"},
        {map, "MapID", "1.5", "an integer (int32)"},
        {map, "MapID", "2147483648", "an integer (int32)"},
        {map, "MapID", "12x", "an integer (int32)"},
        {map, "IsDifficult", "yes", "a bool"},
        {map, "IsDifficult", "2", "a bool"},
        {map, "GameTime", "nan", "a number (float)"},
        {map, "GameTime", "inf", "a number (float)"},
        {map, "GameTime", "1,5", "a number (float)"},
        {map, "GameTime", "1e99", "a number (float)"},
        {info, "NamePersonID", "1||2", "element 2 is empty"},
        {info, "NamePersonID", "1|x", "element 2 is \"x\""},
        {info, "NamePersonID", "1,2", "a list of an integer (int32) separated by \"|\""},
    };
    for (const auto& c : cases) {
        // Starts as the opposite of what is expected, so the check below passes only if Fill
        // really wrote false.
        bool ok = true;
        const std::string error = Fill(c.row, c.field, c.cell, ok);
        EXPECT_FALSE(ok) << c.field << " <- " << c.cell;
        EXPECT_NE(error.find(c.expected), std::string::npos) << c.field << " <- " << c.cell << ": " << error;
    }
}

} // namespace
} // namespace seatwise::tables_tool
