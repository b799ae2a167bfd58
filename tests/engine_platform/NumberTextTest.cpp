// The web build reads numbers through the C library; it must read what from_chars reads, stop where
// it stops and refuse what it refuses (SVG sizes and saved floats go through it).
#include "engine/platform/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

TEST(NumberText, CLibraryReadingMatchesFromChars) {
    const char* texts[] = {
        "0",      "12.5",  "-3",           ".5",  "5.",      "1e3",  "1E-2", "2.5e+1px", "1e",    "1e+",
        "7px",    "0.3",   "  1",          "+1",  "-",       ".",    "",     "abc",      "0x1p3", "0x10",
        "inf",    "-INF",  "Infinity",     "nan", "nan(12)", "nan(", "1,2",  "1.2.3",    "-.5e1", "1e400",
        "1e-400", "00012", "3.4028236e38",
    };
    for (const char* text : texts) {
        const std::string s = text;
        const char* first = s.data();
        const char* last = s.data() + s.size();
        double expected = -42, actual = -42;
        const auto want = std::from_chars(first, last, expected);
        const auto got = engine::ParseNumberWithCLibrary(first, last, actual);
        EXPECT_EQ(got.ec, want.ec) << '"' << s << '"';
        if (want.ec == std::errc::invalid_argument) continue; // where it stops is unspecified then
        EXPECT_EQ(got.ptr - first, want.ptr - first) << '"' << s << '"';
        if (want.ec != std::errc()) continue;
        if (std::isnan(expected))
            EXPECT_TRUE(std::isnan(actual)) << '"' << s << '"';
        else
            EXPECT_EQ(actual, expected) << '"' << s << '"';

        float expectedFloat = -42, actualFloat = -42;
        const auto wantFloat = std::from_chars(first, last, expectedFloat);
        const auto gotFloat = engine::ParseNumberWithCLibrary(first, last, actualFloat);
        EXPECT_EQ(gotFloat.ec, wantFloat.ec) << '"' << s << "\" as float";
        if (wantFloat.ec == std::errc() && !std::isnan(expectedFloat)) {
            EXPECT_EQ(actualFloat, expectedFloat) << '"' << s << "\" as float";
        }
    }
}

} // namespace
