#pragma once
// The state of one run of the game: the tables, the two saved records, the top
// models, the art config, the run switches, the badge tree, and the save store
// and clock the records use (not owned). The Game owns one; a test owns one to
// run a world of its own. While it lives it is the hub the static DataContral
// operations work on; dropping it ends the run: the models go (they unsubscribe
// from the bus), then the bus's remaining listeners and the badges.
#include "game/config/ResourcesConfig.h"
#include "game/model/RunOptions.h"

#include <memory>
#include <optional>

namespace engine {
class Clock;
class SaveStore;
} // namespace engine

namespace seatwise {
namespace tables {
class GameConfigurations;
}

class GameInfo;
class GameModel;
class PlayerInfo;
class PlayerModel;
class RedPointTree;

class DataHub {
public:
    // Becomes the current hub (replacing any other until it goes).
    DataHub();
    ~DataHub();
    DataHub(const DataHub&) = delete;
    DataHub& operator=(const DataHub&) = delete;

    // The hub of the running game. Code that runs with no owner (a tool, a test without a
    // world) gets a hub of the process, with a warning the first time.
    static DataHub& Current();

    // Models and records back to nothing; the store, clock and switches stay.
    void DropModels();

    std::shared_ptr<const tables::GameConfigurations> m_data;
    std::shared_ptr<GameInfo> gameData;
    std::shared_ptr<GameModel> Game;
    std::shared_ptr<PlayerInfo> playerData;
    std::shared_ptr<PlayerModel> Player;
    std::optional<ResourcesConfig> Config;
    RunOptions Options;
    std::unique_ptr<RedPointTree> RedPoints;
    engine::SaveStore* Store = nullptr;
    const engine::Clock* Clock = nullptr;
};

} // namespace seatwise
