#include "platform/FramePacer.h"

#include <gtest/gtest.h>
#include <vector>

namespace
{
constexpr int64_t kPeriod = 1000;

// Presents after frames of the given lengths, each starting when the pacer lets it: the start of every frame.
std::vector<int64_t> FrameStarts(plat::cFramePacer& pacer, const std::vector<int64_t>& frameLengths)
{
    std::vector<int64_t> starts;
    int64_t now = 0;
    for (const int64_t length : frameLengths)
    {
        now = pacer.NextFrameStart(now + length);
        starts.push_back(now);
    }
    return starts;
}
} // namespace

TEST(FramePacer, HoldsFramesThatPresentWithoutWaitingToTheRefreshPeriod)
{
    plat::cFramePacer pacer;
    pacer.SetRefreshPeriod(kPeriod);
    pacer.SetPresentWaits(false);
    // Short frames start a period apart; a late one starts at once, and the next a period after it.
    EXPECT_EQ(FrameStarts(pacer, {100, 100, 100, 2500, 100, 300}),
              (std::vector<int64_t>{100, 1100, 2100, 4600, 5600, 6600}));
}

TEST(FramePacer, NeverHoldsWithoutADisplay)
{
    plat::cFramePacer pacer;
    pacer.SetRefreshPeriod(0);
    pacer.SetPresentWaits(false);
    EXPECT_EQ(FrameStarts(pacer, {100, 100, 100}), (std::vector<int64_t>{100, 200, 300}));
    EXPECT_FALSE(pacer.HasDisplay());
}

// Presents that wait for the retrace come a period apart and are left alone; a run of faster ones shows a
// driver that ignores the request, and from then on the pacer holds the frames.
TEST(FramePacer, TrustsPresentsThatWaitUntilTheyComeTooFast)
{
    plat::cFramePacer waiting;
    waiting.SetRefreshPeriod(kPeriod);
    waiting.SetPresentWaits(true);
    const std::vector<int64_t> retrace(100, kPeriod);
    const std::vector<int64_t> starts = FrameStarts(waiting, retrace);
    EXPECT_EQ(starts.back(), 100 * kPeriod);
    EXPECT_FALSE(waiting.Holds());

    plat::cFramePacer ignoring;
    ignoring.SetRefreshPeriod(kPeriod);
    ignoring.SetPresentWaits(true);
    FrameStarts(ignoring, std::vector<int64_t>(40, 100));
    EXPECT_TRUE(ignoring.Holds());
    const std::vector<int64_t> held = FrameStarts(ignoring, {100, 100});
    EXPECT_EQ(held[1] - held[0], kPeriod);
    // A new presentation mode is trusted again.
    ignoring.SetPresentWaits(true);
    EXPECT_FALSE(ignoring.Holds());
}
