/*
 * Drives a SaveStore through its public calls and checks the result from three sides: what the
 * store returns, what it logs, and what lies on disk. A second, raw SQLite connection reads rows
 * behind the store's back or plants faults such as a refusing trigger or a BLOB value, while the
 * byte helpers overwrite or cut the file itself. The damage tests share one order: write a sound
 * file, damage it, start the log capture, then use the store and compare the log line with the
 * set-aside copy. Each test works in its own temporary folder.
 */
#include "engine/save/SaveStore.h"
#include "engine/platform/Random.h"

#include "LogCapture.h"
#include "RawDatabase.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <thread>

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Returns null after recording a failure, because an EXPECT here cannot stop the calling test;
// callers therefore assert on the pointer before using it.
std::unique_ptr<SaveStore> OpenOrFail(const fs::path& file) {
    std::string error;
    auto store = SaveStore::Open(file, error);
    EXPECT_TRUE(store) << error;
    return store;
}

// A file that cannot be opened reads as an empty string.
std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The stream is flushed and closed on return, so a database opened next sees all the bytes.
void WriteBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// The files beside the save whose names mark them as set-aside copies.
std::vector<fs::path> KeptCopies(const fs::path& folder) {
    // The -wal and -shm companions are left out so that one set-aside database counts as one
    // entry. Directory order is unspecified, which is why callers assert a size of 1 before taking
    // kept[0].
    std::vector<fs::path> kept;
    for (const auto& entry : fs::directory_iterator(folder)) {
        std::string name = entry.path().filename().string();
        if (name.find(".damaged-") != std::string::npos && name.find("-wal") == std::string::npos &&
            name.find("-shm") == std::string::npos)
            kept.push_back(entry.path());
    }
    return kept;
}

// The same size and seed give the same bytes again, so a test can call this a second time to get
// the expected content instead of keeping a copy.
std::string Garbage(std::size_t size, std::uint64_t seed) {
    Random random(seed);
    std::string bytes(size, '\0');
    for (char& c : bytes)
        c = static_cast<char>(random.Below(256));
    return bytes;
}

// A sound save file spread over many pages, closed (so fully checkpointed).
void WriteSoundSave(const fs::path& file) {
    // The 24 values of 3000 bytes hold 72,000 bytes of text, well past offset 12,288, where the
    // largest overwrite in the damage cases ends.
    auto store = OpenOrFail(file);
    for (int i = 0; i < 24; ++i)
        ASSERT_TRUE(store->Save(fmt::format("key{}", i), std::string(3000, 'a' + i % 26)));
}

} // namespace

TEST(SaveStore, ValuesRoundTripAndSurviveReopen) {
    TempFolder dir;
    const std::string large = std::string(3 * 1024 * 1024, 'x') + "end";
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"GameInfo", R"({"GameDays":3,"LastDayData":638000000000000000})"},
        {"empty", ""},
        {"中文键", "座位谜题：小明坐在小红的左边。"},
        {"it's \"quoted\"", "'); DROP TABLE save_entries; --"},
        {"%_*?[]\\", "LIKE wildcards and escapes"},
        {std::string("nul\0inside", 10), std::string("a\0b\0", 4)},
        {"large", large},
    };
    {
        // The inner scope closes this store, so the second round of checks reads what reached the
        // disk.
        auto store = OpenOrFail(dir / "save.db");
        ASSERT_TRUE(store);
        for (const auto& [key, value] : cases)
            ASSERT_TRUE(store->Save(key, value)) << key;
        for (const auto& [key, value] : cases) {
            EXPECT_TRUE(store->HasKey(key)) << key;
            EXPECT_EQ(store->Load(key), value) << key;
        }
    }
    auto store = OpenOrFail(dir / "save.db");
    ASSERT_TRUE(store);
    EXPECT_TRUE(store->RecoveryMessage().empty());
    // The fallback is deliberately not empty: the "empty" key must come back as "", which shows
    // that a stored empty value differs from a missing one.
    for (const auto& [key, value] : cases)
        EXPECT_EQ(store->Load(key, "default"), value) << key;
    // Keys differing only by what follows a NUL, or by case, are distinct.
    EXPECT_FALSE(store->HasKey("nul"));
    EXPECT_FALSE(store->HasKey("gameinfo"));
    RawDatabase raw(dir / "save.db");
    EXPECT_EQ(raw.Text("PRAGMA journal_mode"), "wal");
    // Seven cases must give seven rows; fewer would mean that two keys were merged, and the quoted
    // DROP TABLE text must have stayed plain data.
    EXPECT_EQ(raw.Text("SELECT count(*) FROM save_entries"), std::to_string(cases.size()));
}

