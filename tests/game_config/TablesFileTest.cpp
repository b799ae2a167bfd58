// Decoding the tables file from hand-made wire bytes, so that the encodings a
// designer's tool or another writer may produce are pinned down exactly.
#include "game/config/TablesFile.h"
#include "GameConfigurations.pb.h"
#include "engine/platform/Log.h"

#include <gtest/gtest.h>
#include <utf8.h>

#include <cstring>
#include <string>
#include <vector>

namespace seatwise {
namespace {

// Minimal wire-format writer: just enough to spell out messages by hand.
class Wire {
public:
    enum Type { Varint = 0, Fixed64 = 1, Len = 2, StartGroup = 3, EndGroup = 4, Fixed32 = 5 };

    // The field number sits above the three bits of the wire type: field 10 with Len is 10 * 8 + 2
    // = 0x52, the byte that opens several of the refused inputs below.
    Wire& Tag(int field, Type type) { return Raw(static_cast<std::uint64_t>(field) << 3 | type); }
    // Writes a base-128 varint, lowest seven bits first, with the high bit set while more follow:
    // 300 becomes 0xAC 0x02. The loop tests at its end so that 0 still writes one byte.
    Wire& Raw(std::uint64_t v) {
        do {
            std::uint8_t b = v & 0x7F;
            v >>= 7;
            bytes.push_back(v ? b | 0x80 : b);
        } while (v);
        return *this;
    }
    // int32 is written as the 64-bit two's complement: ten bytes when negative.
    Wire& Int(int field, std::int32_t v) {
        // Widening through int64_t carries the sign up; going through uint32_t would write -1 as a
        // five-byte positive number.
        return Tag(field, Varint).Raw(static_cast<std::uint64_t>(static_cast<std::int64_t>(v)));
    }
    Wire& Float(int field, float v) {
        Tag(field, Fixed32);
        std::uint32_t u;
        std::memcpy(&u, &v, 4);
        // Shifting puts the lowest byte first whatever the byte order of the host, as the wire
        // format requires.
        for (int i = 0; i < 4; ++i)
            bytes.push_back(static_cast<std::uint8_t>(u >> (8 * i)));
        return *this;
    }
    // Strings, packed lists and nested messages share this form, so the bytes alone do not tell
    // them apart; the reader's schema does.
    Wire& Bytes(int field, const std::string& s) {
        Tag(field, Len).Raw(s.size());
        bytes.insert(bytes.end(), s.begin(), s.end());
        return *this;
    }
    Wire& Message(int field, const Wire& m) { return Bytes(field, m.Str()); }
    // A fixed-width field with a payload of n bytes 1, 2, 3 …
    Wire& Fixed(int field, Type type, int n) {
        // Nothing ties n to the type: pass 8 for Fixed64 and 4 for Fixed32, or the reader takes
        // the wrong bytes for the next tag.
        Tag(field, type);
        for (int i = 1; i <= n; ++i)
            bytes.push_back(static_cast<std::uint8_t>(i));
        return *this;
    }
    std::string Str() const { return std::string(bytes.begin(), bytes.end()); }

    // Public so that tests can append untagged payloads and hand the buffer straight to Decode.
    std::vector<std::uint8_t> bytes;
};

// Field numbers of the tables in the root message. They must agree with the schema, or rows land
// in another table or are skipped as unknown.
constexpr int kInfoData = 7, kLevelData = 10, kMapData = 11, kNameData = 12, kDayLevelData = 2;

// A failed decode is recorded but null is still returned, so callers assert on the result before
// reading it.
std::shared_ptr<const tables::GameConfigurations> DecodeOk(const Wire& root) {
    std::string error;
    auto data = TablesFile::Decode(root.bytes, error);
    EXPECT_TRUE(data) << error;
    return data;
}

class TablesFileTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Log::SetStderrLevel(engine::LogLevel::Error); }
    // The observer set in the UTF-8 test captures a local vector by reference, so it must be
    // removed before another test logs.
    void TearDown() override { engine::Log::SetObserver(nullptr); }
};

