#pragma once
// Ctrl-C and SIGTERM. The first asks the running app to quit after its frame,
// so its quit hooks still save; a second one, while that frame has not ended
// (a frame stuck on some huge piece of art, say), ends the process at once, as
// the signal does without a handler. The save store keeps what it saved
// before either.
namespace engine {

class App;

class QuitSignals {
public:
    // Installs the handlers for SIGINT and SIGTERM (again after anything replaced them).
    static void Install();
    // The app that the first signal asks to quit (asked at once when one already came); nullptr: none.
    static void Watch(App* app);
    // Whether a quit signal came since start.
    static bool Received();
};

} // namespace engine
