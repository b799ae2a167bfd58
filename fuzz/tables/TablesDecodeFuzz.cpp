// Any bytes as the tables file: decoding must either refuse them with a reason
// or give tables whose every text is valid UTF-8, the row lookups must cope
// with whatever rows came out, and the start-up check must judge them (giving
// its reason when it refuses).
#include "GameConfigurations.pb.h"
#include "engine/platform/Log.h"
#include "game/config/TableLookups.h"
#include "game/config/TablesFile.h"

#include <google/protobuf/descriptor.h>
#include <utf8.h>

#include <cstdio>
#include <cstdlib>

namespace {

using google::protobuf::FieldDescriptor;
using google::protobuf::Message;

// The abort is what makes a broken rule count as a crash, which the fuzzer or the replay program
// then reports.
void Fail(const char* what) {
    std::fprintf(stderr, "tables_decode: %s\n", what);
    std::abort();
}

// Walks the message by reflection, so fields added to the schema are checked without a change
// here. An unset singular message reads as its default instance and is walked too, so the
// recursion needs a schema where no message contains itself through singular fields.
void CheckTexts(const Message& message) {
    const auto* descriptor = message.GetDescriptor();
    const auto* reflection = message.GetReflection();
    for (int i = 0; i < descriptor->field_count(); ++i) {
        const FieldDescriptor* field = descriptor->field(i);
        // A singular field counts as one element, which lets both kinds share the loop; an empty
        // repeated field gives none.
        const int count = field->is_repeated() ? reflection->FieldSize(message, field) : 1;
        for (int k = 0; k < count; ++k) {
            // Tests the declared type, not the C++ type: bytes fields share the latter with
            // strings but may hold anything.
            if (field->type() == FieldDescriptor::TYPE_STRING) {
                const std::string text = field->is_repeated()
                                             ? reflection->GetRepeatedString(message, field, k)
                                             : reflection->GetString(message, field);
                if (!utf8::is_valid(text.begin(), text.end())) Fail("a decoded text is not valid UTF-8");
            } else if (field->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE) {
                CheckTexts(field->is_repeated() ? reflection->GetRepeatedMessage(message, field, k)
                                                : reflection->GetMessage(message, field));
            }
        }
    }
}

// Some lookups are called just to see that they survive odd rows, with their results dropped. The
// others must agree with the rows they were given.
void UseLookups(const seatwise::tables::GameConfigurations& data) {
    using seatwise::TableLookups;
    // Goes one past the row count and starts at 0: with 3 rows, levels 0 to 4 are asked for. A
    // null row is an accepted answer.
    for (int level = 0; level <= data.m_leveldata_size() + 1; ++level) {
        const auto* row = TableLookups::MainLevel(data, level);
        if (!row) continue;
        TableLookups::FindMap(data, row->mapid());
        const auto clues = TableLookups::CluesOfMap(data, row->mapid());
        for (const auto* clue : clues) {
            // Only null fails, so clues that share an id are fine as long as one of them is found.
            if (TableLookups::FindClue(clues, clue->id()) == nullptr)
                Fail("a clue of the list is not found by id");
        }
    }
    for (const auto& plot : data.m_plotdata())
        TableLookups::LevelsOfPlot(data, plot.plotid());
    for (const auto& skin : data.m_skindata()) {
        if (!TableLookups::FindSkin(data, skin.skintype(), skin.id()))
            Fail("a skin row is not found by kind and id");
    }
    // 0 and -5 are there because a remainder of a negative number is negative in C++, which would
    // make a bad index.
    for (int day : {1, 59, 366, 0, -5}) {
        const int index = TableLookups::DayLevelIndex(data, day);
        // With 7 rows the index must be 0 to 6; with no rows it must be exactly -1.
        if (data.m_dayleveldata_size() == 0 ? index != -1
                                            : (index < 0 || index >= data.m_dayleveldata_size()))
            Fail("daily index out of range");
    }
    TableLookups::NamesByType(data);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    // A static initialiser runs once, on the first input, so the log is quietened before any
    // decoding and not again for each input.
    static const bool quiet = [] {
        engine::Log::SetMinLevel(engine::LogLevel::Error);
        return true;
    }();
    (void)quiet;
    std::string error;
    const auto data = seatwise::TablesFile::Decode({bytes, size}, error);
    if (!data) {
        if (error.empty()) Fail("refused without a reason");
        // A refusal with a reason is a correct outcome, so the input passes.
        return 0;
    }
    CheckTexts(*data);
    UseLookups(*data);
    // Comes after the lookups, so they also run on tables that start-up would refuse. Being
    // unusable is allowed; giving no reason is not.
    if (!seatwise::TablesFile::CheckUsable(*data, error) && error.empty()) Fail("unusable without a reason");
    return 0;
}
