/*
 * Pins down the text and number helpers with tables of inputs and exact results: number and time
 * formatting, rounding, tag and star replacement, ordering and weighted random picks. The edge
 * cases are part of the contract, such as infinity, ties, empty lists and weights of zero. Log
 * counts and the random seed are shared state, so tests that depend on them reset them first.
 */
#include "game/util/EngineExtension.h"
#include "game/util/ToolManager.h"

#include "engine/platform/Log.h"

#include <gtest/gtest.h>

#include <limits>

namespace seatwise {
namespace {

// `index` is the most decimals shown for a value below 1000. Scaled values get up to two decimals
// whatever it is, as in 1500 with index 0 giving "1.5K".
struct NumCase {
    float num;
    int index;
    const char* expected;
};

// The unit is chosen before rounding: 999999 becomes 999.999 with K and then rounds to "1000K",
// not "1m". Halves round away from zero (2.5 to 3, 0.125 to 0.13), trailing zeros are dropped, and
// a value that rounds to zero loses its minus sign.
TEST(EngineExtensionTest, ToNumString) {
    const NumCase cases[] = {
        {12, 0, "12"},        {12.5f, 2, "12.5"},      {3, 2, "3"},          {1000, 0, "1K"},
        {1500, 0, "1.5K"},    {12345678, 0, "12.35m"}, {999.6f, 0, "1000"},  {0, 0, "0"},
        {0.5f, 1, "0.5"},     {1000000, 0, "1m"},      {999999, 0, "1000K"}, {0.25f, 5, "0.25"},
        {2.5f, 0, "3"},       {1e9f, 0, "1b"},         {1e12f, 0, "1t"},     {1e15f, 0, "1aa"},
        {-12.5f, 1, "-12.5"}, {-0.001f, 2, "0"},       {0.125f, 2, "0.13"},  {1234.5f, 0, "1.23K"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EngineExtension::ToNumString(c.num, c.index), c.expected) << c.num << " index " << c.index;
    }
    EXPECT_EQ(EngineExtension::ToNumString(100), "100");
    // A value that never drops below 1000 must not loop.
    EXPECT_EQ(EngineExtension::ToNumString(std::numeric_limits<float>::infinity()), "∞");
    // About 3.4028e38 is divided by 1000 twelve times: K, m, b and t, then aa to ah.
    EXPECT_EQ(EngineExtension::ToNumString(std::numeric_limits<float>::max()), "340.28ah");
}

// Minutes and seconds are always shown, hours and days only once reached: 90061 is 1 day, 1 hour,
// 1 minute and 1 second. Seconds are rounded after the larger units are split off and do not
// carry, so 3599.5 gives 59 minutes and 60 seconds.
TEST(EngineExtensionTest, ToTimeStr) {
    const std::pair<float, const char*> cases[] = {
        {65, "01:05"},  {3725, "01:02:05"}, {90061, "01:01:01:01"}, {0, "00:00"},
        {59, "00:59"},  {3600, "01:00:00"}, {86400, "01:00:00:00"}, {59.6f, "00:60"},
        {600, "10:00"}, {3599.5f, "59:60"},
    };
    for (const auto& [seconds, expected] : cases)
        EXPECT_EQ(EngineExtension::ToTimeStr(seconds), expected) << seconds;
    EXPECT_EQ(EngineExtension::ToTimeStr(65), "01:05");
    EXPECT_EQ(EngineExtension::ToTimeStr(65.0f, true), "01:00:05");
}

TEST(EngineExtensionTest, NumRoundGoesToEven) {
    const std::pair<float, int> cases[] = {{2.5f, 2}, {3.5f, 4}, {-2.5f, -2},
                                           {2.4f, 2}, {2.6f, 3}, {0.5f, 0}};
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(EngineExtension::NumRound(value), expected) << value;
    // Converting NaN or an out-of-range float to int is undefined in C++, so both need a fixed
    // answer: 0 and the largest int.
    EXPECT_EQ(EngineExtension::NumRound(std::numeric_limits<float>::quiet_NaN()), 0);
    EXPECT_EQ(EngineExtension::NumRound(1e20f), std::numeric_limits<int>::max());
}

TEST(EngineExtensionTest, TextHelpers) {
    // A tag runs from a "<" to the next ">" with at least one character between them. So "<>"
    // stays, a lone "<" stays, and "<a<b>" goes as one tag.
    const std::pair<const char*, const char*> tags[] = {{"<color=#ffbe0f>5</color> 次", "5 次"},
                                                        {"a<>b", "a<>b"},
                                                        {"x < y", "x < y"},
                                                        {"<a<b>c", "c"},
                                                        {"", ""}};
    for (const auto& [text, expected] : tags)
        EXPECT_EQ(EngineExtension::RemoveTags(text), expected) << text;

    EXPECT_EQ(ToolManager::RemoveNumbers("第12关a3"), "第关a");
    EXPECT_EQ(EngineExtension::NewNodeName("Root|WeekTask", {3}), "Root|WeekTask|3");
    EXPECT_EQ(EngineExtension::NewNodeName("Root|WeekTask", {}), "Root|WeekTask");
    EXPECT_EQ(EngineExtension::NewNodeName("A", {1, -2}), "A|1|-2");
}

TEST(ToolManagerTest, ReplaceStarsWithStrings) {
    EXPECT_EQ(ToolManager::ReplaceStarsWithStrings("*坐在*旁边", {"小明"}), "小明坐在*旁边");
    EXPECT_EQ(ToolManager::ReplaceStarsWithStrings("*坐在*旁边", {"小明", "小红", "多余"}),
              "小明坐在小红旁边");

    engine::Log::ResetCounts();
    EXPECT_EQ(ToolManager::ReplaceStarsWithStrings("*坐在*旁边", {}), "*坐在*旁边");
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Warning), 1u);
}

