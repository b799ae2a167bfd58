#pragma once
// The tables file "ExcleData/GameConfigurations": one GameConfigurations
// message, decoded once at start-up and shared read-only for the life of the
// process. Rows are the generated types of proto/GameConfigurations.proto
// (namespace seatwise::tables); include "GameConfigurations.pb.h" to read them.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace seatwise {
namespace tables {
class GameConfigurations;
}

class TablesFile {
public:
    static constexpr std::string_view ResourcePath = "ExcleData/GameConfigurations";

    // Decodes a whole tables file. On bytes that are not a GameConfigurations
    // message: nullptr, with the reason in `error`. Texts that are not valid
    // UTF-8 are repaired with U+FFFD, and one warning per affected table is logged.
    static std::shared_ptr<const tables::GameConfigurations> Decode(std::span<const std::uint8_t> bytes,
                                                                    std::string& error);

    // Whether decoded tables can run the game: the main levels, their maps, the
    // clues and the names are there, and every main level's map is. An empty
    // file, or one cut short at a row boundary, decodes cleanly but fails here;
    // starting on it would clamp the player's saved level to what is left.
    // False with the reason in `error`.
    static bool CheckUsable(const tables::GameConfigurations& data, std::string& error);

    // Reads ResourcePath through the engine's resources, decodes it and checks
    // it is usable; nullptr with `error` when the resource is missing, not
    // decodable or not usable.
    static std::shared_ptr<const tables::GameConfigurations> Load(std::string& error);
};

} // namespace seatwise
