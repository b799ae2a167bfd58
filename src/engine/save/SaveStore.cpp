/*
 * Keeps text values under text keys in one SQLite table and starts over with an empty file when
 * the old one is damaged. Opening checks the folder, inspects an existing file through a read-only
 * connection, closes it, and only then connects for use. Loads, saves and deletes lock one mutex
 * and pass the work to Impl, whose methods share a connection and its prepared statements and take
 * no lock themselves. When SQLite reports damage during such a call, the file is moved aside and a
 * fresh one connected; a failed write is then tried once more. If that recovery fails the
 * connection stays null, so reads find nothing and writes and deletes return false.
 */
#include "engine/save/SaveStore.h"

#include "engine/platform/Log.h"
#include "engine/platform/PersistentFolder.h"
#include "engine/save/SaveQuarantine.h"
#include "engine/save/SqliteStatement.h"

#include <sqlite3.h>

#include <fstream>
#include <mutex>
#include <set>
#include <string_view>
#include <system_error>

namespace engine {
namespace fs = std::filesystem;
namespace {

using EntryView = std::pair<std::string_view, std::string_view>;

// Long enough to ride out a second game instance's commit, short enough that a
// stuck lock is reported instead of freezing the game.
constexpr int kBusyTimeoutMs = 3000;

// IF NOT EXISTS lets this run on each connect without touching rows already saved. The primary key
// on key is also what the upsert's ON CONFLICT clause needs to compile.
constexpr std::string_view kCreateTable =
    "CREATE TABLE IF NOT EXISTS save_entries(key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL)";
constexpr std::string_view kUpsert = "INSERT INTO save_entries(key, value) VALUES(?1, ?2) "
                                     "ON CONFLICT(key) DO UPDATE SET value = excluded.value";
constexpr std::string_view kSelect = "SELECT value FROM save_entries WHERE key = ?1";
constexpr std::string_view kDelete = "DELETE FROM save_entries WHERE key = ?1";
constexpr std::string_view kDeleteAll = "DELETE FROM save_entries";

// Connections here use extended result codes, which carry the primary code in the low 8 bits.
// SQLITE_CORRUPT_INDEX, for example, is 779, and 779 & 0xff gives 11, SQLITE_CORRUPT. Other
// errors, such as a busy or full database, are not damage and must not cause the file to be moved
// away.
bool IsDamage(int rc) {
    int primary = rc & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// The words complete "stored as ..." in the messages of SetAsideValue.
const char* StorageName(int type) {
    switch (type) {
    case SQLITE_INTEGER:
        return "an integer";
    case SQLITE_FLOAT:
        return "a number";
    case SQLITE_BLOB:
        return "binary data";
    case SQLITE_NULL:
        return "nothing";
    default:
        return "text";
    }
}

// The folder must exist and take new files (SQLite adds -wal and -shm beside
// the database), or the game could not keep the player's progress at all.
bool PrepareFolder(const fs::path& file, std::string& error) {
    // A bare file name such as "save.db" has no parent path; it means the current folder, and an
    // empty path could not be created.
    fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
    std::error_code ec;
    fs::create_directories(folder, ec);
    // An existing folder is no error for create_directories, so the error code and the directory
    // test decide, not its return value.
    if (ec || !fs::is_directory(folder)) {
        error = fmt::format("cannot create save folder {}: {}", folder.string(),
                            ec ? ec.message() : "a file is in the way");
        return false;
    }
    if (fs::is_directory(file, ec)) {
        error = fmt::format("cannot use {} as the save file: it is a folder", file.string());
        return false;
    }
    // For "save.db" the probe is ".save.db.write-probe", a separate name, so the test never
    // truncates the save itself.
    fs::path probe = folder / fmt::format(".{}.write-probe", file.filename().string());
    bool written = false;
    {
        // The inner scope closes the stream before the probe is removed. The flush matters because
        // buffered output could otherwise look written before the system had accepted it.
        std::ofstream out(probe, std::ios::trunc);
        written = out && (out << "ok") && out.flush();
    }
    fs::remove(probe, ec);
    if (!written) {
        error = fmt::format("cannot write in save folder {}", folder.string());
        return false;
    }
    return true;
}

} // namespace

// Holds the connection and everything bound to it. Its methods expect the caller to hold the
// mutex, except during Open, when no other thread can have the store yet.
struct SaveStore::Impl {
    enum class Connected { Ok, Damaged, Failed };