TEST(ToolManagerTest, Ordering) {
    const std::vector<float> v = {5, 1, 5};
    // The returned callback keeps a reference to the vector, so pass a named vector that outlives
    // the call, not a temporary.
    auto at = [&](const std::vector<float>& values) { return [&values](int i) { return values[i]; }; };
    EXPECT_EQ(ToolManager::GetOrderIndex(3, true, at(v)), (std::vector<int>{1, 0, 2}));
    // Equal values keep their index order in both directions; simply reversing the ascending
    // result would give 2, 0, 1.
    EXPECT_EQ(ToolManager::GetOrderIndex(3, false, at(v)), (std::vector<int>{0, 2, 1}));
    EXPECT_TRUE(ToolManager::GetOrderIndex(0, true, at(v)).empty());

    const std::vector<float> a = {2, 1, 1}, b = {4, 4}, c = {3}, d = {3, 2, 3};
    EXPECT_EQ(ToolManager::GetMinIndex(3, at(a)), 1);
    // -1 means that no value stands out as smallest: all are equal, or there is just one. A tie
    // for the minimum, as in `a`, gives the first index.
    EXPECT_EQ(ToolManager::GetMinIndex(2, at(b)), -1);
    EXPECT_EQ(ToolManager::GetMinIndex(1, at(c)), -1);
    EXPECT_EQ(ToolManager::GetMinIndex(3, at(d)), 1);
}

TEST(ToolManagerTest, RandomPicksAreSeededAndRespectTheirBounds) {
    GameRandom::Seed(7);
    auto first = ToolManager::getRandoms(5, 10, 15);
    ASSERT_TRUE(first);
    std::vector<int> sorted = *first;
    std::sort(sorted.begin(), sorted.end());
    // The upper bound is excluded and numbers do not repeat, so five picks from 10 to 15 must use
    // up the whole range. That is why asking for six fails below.
    EXPECT_EQ(sorted, (std::vector<int>{10, 11, 12, 13, 14}));
    GameRandom::Seed(7);
    EXPECT_EQ(ToolManager::getRandoms(5, 10, 15), first);

    engine::Log::ResetCounts();
    EXPECT_FALSE(ToolManager::getRandoms(6, 10, 15));
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error), 1u);
    EXPECT_FALSE(
        ToolManager::getRandoms(1, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()));

    for (int i = 0; i < 50; ++i) {
        EXPECT_FALSE(ToolManager::Probability(0));
        EXPECT_FALSE(ToolManager::Probability(-10));
        EXPECT_TRUE(ToolManager::Probability(100));
        EXPECT_TRUE(ToolManager::Probability(250));
        EXPECT_EQ(ToolManager::GetIndexByWeight({0, 3, 0}), 1);
    }
    EXPECT_EQ(ToolManager::GetIndexByWeight({0, 0}), -1);
    EXPECT_EQ(ToolManager::GetIndexByWeight({}), -1);

    std::vector<int> weights = {1, 0, 5, 2};
    std::vector<int> picks = ToolManager::GetIndexsByWeight(3, weights);
    std::sort(picks.begin(), picks.end());
    EXPECT_EQ(picks, (std::vector<int>{0, 2, 3}));
    // Each pick sets its weight to 0 in the caller's vector, which is what prevents a repeat. Pass
    // a copy if the weights are needed afterwards.
    EXPECT_EQ(weights, (std::vector<int>{0, 0, 0, 0}));
    // Asking for more picks than positive weights stops instead of picking an index twice.
    std::vector<int> few = {0, 4};
    EXPECT_EQ(ToolManager::GetIndexsByWeight(2, few), (std::vector<int>{1}));

    const std::vector<int> empty;
    EXPECT_EQ(EngineExtension::RandomValue(empty), nullptr);
    const std::vector<int> one = {9};
    EXPECT_EQ(*EngineExtension::RandomValue(one), 9);
}

} // namespace
} // namespace seatwise
