#include "game/config/TablesFile.h"

#include "GameConfigurations.pb.h"
#include "engine/platform/Log.h"
#include "engine/resources/Resources.h"
#include "game/config/TableLookups.h"
#include "game/config/TableTextCheck.h"

#include <google/protobuf/arena.h>
#include <google/protobuf/stubs/logging.h>

#include <algorithm>
#include <climits>
#include <mutex>

namespace seatwise {
namespace {

// The rows live on one arena: decoding makes thousands of small rows and texts,
// and the tables stay for the whole process, so one block list beats a heap
// allocation per row (and freeing is one step).
struct ArenaTables {
    explicit ArenaTables(const google::protobuf::ArenaOptions& options) : arena(options) {}
    google::protobuf::Arena arena;
    tables::GameConfigurations* data = nullptr;
};

google::protobuf::ArenaOptions OptionsFor(std::size_t bytes) {
    google::protobuf::ArenaOptions options;
    // Decoded rows take a few times the file's size; start near that.
    options.start_block_size = std::clamp<std::size_t>(bytes * 3, 4096, 8u << 20);
    options.max_block_size = 8u << 20;
    return options;
}

// libprotobuf's own diagnostics (debug builds report every non-UTF-8 text it
// decodes) go to the game's log instead of bare stderr; the text check above
// reports the same facts once per table.
void RouteLibraryLog() {
    static std::once_flag once;
    std::call_once(once, [] {
        google::protobuf::SetLogHandler(
            [](google::protobuf::LogLevel level, const char* file, int line, const std::string& message) {
                if (level >= google::protobuf::LOGLEVEL_FATAL)
                    engine::LogError("libprotobuf {}:{}: {}", file, line, message);
                else
                    engine::LogDebug("libprotobuf {}:{}: {}", file, line, message);
            });
    });
}

} // namespace

std::shared_ptr<const tables::GameConfigurations> TablesFile::Decode(std::span<const std::uint8_t> bytes,
                                                                     std::string& error) {
    if (bytes.size() > static_cast<std::size_t>(INT_MAX)) {
        error = fmt::format("tables file too large ({} bytes)", bytes.size());
        return nullptr;
    }
    RouteLibraryLog();
    auto holder = std::make_shared<ArenaTables>(OptionsFor(bytes.size()));
    holder->data = google::protobuf::Arena::CreateMessage<tables::GameConfigurations>(&holder->arena);
    tables::GameConfigurations* data = holder->data;
    if (!data->ParseFromArray(bytes.data(), static_cast<int>(bytes.size()))) {
        error = fmt::format("tables file is not a GameConfigurations message ({} bytes could not be decoded)",
                            bytes.size());
        return nullptr;
    }
    for (const auto& repair : TableTextCheck::RepairTexts(*data)) {
        engine::LogWarning("tables: {} text(s) of {} were not valid UTF-8; invalid bytes shown as U+FFFD",
                           repair.texts, repair.table);
    }
    return std::shared_ptr<const tables::GameConfigurations>(holder, data);
}

bool TablesFile::CheckUsable(const tables::GameConfigurations& data, std::string& error) {
    // The tables the game cannot start without, in file order: a file cut at a row boundary loses the
    // later ones whole.
    const std::pair<const char*, int> needed[] = {
        {"m_InfoData", data.m_infodata_size()},
        {"m_LevelData", data.m_leveldata_size()},
        {"m_MapData", data.m_mapdata_size()},
        {"m_NameData", data.m_namedata_size()},
    };
    for (const auto& [table, rows] : needed) {
        if (rows == 0) {
            error = fmt::format("tables file is unusable: {} is empty", table);
            return false;
        }
    }
    for (const tables::LevelData& level : data.m_leveldata()) {
        if (!TableLookups::FindMap(data, level.mapid())) {
            error = fmt::format("tables file is unusable: main level {} needs map {}, which m_MapData lacks",
                                level.id(), level.mapid());
            return false;
        }
    }
    return true;
}

std::shared_ptr<const tables::GameConfigurations> TablesFile::Load(std::string& error) {
    auto bytes = engine::Resources::LoadBytes(ResourcePath, engine::ResourceKind::Table);
    if (!bytes) {
        error = fmt::format("tables file \"{}\" not found in the assets", ResourcePath);
        return nullptr;
    }
    auto data = Decode(*bytes, error);
    if (data && !CheckUsable(*data, error)) data = nullptr;
    if (!data) error = fmt::format("{}: {}", ResourcePath, error);
    return data;
}

} // namespace seatwise
