#pragma once
// The key-value save library: text values under text keys in one SQLite
// database file (WAL journal, synchronous FULL, so a save that returned true
// survives a crash). A damaged database or value is set aside (kept on disk
// beside the live file), reported once in the log, and reads as missing, so
// the game starts with defaults and nothing is destroyed.
//
// Meant for the main thread; calls from other threads are serialised and
// cannot corrupt the file.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class SaveStore {
public:
    // Opens (or creates) the database file, creating its folder when needed.
    // Never fails for a damaged file: it is set aside and a fresh one is
    // started. Returns nullptr only when the folder or file cannot be created
    // or written; `error` then says which and why.
    static std::unique_ptr<SaveStore> Open(const std::filesystem::path& file, std::string& error);
    ~SaveStore();
    SaveStore(const SaveStore&) = delete;
    SaveStore& operator=(const SaveStore&) = delete;

    // Saves one value, replacing what was there; true when it is durably stored.
    bool Save(const std::string& key, const std::string& value);
    // Saves several keys in one transaction: all of them or none. Keys must
    // not be empty; a later duplicate of a key wins.
    bool SaveMany(const std::vector<std::pair<std::string, std::string>>& entries);
    bool HasKey(const std::string& key);
    // The stored value, or nullopt when the key is missing or its value is unreadable.
    std::optional<std::string> Load(const std::string& key);
    std::string Load(const std::string& key, const std::string& defaultValue);
    // True when the key is gone afterwards (also when it was never there).
    bool DeleteKey(const std::string& key);
    bool DeleteAll();

    // The message logged the last time damaged data was set aside; empty if never.
    const std::string& RecoveryMessage() const;
    const std::filesystem::path& File() const;

private:
    SaveStore();
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace engine