TEST(SaveStore, MissingKeysDefaultsOverwriteAndDelete) {
    TempFolder dir;
    // Neither nested nor folders exists yet, so opening has to create the whole path.
    auto store = OpenOrFail(dir / "nested/folders/save.db");
    ASSERT_TRUE(store);
    EXPECT_FALSE(store->HasKey("PlayerInfo"));
    EXPECT_EQ(store->Load("PlayerInfo"), std::nullopt);
    EXPECT_EQ(store->Load("PlayerInfo", "{}"), "{}");

    ASSERT_TRUE(store->Save("PlayerInfo", "v1"));
    ASSERT_TRUE(store->Save("PlayerInfo", "v2"));
    EXPECT_EQ(store->Load("PlayerInfo", "{}"), "v2");

    ASSERT_TRUE(store->SaveMany({{"a", "1"}, {"b", "2"}, {"a", "3"}}));
    EXPECT_EQ(store->Load("a"), "3"); // the later duplicate wins

    EXPECT_TRUE(store->DeleteKey("a"));
    EXPECT_FALSE(store->HasKey("a"));
    EXPECT_TRUE(store->DeleteKey("a")); // already gone is not a failure
    EXPECT_TRUE(store->HasKey("b"));
    // Two entries are left at this point, b from the batch and PlayerInfo from before it; both
    // must go.
    EXPECT_TRUE(store->DeleteAll());
    EXPECT_FALSE(store->HasKey("b"));
    EXPECT_FALSE(store->HasKey("PlayerInfo"));
}

TEST(SaveStore, SaveManyIsAllOrNothing) {
    TempFolder dir;
    auto store = OpenOrFail(dir / "save.db");
    ASSERT_TRUE(store);
    ASSERT_TRUE(store->SaveMany({{"a", "old"}, {"b", "old"}, {"c", "old"}}));
    {
        // A database-level failure part-way: the third write of the batch is refused.
        RawDatabase raw(dir / "save.db");
        // The trigger fires on an UPDATE only, so b must already be stored, which the batch above
        // ensures. ABORT undoes just the refused statement and leaves an open transaction with its
        // earlier writes, so the old values return only if the store rolls back itself.
        ASSERT_EQ(raw.Exec("CREATE TRIGGER refuse_b BEFORE UPDATE ON save_entries WHEN NEW.key = 'b' "
                           "BEGIN SELECT RAISE(ABORT, 'injected failure'); END"),
                  "");
    }
    LogCapture log;
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> batch;
    };
    // In both batches the bad entry comes third, after an overwrite of a and an insert of d, so
    // there is work of both kinds to undo.
    const Case cases[] = {
        {"failure after an update and an insert", {{"a", "new"}, {"d", "new"}, {"b", "new"}, {"c", "new"}}},
        {"empty key", {{"a", "new"}, {"d", "new"}, {"", "new"}}},
    };
    for (const auto& c : cases) {
        // Clearing per case makes the count of one below mean one line for this batch.
        log.Clear();
        EXPECT_FALSE(store->SaveMany(c.batch)) << c.name;
        EXPECT_EQ(store->Load("a"), "old") << c.name;
        EXPECT_EQ(store->Load("b"), "old") << c.name;
        EXPECT_EQ(store->Load("c"), "old") << c.name;
        EXPECT_FALSE(store->HasKey("d")) << c.name;
        ASSERT_EQ(log.Lines().size(), 1u) << c.name;
        EXPECT_NE(log.Lines()[0].find("nothing was changed"), std::string::npos) << log.Lines()[0];
    }
    // The store is usable after a failed batch.
    EXPECT_TRUE(store->SaveMany({{"a", "new"}, {"d", "new"}}));
    EXPECT_EQ(store->Load("a"), "new");
    EXPECT_EQ(store->Load("d"), "new");
}

