#include "platform/FramePacer.h"

#include <algorithm>

namespace plat
{
namespace
{
// Presents timed together to tell whether they wait for the retrace: half a second's worth at 60 Hz.
constexpr int kCheckedPresents = 30;
// A run of presents faster than this share of the refresh period does not wait for the retrace; waiting ones
// come no faster than the period, whatever the load.
constexpr int64_t kFastShareNumerator = 3;
constexpr int64_t kFastShareDenominator = 4;
} // namespace

void cFramePacer::SetRefreshPeriod(int64_t counts)
{
    period = std::max<int64_t>(counts, 0);
}

void cFramePacer::SetPresentWaits(bool waits)
{
    presentWaits = waits;
    presentIgnoresRetrace = false;
    checkedPresents = 0;
}

int64_t cFramePacer::NextFrameStart(int64_t now)
{
    if (presentWaits && !presentIgnoresRetrace)
    {
        CheckPresentWaits(now);
    }
    if (!Holds())
    {
        started = false;
        return now;
    }
    // A frame that comes late starts at once; the frames after it are not hurried to catch up.
    const int64_t start = started ? std::max(now, lastStart + period) : now;
    started = true;
    lastStart = start;
    return start;
}

void cFramePacer::CheckPresentWaits(int64_t now)
{
    if (period <= 0)
    {
        return;
    }
    if (checkedPresents == 0)
    {
        checkStart = now;
    }
    if (++checkedPresents <= kCheckedPresents)
    {
        return;
    }
    const int64_t fastest = kCheckedPresents * period * kFastShareNumerator / kFastShareDenominator;
    presentIgnoresRetrace = now - checkStart < fastest;
    checkedPresents = 0;
}
} // namespace plat
