// The save-record loader on arbitrary stored text: parsing, then Fill of both
// records. Whatever the text, loading must not crash, and what it produces
// must be a fixed point: saving it and loading it back gives the same record
// without a single problem.
#include "game/model/GameInfo.h"
#include "game/model/PlayerInfo.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

template <typename Record> void CheckRecord(const seatwise::SaveJson& stored) {
    std::vector<std::string> problems;
    Record first;
    first.Fill(stored, problems);
    const seatwise::SaveJson saved = first.ToJson();

    std::vector<std::string> again;
    Record second;
    second.Fill(saved, again);
    if (!again.empty() || second.ToJson() != saved) {
        std::fprintf(stderr, "%s does not load back what it saved: %s\n", first.TypeName(),
                     again.empty() ? "values differ" : again.front().c_str());
        std::abort();
    }
    if constexpr (std::is_same_v<Record, seatwise::PlayerInfo>) {
        // Every currency operation indexes the first world's ten slots.
        if (second.WorldInfos.empty() || second.WorldInfos[0]->Currency.size() < 10) std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    seatwise::SaveJson stored = seatwise::SaveJson::parse(text, nullptr, false);
    if (stored.is_discarded()) stored = nullptr; // unreadable text loads as defaults
    CheckRecord<seatwise::PlayerInfo>(stored);
    CheckRecord<seatwise::GameInfo>(stored);
    return 0;
}
