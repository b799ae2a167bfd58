#pragma once
// Where the game keeps its files: saves (data), settings (config) and the log
// (state), per the XDG base-directory rules, or all three in one folder when
// --data-dir is given.
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

struct Paths {
    std::filesystem::path data;
    std::filesystem::path config;
    std::filesystem::path state;
    // What can be made again and may be deleted at any time (rasters of the art).
    std::filesystem::path cache;

    // dataDir set: the first three are that folder, the cache its "cache" folder. Otherwise
    // $XDG_DATA_HOME/seatwise, $XDG_CONFIG_HOME/seatwise, $XDG_STATE_HOME/seatwise and
    // $XDG_CACHE_HOME/seatwise, where an empty or relative variable counts as unset and falls back
    // to ~/.local/share, ~/.config, ~/.local/state and ~/.cache.
    static Paths Resolve(const std::optional<std::filesystem::path>& dataDir);

    // Creates the data, config and state folders and checks that each can be written (the cache is
    // made when something is first kept there; without it the game only runs slower).
    // Returns an empty string on success, or a message naming the folder.
    std::string Prepare() const;
};

} // namespace engine
