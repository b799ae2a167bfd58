#pragma once
// The system clipboard. It needs SDL's video subsystem, which a headless run
// does not open: the first use opens it (on a machine without a display only
// the dummy driver, SDL_VIDEODRIVER=dummy, gives a clipboard, one of SDL's own).
// A run without a window can keep a clipboard of its own instead: the text
// stays in the process, and the desktop's clipboard (and its display) is never
// touched.
#include <optional>
#include <string>

namespace engine {

class Clipboard {
public:
    // Puts `text` on the clipboard; false with `error` set when there is none.
    static bool SetText(const std::string& text, std::string& error);
    // The clipboard's text; nullopt when there is no clipboard.
    static std::optional<std::string> GetText();
    // From now on (`own`), the process's own clipboard, empty at first; or the system's again.
    static void KeepOwn(bool own);
};

} // namespace engine
