#pragma once
// Keeps damaged save data on disk beside the live file, under a name that
// says when it was set aside ("save.db.damaged-20260301-093000"), so a
// player's progress can still be recovered by hand. Nothing here deletes.
#include <sqlite3.h>

#include <filesystem>
#include <string>

namespace engine {

class SaveQuarantine {
public:
    // A free name beside `file` for a damaged copy made now.
    static std::filesystem::path KeptName(const std::filesystem::path& file);

    // Renames `file` and its -wal and -shm companions to the kept name. The
    // connection to the file must be closed. Returns the kept path, or an
    // empty path with `error` set.
    static std::filesystem::path MoveAside(const std::filesystem::path& file, std::string& error);

    // Copies the open database `db` (including what its WAL holds) to the kept
    // name, for damage inside a database that is otherwise sound.
    static std::filesystem::path CopyAside(sqlite3* db, const std::filesystem::path& file,
                                           std::string& error);
};

} // namespace engine
