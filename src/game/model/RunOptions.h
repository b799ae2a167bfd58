#pragma once
// The switches of one run of the game: set at start-up (settings, command line, the level
// picker of the scene files) and by the developer buttons, read by the screens and the level.

namespace seatwise {

struct RunOptions {
    // Developer buttons and shortcuts on; the settings file decides (shipped off).
    bool IsDebug = true;
    // Seat numbers drawn on the seats of the next level.
    bool IsShowID = false;
    // The next home screen starts the current level by itself (set on leaving a level for the next).
    bool IsStartFast = false;
    // The home screen has taken a new player into the first level once in this run.
    bool NewPlayerLevelStarted = false;
    // Game speed the advert facade restores after an advert.
    float TimeScale = 1.0f;
    // A level to play instead of the saved one (-1: none).
    int TestLv = -1;
};

} // namespace seatwise
