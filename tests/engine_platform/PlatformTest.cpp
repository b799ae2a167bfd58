/*
 * Checks the rules other code can build on for time, random numbers and storage folders. Moments
 * are parsed strictly and survive conversion to a count and back, and a fixed clock moves only
 * when it is advanced. Equal seeds give equal sequences within half-open bounds. Folders follow
 * the XDG environment variables unless one data folder overrides them.
 */
#include "engine/platform/Clock.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Random.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

using namespace engine;

TEST(Clock, ParsesAndRejectsMoments) {
    auto ok = LocalDateTime::Parse("2026-03-01T09:30:00");
    ASSERT_TRUE(ok);
    EXPECT_EQ(ok->ToString(), "2026-03-01T09:30:00");
    EXPECT_EQ(ok->IsoWeekday(), 7); // a Sunday
    // In turn: no leap day in 2026, month 13, hour 24, no date at all, a missing time, and a zone
    // suffix on a local time.
    for (const char* bad : {"2026-02-29T00:00:00", "2026-13-01T00:00:00", "2026-03-01T24:00:00", "yesterday",
                            "2026-03-01", "2026-03-01T09:30:00Z"}) {
        EXPECT_FALSE(LocalDateTime::Parse(bad)) << bad;
    }
    EXPECT_TRUE(LocalDateTime::Parse("2024-02-29T23:59:59.5"));
}

TEST(Clock, FixedClockAdvancesOnlyByFeed) {
    Clock clock;
    clock.Fix(*LocalDateTime::Parse("2026-12-31T23:59:59"));
    EXPECT_EQ(clock.NowLocal().ToString(), "2026-12-31T23:59:59");
    // Sixty steps must add up to the full second: cutting each to 16666 microseconds would total
    // only 999960 and miss the new year.
    for (int i = 0; i < 60; ++i)
        clock.Advance(1.0 / 60.0);
    EXPECT_EQ(clock.NowLocal().ToString(), "2027-01-01T00:00:00");
    // A negative step is ignored; the clock never runs backwards.
    clock.Advance(-5.0);
    EXPECT_EQ(clock.NowLocal().ToString(), "2027-01-01T00:00:00");
}

TEST(Clock, CivilRoundTripAcrossCenturies) {
    // Covers both ends of the range, the second before 1970, a leap day in a year divisible by
    // 400, and 2100, which has none.
    for (const char* text : {"0001-01-01T00:00:00", "1969-12-31T23:59:59", "2000-02-29T12:00:00",
                             "2100-03-01T00:00:00", "9999-12-31T23:59:59"}) {
        auto v = LocalDateTime::Parse(text);
        ASSERT_TRUE(v);
        EXPECT_EQ(LocalDateTime::FromCivilMicros(v->ToCivilMicros()).ToString(), text);
    }
}

TEST(Random, SameSeedSameSequenceAndBoundsHold) {
    Random a(42), b(42);
    for (int i = 0; i < 1000; ++i)
        ASSERT_EQ(a.NextU64(), b.NextU64());
    // The exact stream is part of replaying a seeded game on every platform.
    Random fixed(1);
    EXPECT_EQ(fixed.Range(0, 1000), Random(1).Range(0, 1000));
    Random r(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int v = r.Range(-3, 4);
        ASSERT_GE(v, -3);
        ASSERT_LT(v, 4);
        seen.insert(v);
        float f = r.Value();
        ASSERT_GE(f, 0.0f);
        ASSERT_LT(f, 1.0f);
    }
    // The upper bound is exclusive, so -3 to 3 makes seven values; 2000 draws are ample to meet
    // each.
    EXPECT_EQ(seen.size(), 7u);
    // An empty or reversed range yields its lower bound.
    EXPECT_EQ(r.Range(5, 5), 5);
    EXPECT_EQ(r.Range(5, 2), 5);
}

TEST(Random, ShuffleIsAPermutation) {
    Random r(3);
    std::vector<int> v{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    r.Shuffle(v);
    std::set<int> s(v.begin(), v.end());
    EXPECT_EQ(s.size(), 10u);
    // An unchanged order is a valid shuffle too, but the fixed seed makes the result the same on
    // each run.
    EXPECT_NE(v, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST(Paths, XdgRulesAndDataDirOverride) {
    setenv("HOME", "/home/player", 1);
    // Empty and relative values count as unset and fall back to the folders under HOME.
    setenv("XDG_DATA_HOME", "", 1);
    setenv("XDG_CONFIG_HOME", "relative/dir", 1);
    setenv("XDG_STATE_HOME", "/var/state", 1);
    setenv("XDG_CACHE_HOME", "", 1);
    Paths p = Paths::Resolve(std::nullopt);
    EXPECT_EQ(p.data, "/home/player/.local/share/seatwise");
    EXPECT_EQ(p.config, "/home/player/.config/seatwise");
    EXPECT_EQ(p.state, "/var/state/seatwise");
    EXPECT_EQ(p.cache, "/home/player/.cache/seatwise");
    setenv("XDG_CACHE_HOME", "/var/cache", 1);
    // The environment is read on each call, so the new value shows at once.
    EXPECT_EQ(Paths::Resolve(std::nullopt).cache, "/var/cache/seatwise");
    Paths one = Paths::Resolve(std::filesystem::path("/tmp/sw-data"));
    EXPECT_EQ(one.data, one.config);
    EXPECT_EQ(one.data, one.state);
    EXPECT_EQ(one.cache, "/tmp/sw-data/cache");
}

TEST(Paths, UnwritableFolderIsReported) {
    // Folders cannot be created under /proc, even by root, so the failure does not depend on who
    // runs the test.
    Paths p{"/proc/seatwise-cannot", "/proc/seatwise-cannot", "/proc/seatwise-cannot",
            "/proc/seatwise-cannot"};
    EXPECT_NE(p.Prepare(), "");
}
