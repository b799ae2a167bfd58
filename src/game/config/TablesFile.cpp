#include "game/config/TablesFile.h"

#include "GameConfigurations.pb.h"
#include "engine/platform/Log.h"
#include "engine/resources/Resources.h"
#include "game/config/TableTextCheck.h"

#include <climits>

namespace seatwise {

std::shared_ptr<const tables::GameConfigurations> TablesFile::Decode(std::span<const std::uint8_t> bytes,
                                                                     std::string& error) {
    if (bytes.size() > static_cast<std::size_t>(INT_MAX)) {
        error = fmt::format("tables file too large ({} bytes)", bytes.size());
        return nullptr;
    }
    auto data = std::make_shared<tables::GameConfigurations>();
    if (!data->ParseFromArray(bytes.data(), static_cast<int>(bytes.size()))) {
        error = fmt::format("tables file is not a GameConfigurations message ({} bytes could not be decoded)",
                            bytes.size());
        return nullptr;
    }
    for (const auto& repair : TableTextCheck::RepairTexts(*data)) {
        engine::LogWarning("tables: {} text(s) of {} were not valid UTF-8; invalid bytes shown as U+FFFD",
                           repair.texts, repair.table);
    }
    return data;
}

std::shared_ptr<const tables::GameConfigurations> TablesFile::Load(std::string& error) {
    auto bytes = engine::Resources::LoadBytes(ResourcePath, engine::ResourceKind::Table);
    if (!bytes) {
        error = fmt::format("tables file \"{}\" not found in the assets", ResourcePath);
        return nullptr;
    }
    auto data = Decode(*bytes, error);
    if (!data) error = fmt::format("{}: {}", ResourcePath, error);
    return data;
}

} // namespace seatwise
