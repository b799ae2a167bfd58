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

    // dataDir set: all three are that folder. Otherwise $XDG_DATA_HOME/seatwise,
    // $XDG_CONFIG_HOME/seatwise and $XDG_STATE_HOME/seatwise, where an empty or
    // relative variable counts as unset and falls back to ~/.local/share,
    // ~/.config and ~/.local/state.
    static Paths Resolve(const std::optional<std::filesystem::path>& dataDir);

    // Creates the three folders and checks that each can be written.
    // Returns an empty string on success, or a message naming the folder.
    std::string Prepare() const;
};

} // namespace engine
