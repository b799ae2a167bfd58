#pragma once
// The key-value save library: text values under text keys in one SQLite
// database file. A damaged database or value is set aside (kept on disk),
// reported once in the log, and reads as missing, so the game starts with
// defaults and nothing is destroyed.
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class SaveStore {
public:
    // Opens (or creates) the database file. Never throws for a damaged file:
    // it is set aside and a fresh one is started. Returns nullptr only when
    // the folder cannot be written; `error` then says why.
    static std::unique_ptr<SaveStore> Open(const std::filesystem::path& file, std::string& error);
    ~SaveStore();

    // Saves one value; true when it is durably stored.
    bool Save(const std::string& key, const std::string& value);
    // Saves several keys in one transaction: all of them or none.
    bool SaveMany(const std::vector<std::pair<std::string, std::string>>& entries);
    bool HasKey(const std::string& key);
    std::optional<std::string> Load(const std::string& key);
    std::string Load(const std::string& key, const std::string& defaultValue);
    bool DeleteKey(const std::string& key);
    bool DeleteAll();

    // The message the store logged when it set damaged data aside at open, if any.
    const std::string& RecoveryMessage() const;
    const std::filesystem::path& File() const;

private:
    SaveStore();
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace engine