    fs::path file;
    sqlite3* db = nullptr;
    // Prepared by Connect and tied to that connection: Close finalizes them, and a reconnect
    // prepares them again.
    SqliteStatement begin, commit, rollback, upsert, select, remove, removeAll;
    // Text of the latest successful set-aside, of the whole file or of one value; a later one
    // replaces it.
    std::string recovery;
    std::set<std::string> reportedKeys; // unreadable values already logged
    std::mutex mutex;

    ~Impl() { Close(); }

    // Statements go first, because sqlite3_close_v2 keeps a connection alive while it has
    // unfinalized statements, and the file would then still be open when it is renamed. Clearing
    // db marks the store as not open and lets Close run again, as the destructor does after a
    // failed reconnect.
    void Close() {
        for (SqliteStatement* s : {&begin, &commit, &rollback, &upsert, &select, &remove, &removeAll})
            s->Finalize();
        if (db) sqlite3_close_v2(db);
        db = nullptr;
    }

    std::string Message() const { return db ? sqlite3_errmsg(db) : "the save file is not open"; }

    // Runs a pragma or statement that yields at most one interesting row.
    int Exec(std::string_view sql, std::string* firstRow = nullptr) {
        SqliteStatement s;
        int rc = s.Prepare(db, sql);
        if (rc != SQLITE_OK) return rc;
        bool first = true;
        // Steps through to the end even when only the first row is wanted, so an error after that
        // row is still returned.
        while ((rc = s.Step()) == SQLITE_ROW) {
            if (first && firstRow) *firstRow = s.ColumnText(0);
            first = false;
        }
        return rc == SQLITE_DONE ? SQLITE_OK : rc;
    }

    // Must run while the failing connection is still open, since Message reads the error text from
    // it.
    Connected Fail(int rc, std::string what, std::string& reason) {
        reason = fmt::format("{}: {}", what, Message());
        return IsDamage(rc) ? Connected::Damaged : Connected::Failed;
    }

    // Looks at an existing file without changing it: a read-write connection
    // could checkpoint a WAL into a damaged file, or delete the WAL on close,
    // and so destroy exactly what must be kept.
    Connected Inspect(std::string& reason) {
        std::error_code ec;
        // No file yet is a normal first start; Connect will create it.
        if (!fs::exists(file, ec)) return Connected::Ok;
        int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
        // Returns without closing: the caller closes the handle, either in OpenFile or in
        // SetAsideAndReconnect.
        if (rc != SQLITE_OK) return Fail(rc, "cannot open", reason);
        sqlite3_extended_result_codes(db, 1);
        sqlite3_busy_timeout(db, kBusyTimeoutMs);
        Connected result = Check(reason);
        if (result == Connected::Ok) result = CheckSchema(reason);
        // Connect stores a new handle in db, so this one has to be released first. The reason text
        // has already been built by now.
        Close();
        return result;
    }

    // quick_check yields the single row "ok" for a sound database and otherwise rows describing
    // problems, of which the first becomes the reason.
    Connected Check(std::string& reason) {
        std::string verdict;
        int rc = Exec("PRAGMA quick_check", &verdict);
        if (rc != SQLITE_OK) return Fail(rc, "cannot read", reason);
        if (verdict != "ok") {
            reason = fmt::format("check found: {}", verdict);
            return Connected::Damaged;
        }
        return Connected::Ok;
    }

    // A table of our name that our statements cannot use belongs to some other program.
    Connected CheckSchema(std::string& reason) {
        std::string tables;
        int rc = Exec("SELECT count(*) FROM sqlite_schema WHERE name = 'save_entries'", &tables);
        if (rc != SQLITE_OK) return Fail(rc, "cannot read", reason);
        // Without the table there is nothing to clash with, and Connect adds it.
        if (tables == "0") return Connected::Ok;
        // Preparing compiles a statement against the real columns without running it, so a missing
        // column shows up here with no change to the file. The upsert also fails to compile if key
        // has no unique constraint.
        for (std::string_view sql : {kUpsert, kSelect, kDelete}) {
            SqliteStatement probe;
            if ((rc = probe.Prepare(db, sql)) == SQLITE_OK) continue;
            if (IsDamage(rc)) return Fail(rc, "cannot read", reason);
            reason = fmt::format("not a save database ({})", Message());
            // Reported as Damaged so that OpenFile sets the file aside instead of refusing to
            // start.
            return Connected::Damaged;
        }
        return Connected::Ok;
    }

