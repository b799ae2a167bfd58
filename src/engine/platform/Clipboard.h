#pragma once
// The system clipboard. It needs SDL's video subsystem, which a headless run
// does not open: the first use opens it (on a machine without a display only
// the dummy driver, SDL_VIDEODRIVER=dummy, gives a clipboard, one of SDL's own).
#include <optional>
#include <string>

namespace engine {

class Clipboard {
public:
    // Puts `text` on the clipboard; false with `error` set when there is none.
    static bool SetText(const std::string& text, std::string& error);
    // The clipboard's text; nullopt when there is no clipboard.
    static std::optional<std::string> GetText();
};

} // namespace engine
