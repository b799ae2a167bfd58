// Any bytes as a designer's sheet. The first byte picks the table, the rest is
// the sheet's text. Compiling must either fail with a message that names the
// sheet, or give rows that encode, decode back the same and hold only UTF-8.
#include "CsvReader.h"
#include "GameConfigurations.pb.h"
#include "SheetCompiler.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/util/message_differencer.h>
#include <utf8.h>

#include <cstdio>
#include <cstdlib>

namespace {

void Fail(const char* what) {
    std::fprintf(stderr, "tables_csv: %s\n", what);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    using namespace seatwise;
    if (size == 0) return 0;
    const auto* root = tables::GameConfigurations::descriptor();
    const auto* table = root->field(bytes[0] % root->field_count());
    const std::string fileName = table->message_type()->name() + ".csv";
    const std::string_view text(reinterpret_cast<const char*>(bytes + 1), size - 1);

    std::vector<tables_tool::CsvRecord> records;
    tables_tool::CsvError csvError;
    const bool parsed = tables_tool::CsvReader::Parse(text, records, csvError);
    if (!parsed && (csvError.row < 1 || csvError.column < 1 || csvError.message.empty()))
        Fail("a CSV error without row, column or message");

    tables::GameConfigurations data;
    std::string error;
    if (!tables_tool::SheetCompiler::AddSheet(fileName, text, data, error)) {
        if (error.rfind(fileName, 0) != 0) Fail("an error that does not start with the sheet's name");
        return 0;
    }
    if (!parsed) Fail("a sheet compiled although its CSV did not parse");

    std::string encoded;
    if (!data.SerializeToString(&encoded)) Fail("compiled rows do not encode");
    tables::GameConfigurations decoded;
    if (!decoded.ParseFromString(encoded)) Fail("compiled rows do not decode");
    if (!google::protobuf::util::MessageDifferencer::Equals(data, decoded))
        Fail("round trip changed the rows");
    for (const auto& record : records) {
        for (const auto& cell : record.cells)
            if (!utf8::is_valid(cell.begin(), cell.end())) Fail("a sheet with invalid UTF-8 was accepted");
    }
    return 0;
}