    // Opens the file for use and makes it ready: WAL, FULL sync, schema, statements.
    Connected Connect(std::string& reason) {
        int rc = sqlite3_open_v2(file.c_str(), &db,
                                 SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX, nullptr);
        if (rc != SQLITE_OK) return Fail(rc, "cannot open", reason);
        sqlite3_extended_result_codes(db, 1);
        sqlite3_busy_timeout(db, kBusyTimeoutMs);
        // SQLite may fall back to a read-only connection when the file is write-protected, and
        // still report success for the open.
        if (sqlite3_db_readonly(db, "main") == 1) {
            reason = "the file is read-only";
            return Connected::Failed;
        }
        std::string mode;
        if ((rc = Exec("PRAGMA journal_mode=WAL", &mode)) != SQLITE_OK)
            return Fail(rc, "cannot read", reason);
        if (mode != "wal") {
            reason = fmt::format("the file system refused the WAL journal (mode {})", mode);
            return Connected::Failed;
        }
        if ((rc = Exec("PRAGMA synchronous=FULL")) != SQLITE_OK) return Fail(rc, "cannot set sync", reason);
        // The table must exist before PrepareStatements, which compiles statements that name it.
        if ((rc = Exec(kCreateTable)) != SQLITE_OK) return Fail(rc, "cannot create the table", reason);
        return PrepareStatements(reason);
    }

    Connected PrepareStatements(std::string& reason) {
        // BEGIN IMMEDIATE takes the write lock at once, so waiting for another instance happens
        // before the first row is written and not halfway through a batch.
        const std::pair<SqliteStatement*, std::string_view> all[] = {
            {&begin, "BEGIN IMMEDIATE"}, {&commit, "COMMIT"}, {&rollback, "ROLLBACK"}, {&upsert, kUpsert},
            {&select, kSelect},          {&remove, kDelete},  {&removeAll, kDeleteAll}};
        for (auto [statement, sql] : all) {
            int rc = statement->Prepare(db, sql);
            if (rc != SQLITE_OK) return Fail(rc, "cannot prepare", reason);
        }
        return Connected::Ok;
    }

    // Inspects, sets a damaged file aside, then connects.
    bool OpenFile(std::string& error) {
        std::string reason;
        Connected result = Inspect(reason);
        if (result == Connected::Ok) result = Connect(reason);
        if (result == Connected::Damaged) return SetAsideAndReconnect(reason, error);
        if (result == Connected::Failed) {
            Close();
            error = fmt::format("cannot open save file {}: {}", file.string(), reason);
            return false;
        }
        return true;
    }

    // Moves the damaged file aside and starts a fresh one; false if either fails.
    bool SetAsideAndReconnect(const std::string& damage, std::string& error) {
        // No checkpoint on the way out: the WAL is kept as it is, beside the damaged file.
        if (db) sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        // MoveAside needs the connection closed before it renames the files.
        Close();
        std::string moveError;
        fs::path kept = SaveQuarantine::MoveAside(file, moveError);
        if (kept.empty()) {
            error = fmt::format("save file {} is damaged ({}) and {}", file.string(), damage, moveError);
            LogError("{}", error);
            return false;
        }
        recovery = fmt::format("save file {} was damaged ({}); kept it as {} and started an empty save",
                               file.string(), damage, kept.string());
        LogError("{}", recovery);
        // The fresh file has none of the old values, so a key reported before may be reported
        // again.
        reportedKeys.clear();
        std::string reason;
        if (Connect(reason) != Connected::Ok) {
            Close();
            error = fmt::format("cannot start a fresh save file {}: {}", file.string(), reason);
            LogError("{}", error);
            return false;
        }
        return true;
    }

