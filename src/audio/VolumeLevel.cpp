#include "audio/VolumeLevel.h"

#include "platform/SoundBuffer.h"

#include <algorithm>
#include <cmath>

int32_t VolumeToLevel(float volume)
{
    if (volume >= 1.0f)
    {
        return plat::kSoundLevelMax;
    }
    if (volume <= 0.0f)
    {
        return plat::kSoundLevelMin;
    }
    // In double precision, so the float 0.1 (just above one tenth) stays above -2000.
    const auto level = static_cast<int32_t>(std::log10(static_cast<double>(volume)) * 2000.0);
    return std::max(level, plat::kSoundLevelMin);
}
