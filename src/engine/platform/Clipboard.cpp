/*
 * Reads and writes text either in a string held by the process or in SDL's clipboard, with KeepOwn
 * choosing between them; the SDL path first makes sure the video subsystem is open.
 */
#include "engine/platform/Clipboard.h"

#include <SDL.h>

namespace engine {
namespace {

struct Own {
    bool on = false;
    std::string text;
};

Own& OwnClipboard() {
    static Own own;
    return own;
}

bool Open(std::string& error) {
    // SDL counts initialisations of a subsystem, so one that is already open is not initialised
    // again.
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) return true;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return true;
    error = std::string("no clipboard: ") + SDL_GetError();
    return false;
}

} // namespace

void Clipboard::KeepOwn(bool own) {
    // Replacing the whole struct drops any kept text, even when the mode does not change.
    OwnClipboard() = Own{own, {}};
}

bool Clipboard::SetText(const std::string& text, std::string& error) {
    if (OwnClipboard().on) {
        OwnClipboard().text = text;
        return true;
    }
    if (!Open(error)) return false;
    if (SDL_SetClipboardText(text.c_str()) != 0) {
        error = std::string("the clipboard refused the text: ") + SDL_GetError();
        return false;
    }
    return true;
}

std::optional<std::string> Clipboard::GetText() {
    if (OwnClipboard().on) return OwnClipboard().text;
    std::string error;
    if (!Open(error)) return std::nullopt;
    char* text = SDL_GetClipboardText();
    if (!text) return std::nullopt;
    // SDL allocated the string, so it is copied first and then released with SDL_free.
    std::string out(text);
    SDL_free(text);
    return out;
}

} // namespace engine