TEST_F(TablesFileTest, PackedAndUnpackedListsDecodeAlike) {
    Wire unpacked, packed, mixed;
    unpacked.Int(1, 3).Int(4, 1).Int(4, 2).Int(4, -5).Int(5, 2).Int(5, 1);
    Wire names, conds;
    // Elements of a packed list carry no tags. The -5 is sign-extended to ten bytes here too,
    // making the list 12 bytes long.
    names.Raw(1).Raw(2).Raw(static_cast<std::uint64_t>(-5));
    conds.Raw(2).Raw(1);
    packed.Int(1, 3).Bytes(4, names.Str()).Bytes(5, conds.Str());
    Wire firstTwo;
    firstTwo.Raw(1).Raw(2);
    mixed.Int(1, 3).Bytes(4, firstTwo.Str()).Int(5, 2).Int(4, -5).Int(5, 1); // both forms in one row append

    // All three spellings must give {1, 2, -5} and {2, 1}. In the mixed row the late -5 has to
    // join the packed pair, not replace it.
    for (const Wire* row : {&unpacked, &packed, &mixed}) {
        auto data = DecodeOk(Wire().Message(kInfoData, *row));
        ASSERT_TRUE(data);
        ASSERT_EQ(data->m_infodata_size(), 1);
        const auto& clue = data->m_infodata(0);
        EXPECT_EQ(clue.mapid(), 3);
        EXPECT_EQ(std::vector<int>(clue.namepersonid().begin(), clue.namepersonid().end()),
                  (std::vector<int>{1, 2, -5}));
        EXPECT_EQ(std::vector<int>(clue.conditionpersonid().begin(), clue.conditionpersonid().end()),
                  (std::vector<int>{2, 1}));
    }

    // Packed floats (fixed32 elements back to back) for the daily rows' bounds.
    Wire floats;
    for (float f : {0.25f, 0.75f}) {
        std::uint32_t u;
        std::memcpy(&u, &f, 4);
        for (int i = 0; i < 4; ++i)
            floats.bytes.push_back(static_cast<std::uint8_t>(u >> (8 * i)));
    }
    auto day = DecodeOk(Wire().Message(kDayLevelData, Wire().Int(2, 4).Bytes(3, floats.Str())));
    ASSERT_TRUE(day);
    ASSERT_EQ(day->m_dayleveldata(0).value_size(), 2);
    EXPECT_EQ(day->m_dayleveldata(0).value(0), 0.25f);
    EXPECT_EQ(day->m_dayleveldata(0).value(1), 0.75f);
}

TEST_F(TablesFileTest, ScalarsDecodeFromTheirWireForms) {
    Wire level;
    level.Int(1, -1).Int(2, INT32_MIN);
    ASSERT_EQ(level.bytes.size(), 22u) << "each negative int32 is a tag plus a ten-byte varint";
    Wire map;
    map.Int(1, 4).Bytes(2, "Map_4").Int(3, 1).Float(4, 90.5f);
    auto data = DecodeOk(Wire().Message(kLevelData, level).Message(kMapData, map));
    ASSERT_TRUE(data);
    EXPECT_EQ(data->m_leveldata(0).id(), -1);
    EXPECT_EQ(data->m_leveldata(0).mapid(), INT32_MIN);
    EXPECT_EQ(data->m_mapdata(0).mapname(), "Map_4");
    EXPECT_TRUE(data->m_mapdata(0).isdifficult());
    EXPECT_EQ(data->m_mapdata(0).gametime(), 90.5f);
}

TEST_F(TablesFileTest, UnknownFieldsAreSkippedAndRowsKeepFileOrder) {
    Wire unknownInRow;
    // The unknown columns stand between known ones, so the decoder must skip them by exactly their
    // size to reach field 2.
    unknownInRow.Int(1, 7).Int(9, 123).Bytes(10, "later column").Int(2, 70);
    Wire root;
    // A group has no length, so skipping runs to the end tag with the same number, 102. The field
    // 1 inside belongs to the group and must be dropped with it.
    root.Int(99, -3) // unknown fields of every wire type in the root
        .Fixed(100, Wire::Fixed64, 8)
        .Fixed(101, Wire::Fixed32, 4)
        .Tag(102, Wire::StartGroup)
        .Int(1, 5)
        .Tag(102, Wire::EndGroup)
        .Message(kLevelData, Wire().Int(1, 1).Int(2, 10))
        .Message(kMapData, Wire().Int(1, 10))
        .Message(kLevelData, unknownInRow) // rows of one table may be interleaved with other tables
        .Bytes(200, "unknown table");

    auto data = DecodeOk(root);
    ASSERT_TRUE(data);
    ASSERT_EQ(data->m_leveldata_size(), 2);
    EXPECT_EQ(data->m_leveldata(0).mapid(), 10);
    EXPECT_EQ(data->m_leveldata(1).id(), 7);
    EXPECT_EQ(data->m_leveldata(1).mapid(), 70);
    EXPECT_EQ(data->m_mapdata_size(), 1);
}

