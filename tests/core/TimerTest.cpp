#include "core/Timer.h"

#include "platform/System.h"

#include <gtest/gtest.h>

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

TEST(Timer, PinsToTheLowestProcessorOfTheMask)
{
    EXPECT_EQ(plat::LowestProcessorMask(0b1100), 0b0100u);
    EXPECT_EQ(plat::LowestProcessorMask(0b1), 0b1u);
    EXPECT_EQ(plat::LowestProcessorMask(0x8000000000000000ull), 0x8000000000000000ull);
    EXPECT_EQ(plat::LowestProcessorMask(0), 0u);
}