    // Damage found while running: the open connection is no longer trustworthy.
    void RecoverFromDamage(int rc) {
        std::string error;
        SetAsideAndReconnect(fmt::format("found while running: {}", sqlite3_errstr(rc)), error);
    }

    // A value that is not text cannot be what we stored: keep a copy of the
    // whole database, then drop the row so the key reads as missing.
    void SetAsideValue(const std::string& key, int type) {
        // Each key is handled once per database file, so repeated loads of a bad value do not copy
        // the whole database again and again.
        if (!reportedKeys.insert(key).second) return;
        std::string error;
        fs::path kept = SaveQuarantine::CopyAside(db, file, error);
        // Without a copy the row is left alone, because deleting it would destroy the only trace
        // of the value.
        if (kept.empty()) {
            LogError(
                "save value of key \"{}\" is unreadable (stored as {}) and {}; it stays in place and reads "
                "as missing",
                key, StorageName(type), error);
            return;
        }
        recovery =
            fmt::format("save value of key \"{}\" was unreadable (stored as {}); kept a copy of the save as "
                        "{} and the key now reads as missing",
                        key, StorageName(type), kept.string());
        LogError("{}", recovery);
        remove.BindText(1, key);
        remove.Step();
        remove.Reset();
    }

    std::optional<std::string> Read(const std::string& key) {
        if (!db) return std::nullopt;
        select.BindText(1, key);
        int rc = select.Step();
        std::optional<std::string> value;
        // With no row the type is set to text, so a missing key or an error does not look like an
        // unreadable value below.
        int type = rc == SQLITE_ROW ? select.ColumnType(0) : SQLITE_TEXT;
        if (rc == SQLITE_ROW && type == SQLITE_TEXT) value = select.ColumnText(0);
        // The value is taken before the reset, which ends the row. The reset comes before any
        // recovery, so this read is no longer active while the database is copied or the row
        // deleted.
        select.Reset();
        if (rc == SQLITE_ROW && type != SQLITE_TEXT) {
            SetAsideValue(key, type);
        } else if (IsDamage(rc)) {
            // The value stays empty here, so the caller sees the key as missing, just as it would
            // in the fresh file.
            RecoverFromDamage(rc);
        } else if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
            LogError("cannot load save key \"{}\": {}", key, Message());
        }
        return value;
    }

    // For statements that return no rows: SQLITE_DONE becomes SQLITE_OK. Resetting after failure
    // too leaves the statement ready for the next call.
    int RunOnce(SqliteStatement& s) {
        int rc = s.Step();
        s.Reset();
        return rc == SQLITE_DONE ? SQLITE_OK : rc;
    }

    // One transaction; on any failure it is rolled back and `failure` says where and why.
    int WriteBatch(const std::vector<EntryView>& entries, std::string& failure) {
        if (!db) {
            failure = Message();
            return SQLITE_CANTOPEN;
        }
        std::string where = "the start of the transaction";
        int rc = RunOnce(begin);
        // Entries are written in order, so with ("a", "1") and then ("a", "2") the second upsert
        // replaces the first and "2" is committed. The first error ends the loop and skips the
        // commit.
        for (std::size_t i = 0; rc == SQLITE_OK && i < entries.size(); ++i) {
            upsert.BindText(1, entries[i].first);
            upsert.BindText(2, entries[i].second);
            rc = RunOnce(upsert);
            if (rc != SQLITE_OK) where = fmt::format("key \"{}\"", entries[i].first);
        }
        if (rc == SQLITE_OK && (rc = RunOnce(commit)) != SQLITE_OK) where = "the commit";
        if (rc == SQLITE_OK) return rc;
        failure = fmt::format("{}: {}", where, Message()); // before ROLLBACK replaces the message
        // SQLite rolls back by itself after some errors; only roll back what is still open.
        if (!sqlite3_get_autocommit(db)) RunOnce(rollback);
        return rc;
    }

