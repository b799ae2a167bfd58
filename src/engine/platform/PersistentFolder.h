#pragma once
// The folder that must outlive the program: the saves, settings and log. On
// the desktop it is an ordinary folder and both calls do nothing. In a
// browser files live in memory; the folder is backed by the browser's
// persistent storage (IndexedDB), filled from it at start and copied back to
// it after each save, so a reload keeps the player's progress.
#include <filesystem>
#include <string>

namespace engine {

class PersistentFolder {
public:
    // Makes `folder` persistent and loads what earlier visits stored there (waits for it in a browser).
    // Empty on success, else a message saying why the folder will not persist.
    static std::string Mount(const std::filesystem::path& folder);
    // Starts copying the folder's changes to persistent storage. False when the previous copy failed
    // (the browser refused to store it, e.g. storage is full or denied): that progress is not durable.
    static bool Sync();
};

} // namespace engine