TEST(SaveStore, DamagedFileIsKeptReportedOnceAndReplaced) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> damage;
    };
    const Case cases[] = {
        {"garbled header",
         [](const fs::path& f) {
             std::string bytes = ReadBytes(f);
             // The first 100 bytes are the SQLite file header; the rest of the file stays as it
             // was.
             bytes.replace(0, 100, Garbage(100, 2));
             WriteBytes(f, bytes);
         }},
        {"garbled inner pages",
         [](const fs::path& f) {
             std::string bytes = ReadBytes(f);
             // With 4096-byte pages this replaces pages 2 and 3, bytes 4096 to 12,287. Page 1 with
             // the header stays intact, so looking at the header alone would not reveal the
             // damage.
             bytes.replace(4096, 8192, Garbage(8192, 3));
             WriteBytes(f, bytes);
         }},
        {"truncated", [](const fs::path& f) { fs::resize_file(f, fs::file_size(f) / 2); }},
        {"truncated inside the header", [](const fs::path& f) { fs::resize_file(f, 60); }},
        {"not a database", [](const fs::path& f) { WriteBytes(f, "PlayerInfo={\"level\": 7}\n"); }},
        {"another program's table",
         [](const fs::path& f) {
             // The result is a sound SQLite file with the store's table name but other columns, so
             // it must be refused for its layout and not for broken bytes. The connection closes
             // when the lambda ends, before the test reads the file.
             fs::remove(f);
             RawDatabase other(f, true);
             other.Exec("CREATE TABLE save_entries(id INTEGER, payload BLOB); INSERT INTO save_entries "
                        "VALUES(1, x'00')");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder dir;
        const fs::path file = dir / "save.db";
        WriteSoundSave(file);
        c.damage(file);
        // Taken after the damage and before opening, since opening sets the file aside and puts a
        // new one in its place.
        const std::string damaged = ReadBytes(file);

        LogCapture log;
        auto store = OpenOrFail(file);
        ASSERT_TRUE(store);
        auto kept = KeptCopies(dir.Path());
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_TRUE(ReadBytes(kept[0]) == damaged); // the damaged bytes, untouched
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_NE(log.Lines()[0].find(kept[0].string()), std::string::npos) << log.Lines()[0];
        EXPECT_EQ(store->RecoveryMessage(), log.Lines()[0]);

        EXPECT_FALSE(store->HasKey("key0"));
        EXPECT_EQ(store->Load("key1", "default"), "default");
        EXPECT_TRUE(store->Save("PlayerInfo", "fresh"));
        // The first store must be closed before the file is opened again; the second opening must
        // find a sound file, with no new message, log line or copy.
        store.reset();

        auto again = OpenOrFail(file);
        ASSERT_TRUE(again);
        EXPECT_EQ(again->Load("PlayerInfo"), "fresh");
        EXPECT_TRUE(again->RecoveryMessage().empty());
        EXPECT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(KeptCopies(dir.Path()).size(), 1u);
    }
}

TEST(SaveStore, StaleWalTravelsWithTheDamagedFile) {
    TempFolder dir;
    const fs::path file = dir / "save.db";
    // This store is closed on return, so the files written next replace finished ones and no open
    // connection is using them.
    WriteSoundSave(file);
    // A WAL and its index left by a crashed run beside a file that is now garbage:
    // the WAL may hold the newest progress, so it must be kept byte for byte.
    WriteBytes(dir / "save.db-wal", Garbage(5000, 4));
    WriteBytes(dir / "save.db-shm", Garbage(32768, 5));
    WriteBytes(file, Garbage(8192, 6));
    auto store = OpenOrFail(file);
    ASSERT_TRUE(store);
    auto kept = KeptCopies(dir.Path());
    ASSERT_EQ(kept.size(), 1u);
    // The expected bytes are generated anew from the size and seed used above.
    EXPECT_TRUE(ReadBytes(kept[0].string() + "-wal") == Garbage(5000, 4));
    EXPECT_TRUE(fs::exists(kept[0].string() + "-shm")); // an index SQLite rebuilds; only its presence matters
    EXPECT_TRUE(store->Save("k", "v"));
    EXPECT_EQ(store->Load("k"), "v");
}

TEST(SaveStore, UnreadableValueIsKeptAndReadsAsMissing) {
    TempFolder dir;
    const fs::path file = dir / "save.db";
    auto store = OpenOrFail(file);
    ASSERT_TRUE(store);
    ASSERT_TRUE(store->SaveMany({{"GameInfo", "calendar"}, {"PlayerInfo", "progress"}}));
    {
        // The x'' literal stores a BLOB where the store keeps text. The file itself stays sound,
        // so only this one value is unreadable.
        RawDatabase raw(file);
        ASSERT_EQ(raw.Exec("UPDATE save_entries SET value = x'00ff10' WHERE key = 'PlayerInfo'"), "");
    }
    LogCapture log;
    EXPECT_FALSE(store->HasKey("PlayerInfo"));
    EXPECT_EQ(store->Load("PlayerInfo", "defaults"), "defaults");
    EXPECT_EQ(store->Load("PlayerInfo"), std::nullopt);
    // Three reads met the bad value, yet there must be one log line and one copy.
    ASSERT_EQ(log.Lines().size(), 1u);
    auto kept = KeptCopies(dir.Path());
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_NE(log.Lines()[0].find(kept[0].string()), std::string::npos) << log.Lines()[0];
    {
        // The copy has to open as a working database that holds the sound value as well as the bad
        // one, with its bytes unchanged.
        RawDatabase copy(kept[0]);
        EXPECT_EQ(copy.Text("SELECT hex(value) FROM save_entries WHERE key = 'PlayerInfo'"), "00FF10");
        EXPECT_EQ(copy.Text("SELECT value FROM save_entries WHERE key = 'GameInfo'"), "calendar");
    }
    EXPECT_EQ(store->Load("GameInfo"), "calendar");
    EXPECT_TRUE(store->Save("PlayerInfo", "fresh"));
    EXPECT_EQ(store->Load("PlayerInfo"), "fresh");
}

TEST(SaveStore, UnusableFolderOrFileIsAClearError) {
    TempFolder dir;
    WriteBytes(dir / "plainfile", "x");
    // A folder takes the save file's own name here, while in the other case a plain file stands
    // where the parent folder should be.
    fs::create_directories(dir / "save.db");
    struct Case {
        fs::path file;
        const char* expected;
    };
    const Case cases[] = {
        {dir / "plainfile" / "save.db", "cannot create save folder"},
        {dir / "save.db", "it is a folder"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_EQ(SaveStore::Open(c.file, error), nullptr) << c.file;
        EXPECT_NE(error.find(c.expected), std::string::npos) << error;
        EXPECT_NE(error.find(c.file.parent_path().string()), std::string::npos) << error;
    }
}

TEST(SaveStore, CallsFromSeveralThreadsDoNotCorrupt) {
    TempFolder dir;
    auto store = OpenOrFail(dir / "save.db");
    ASSERT_TRUE(store);
    constexpr int kThreads = 4, kRounds = 40;
    std::vector<std::thread> threads;
    std::atomic<int> failures{0};
    for (int t = 0; t < kThreads; ++t) {
        // t is captured by value because the loop goes on changing it; the store and the counter
        // are captured by reference and stay alive until the joins below. Failures are counted
        // atomically and checked once on the main thread.
        threads.emplace_back([&, t] {
            for (int i = 0; i < kRounds; ++i) {
                std::string key = fmt::format("thread{}", t), value = fmt::format("{}:{}", t, i);
                if (!store->SaveMany({{key, value}, {key + "-copy", value}})) ++failures;
                // Each thread must read back its own latest value, never another thread's.
                if (store->Load(key) != value || store->Load(key + "-copy") != value) ++failures;
            }
        });
    }
    for (auto& thread : threads)
        thread.join();
    EXPECT_EQ(failures.load(), 0);
    store.reset();
    RawDatabase raw(dir / "save.db");
    EXPECT_EQ(raw.IntegrityCheck(), "ok");
    // Each of the 4 threads overwrites its own two keys for 40 rounds, so 8 rows remain however
    // the rounds interleave.
    EXPECT_EQ(raw.Text("SELECT count(*) FROM save_entries"), std::to_string(2 * kThreads));
}

TEST(SaveStore, DamageFoundWhileRunningIsKeptAndSavingGoesOn) {
    TempFolder dir;
    const fs::path file = dir / "save.db";
    {
        auto store = OpenOrFail(file);
        ASSERT_TRUE(store);
        ASSERT_TRUE(store->Save("PlayerInfo", std::string(20000, 'p'))); // spills onto overflow pages
        RawDatabase raw(file);
        // This table gives the later outside commit something to write to without touching
        // save_entries. Both connections close at the end of the scope, which moves the WAL's
        // content into the main file that is edited below.
        ASSERT_EQ(raw.Exec("CREATE TABLE other(x)"), "");
    }
    auto store = OpenOrFail(file);
    ASSERT_TRUE(store);
    // Another program garbles the value's pages and then commits, so the store
    // cannot serve the value from its cache.
    {
        std::string bytes = ReadBytes(file);
        // The overwrite covers bytes 12,288 to 24,575, pages 4 to 6, so the file must be longer
        // than six pages for it to stay inside.
        ASSERT_GT(bytes.size(), 6u * 4096);
        bytes.replace(3 * 4096, 3 * 4096, Garbage(3 * 4096, 7));
        WriteBytes(file, bytes);
        RawDatabase raw(file);
        ASSERT_EQ(raw.Exec("INSERT INTO other VALUES(1)"), "");
    }
    LogCapture log;
    EXPECT_EQ(store->Load("PlayerInfo"), std::nullopt);
    ASSERT_EQ(log.Lines().size(), 1u);
    auto kept = KeptCopies(dir.Path());
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_NE(log.Lines()[0].find(kept[0].string()), std::string::npos) << log.Lines()[0];
    // The same store object must go on working after the damage, without being reopened.
    EXPECT_TRUE(store->Save("PlayerInfo", "fresh"));
    EXPECT_EQ(store->Load("PlayerInfo"), "fresh");
}
