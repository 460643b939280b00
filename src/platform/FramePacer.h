#pragma once

#include <cstdint>

namespace plat
{
// Holds frames to the display's refresh rate where presenting does not wait for the retrace (full-screen
// presents at once, the software renderer cannot wait, some drivers ignore the request): after each present
// it names the moment the next frame may start, one refresh period after the last one started. The wait
// comes before the next frame reads its input, so no input waits for a frame that is already drawn. Times
// are counter values.
class cFramePacer
{
public:
    // The period of the display's refresh in counter units; 0 when no display shows the frames (headless),
    // which never waits.
    void SetRefreshPeriod(int64_t counts);
    // Whether presenting was asked to wait for the retrace, and can. Such presents are trusted to keep the
    // rate until a run of them comes faster than the display could show them.
    void SetPresentWaits(bool waits);

    // Called right after a present at counter value `now`: when the next frame may start (`now` when at
    // once).
    int64_t NextFrameStart(int64_t now);

    bool HasDisplay() const { return period > 0; }
    // Whether frames are held here rather than by presenting.
    bool Holds() const { return period > 0 && (!presentWaits || presentIgnoresRetrace); }

private:
    void CheckPresentWaits(int64_t now);

    int64_t period = 0;
    bool presentWaits = false;
    bool presentIgnoresRetrace = false;
    bool started = false;
    int64_t lastStart = 0;
    // The presents counted since `checkStart`, while presenting is trusted.
    int checkedPresents = 0;
    int64_t checkStart = 0;
};
} // namespace plat