    bool Write(const std::vector<EntryView>& entries) {
        // Keys are checked before the transaction starts, so one empty key refuses the whole batch
        // without touching the database.
        for (const auto& entry : entries) {
            if (entry.first.empty()) {
                LogError("save refused: an empty key among {} entries; nothing was changed", entries.size());
                return false;
            }
        }
        std::string failure;
        int rc = WriteBatch(entries, failure);
        // The batch is repeated once on the fresh file, which then holds only these entries. If
        // recovery failed, db is null and the second attempt returns SQLITE_CANTOPEN, with its own
        // text in failure.
        if (IsDamage(rc)) {
            RecoverFromDamage(rc);
            rc = WriteBatch(entries, failure);
        }
        if (rc != SQLITE_OK) {
            LogError("save of {} entries failed at {}; nothing was changed", entries.size(), failure);
            return false;
        }
        return Persist();
    }

    // Where files live in memory (a browser), a change is durable only once copied to storage.
    bool Persist() {
        if (PersistentFolder::Sync()) return true;
        LogError("save file {} is not stored: the browser refused to keep an earlier change", file.string());
        return false;
    }

    // A null key is for the statement that clears the table, which has no parameter to bind.
    // Deleting a key that does not exist also ends in SQLITE_DONE and so counts as success.
    bool RunDelete(SqliteStatement& s, const std::string* key) {
        if (!db) return false;
        if (key) s.BindText(1, *key);
        int rc = RunOnce(s);
        if (rc == SQLITE_OK) return Persist();
        if (IsDamage(rc)) {
            RecoverFromDamage(rc); // a fresh file holds no keys: the delete is done
            // True only if the fresh file could be connected.
            return db != nullptr;
        }
        LogError("cannot delete save {}: {}", key ? fmt::format("key \"{}\"", *key) : "entries", Message());
        return false;
    }
};

SaveStore::SaveStore() : impl_(std::make_unique<Impl>()) {}
// Defaulted here and not in the header, because unique_ptr needs the complete Impl to destroy it.
SaveStore::~SaveStore() = default;

// The folder is checked first so that its problems get their own message instead of a general
// SQLite open error. On a later failure the half-built store is destroyed on return, which closes
// what is still open.
std::unique_ptr<SaveStore> SaveStore::Open(const fs::path& file, std::string& error) {
    if (!PrepareFolder(file, error)) return nullptr;
    // The constructor is private, so std::make_unique cannot call it.
    std::unique_ptr<SaveStore> store(new SaveStore());
    Impl& impl = *store->impl_;
    impl.file = file;
    if (!impl.OpenFile(error)) return nullptr;
    return store;
}

bool SaveStore::Save(const std::string& key, const std::string& value) {
    std::lock_guard lock(impl_->mutex);
    // A single save is a batch of one and so gets the same key check, transaction and retry.
    return impl_->Write({{key, value}});
}

bool SaveStore::SaveMany(const std::vector<std::pair<std::string, std::string>>& entries) {
    std::lock_guard lock(impl_->mutex);
    // The views point into the caller's strings, which outlive the call, so large values are not
    // copied to build the batch.
    std::vector<EntryView> views(entries.begin(), entries.end());
    return impl_->Write(views);
}

// Takes no lock because Load does, and locking a std::mutex twice on one thread is undefined. It
// reads the value in full, so an unreadable one is set aside here too and answers false.
bool SaveStore::HasKey(const std::string& key) {
    return Load(key).has_value();
}

std::optional<std::string> SaveStore::Load(const std::string& key) {
    std::lock_guard lock(impl_->mutex);
    return impl_->Read(key);
}

// Leaves locking to the other Load. A stored empty string is returned as it is; the default stands
// in only when there is no readable value.
std::string SaveStore::Load(const std::string& key, const std::string& defaultValue) {
    auto value = Load(key);
    return value ? std::move(*value) : defaultValue;
}

bool SaveStore::DeleteKey(const std::string& key) {
    std::lock_guard lock(impl_->mutex);
    return impl_->RunDelete(impl_->remove, &key);
}

bool SaveStore::DeleteAll() {
    std::lock_guard lock(impl_->mutex);
    return impl_->RunDelete(impl_->removeAll, nullptr);
}

// Refers to the live field, so a later set-aside changes the text seen through it.
const std::string& SaveStore::RecoveryMessage() const {
    return impl_->recovery;
}
const fs::path& SaveStore::File() const {
    return impl_->file;
}

} // namespace engine
