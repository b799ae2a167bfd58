// The local advert network's settings and the hand-over of reports to the main thread.
#include "game/config/Settings.h"
#include "game/sdk/LocalAdNetwork.h"
#include "game/sdk/MainThreadQueue.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <thread>

namespace seatwise {
namespace {

// Exercises two separate parts without starting a game. Settings are built from JSON in memory,
// and each unusable advert value must fall back to its own default. The queue tests show that
// posted calls wait for Drain, keep their order and cannot extend a drain already in progress.
TEST(LocalAdNetworkOptions, OutOfRangeValuesFallBackToTheDefaults) {
    const LocalAdNetwork::Options defaults;
    const auto read = [](nlohmann::json local) {
        return LocalAdNetwork::Options::FromSettings(
            Settings::FromJson({{"ads", {{"local", local}}}}, nullptr));
    };
    const auto good =
        read({{"FillRate", 0.25}, {"LoadDelay", 0}, {"RetryDelay", 1.5}, {"Length", 3}, {"AutoClose", true}});
    EXPECT_EQ(good.FillRate, 0.25);
    EXPECT_EQ(good.LoadDelay, 0.0);
    EXPECT_EQ(good.RetryDelay, 1.5);
    EXPECT_EQ(good.Length, 3.0);
    EXPECT_TRUE(good.AutoClose);

    // Each value fails differently: a rate above 1, negative times, and text where a number
    // belongs. The rate's lower bound needs its own read below.
    const auto bad = read({{"FillRate", 1.5}, {"LoadDelay", -1}, {"RetryDelay", "soon"}, {"Length", -0.5}});
    EXPECT_EQ(bad.FillRate, defaults.FillRate);
    EXPECT_EQ(bad.LoadDelay, defaults.LoadDelay);
    EXPECT_EQ(bad.RetryDelay, defaults.RetryDelay);
    EXPECT_EQ(bad.Length, defaults.Length);
    EXPECT_EQ(read({{"FillRate", -0.1}}).FillRate, defaults.FillRate);
}

TEST(MainThreadQueue, CallsPostedFromAnotherThreadRunOnlyInDrainInOrder) {
    MainThreadQueue queue;
    std::vector<int> ran;
    std::thread producer([&] {
        for (int i = 0; i < 100; ++i)
            queue.Post([&ran, i] { ran.push_back(i); });
    });
    // Joining first means all 100 calls are queued before the check, so an empty list proves that
    // Post itself runs nothing.
    producer.join();
    EXPECT_TRUE(ran.empty());
    queue.Drain();
    ASSERT_EQ(ran.size(), 100u);
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(ran[i], i);
}

TEST(MainThreadQueue, ACallPostedWhileDrainingWaitsForTheNextDrain) {
    MainThreadQueue queue;
    int runs = 0;
    // The call posts itself again, so a Drain that looped until the queue was empty would never
    // return.
    std::function<void()> again = [&] {
        ++runs;
        queue.Post(again);
    };
    queue.Post(again);
    queue.Drain();
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(queue.Empty());
    queue.Drain();
    EXPECT_EQ(runs, 2);
}

} // namespace
} // namespace seatwise