TEST_F(TablesFileTest, AbsentFieldsKeepTheirDefaults) {
    // The map row has length zero but still counts as a row, with defaults throughout.
    auto data = DecodeOk(Wire().Message(kInfoData, Wire().Int(1, 2).Int(2, 3)).Message(kMapData, Wire()));
    ASSERT_TRUE(data);
    const auto& clue = data->m_infodata(0);
    EXPECT_EQ(clue.namepersonid_size(), 0);
    EXPECT_EQ(clue.conditionpersonid_size(), 0);
    EXPECT_EQ(clue.conditioninfo(), "");
    EXPECT_EQ(data->m_mapdata(0).mapid(), 0);
    EXPECT_FALSE(data->m_mapdata(0).isdifficult());
    EXPECT_EQ(data->m_mapdata(0).gametime(), 0.0f);
}

TEST_F(TablesFileTest, InvalidUtf8IsReplacedAndLoggedOncePerTable) {
    std::vector<std::string> warnings;
    // Warnings reach the observer even though SetUp limits stderr to errors.
    engine::Log::SetObserver([&](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Warning) warnings.emplace_back(line);
    });
    const std::string gbk = "\xC4\xE3\xBA\xC3"; // "你好" saved as GBK
    Wire root;
    root.Message(kNameData, Wire().Int(1, 1).Bytes(3, gbk))
        .Message(kNameData, Wire().Int(1, 2).Bytes(3, "小明"))
        .Message(kNameData, Wire().Int(1, 3).Bytes(3, "ok\xFF"))
        .Message(kInfoData, Wire().Bytes(3, "*坐在\xE5\x9D")); // cut inside a character

    auto data = DecodeOk(root);
    ASSERT_TRUE(data);
    for (const auto& row : data->m_namedata())
        EXPECT_TRUE(utf8::is_valid(row.name().begin(), row.name().end())) << row.name();
    // Only the presence of U+FFFD is checked here, leaving open how many replace the four bytes.
    // The next checks are exact: a lone 0xFF and a character cut after two bytes each become one.
    EXPECT_NE(data->m_namedata(0).name().find("\xEF\xBF\xBD"), std::string::npos);
    EXPECT_EQ(data->m_namedata(1).name(), "小明");
    EXPECT_EQ(data->m_namedata(2).name(), "ok\xEF\xBF\xBD");
    EXPECT_EQ(data->m_infodata(0).conditioninfo(), "*坐在\xEF\xBF\xBD");

    // Three bad texts in two tables give two warnings. The info table is reported first although
    // its row comes last in the bytes, and the name table's warning counts its 2 bad texts.
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_NE(warnings[0].find("m_InfoData"), std::string::npos);
    EXPECT_NE(warnings[1].find("m_NameData"), std::string::npos);
    EXPECT_NE(warnings[1].find("2 text"), std::string::npos);
}

TEST_F(TablesFileTest, UndecodableBytesAreRefused) {
    // 0x52 opens a level row. In the first case the row's last byte, 0x80, promises another that
    // never comes; in the second the row claims 16 bytes but 2 remain. 0x57 is field 10 with type
    // 7, 0x02 is field 0 with Len, and 0x0C ends group 1 which was never opened. In the last case
    // the row's only byte, 0xFF, is an unfinished tag.
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
    } cases[] = {
        {"varint cut short", {0x52, 0x02, 0x08, 0x80}},
        {"length beyond the end", {0x52, 0x10, 0x08, 0x01}},
        {"wire type 7", {0x57, 0x00}},
        {"field number 0", {0x02, 0x00}},
        {"end group without start", {0x0C}},
        {"row that is not a message", {0x52, 0x01, 0xFF}},
    };
    for (const auto& c : cases) {
        // Fresh for each case, so a message left by an earlier one cannot satisfy the check.
        std::string error;
        EXPECT_EQ(TablesFile::Decode(c.bytes, error), nullptr) << c.what;
        EXPECT_NE(error.find("not a GameConfigurations message"), std::string::npos)
            << c.what << ": " << error;
    }
}

} // namespace
} // namespace seatwise
