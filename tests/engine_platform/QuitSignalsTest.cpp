// Ctrl-C and SIGTERM, each in a child process: the first ends the loop after
// its frame (the frame finishes, the quit hooks run); a second one, arriving
// while that frame is still running, ends the process at once.
#include "engine/platform/QuitSignals.h"
#include "engine/core/TestApp.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace {

using engine::QuitSignals;

// The third frame gets the signal `times` times; a frame that outlives them prints that it finished.
void RunAndSignalInFrameThree(int signal, int times) {
    engine::TestApp app;
    QuitSignals::Install();
    QuitSignals::Watch(&app);
    app.AddSystem(engine::FramePhase::AfterUpdate, 0, "signals", [&](const engine::Time& time) {
        if (time.FrameCount() != 3) return;
        for (int i = 0; i < times; ++i)
            std::raise(signal);
        std::fprintf(stderr, "frame %lld finished\n", static_cast<long long>(time.FrameCount()));
    });
    engine::RunOptions run;
    run.maxFrames = 100;
    app.Run(run);
    QuitSignals::Watch(nullptr);
    std::fprintf(stderr, "stopped after %lld frames\n", static_cast<long long>(app.GetTime().FrameCount()));
    std::exit(QuitSignals::Received() ? 0 : 3);
}

TEST(QuitSignalsDeathTest, FirstSignalQuitsAfterTheFrameASecondEndsAtOnce) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signal);
        EXPECT_EXIT(RunAndSignalInFrameThree(signal, 1), ::testing::ExitedWithCode(0),
                    "frame 3 finished\nstopped after 3 frames");
        EXPECT_EXIT(RunAndSignalInFrameThree(signal, 2), ::testing::KilledBySignal(signal), "^$");
    }
}

} // namespace
