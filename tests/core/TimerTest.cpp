#include "core/Timer.h"

#include "platform/System.h"

#include <gtest/gtest.h>
#include <thread>
#ifdef __linux__
#include <sched.h>
#endif

TEST(Timer, DeltaIsZeroAfterResetAndMeasuresTicks)
{
    cTimer timer;
    EXPECT_EQ(timer.GetDelta(), 0.0f);
    plat::SleepMilliseconds(20);
    timer.Tick();
    EXPECT_GE(timer.GetDelta(), 0.019f);
    EXPECT_LT(timer.GetDelta(), 1.0f);
    plat::SleepMilliseconds(20);
    timer.Reset();
    EXPECT_EQ(timer.GetDelta(), 0.0f);
    timer.Tick();
    EXPECT_LT(timer.GetDelta(), 0.015f);
}

#ifdef __linux__
// The monotonic clock reads the same on every processor, so nothing is pinned: the main thread, and the sound
// threads started after the timer, keep every processor the process may use. (Read through Linux's affinity
// interface; the Windows code has no affinity call either.)
TEST(Timer, PinsNoThread)
{
    cpu_set_t before;
    ASSERT_EQ(sched_getaffinity(0, sizeof before, &before), 0);
    cTimer timer;
    cpu_set_t after;
    ASSERT_EQ(sched_getaffinity(0, sizeof after, &after), 0);
    EXPECT_TRUE(CPU_EQUAL(&before, &after));
    std::thread(
        [&before]
        {
            cpu_set_t started;
            ASSERT_EQ(sched_getaffinity(0, sizeof started, &started), 0);
            EXPECT_TRUE(CPU_EQUAL(&before, &started));
        })
        .join();
}
#endif
