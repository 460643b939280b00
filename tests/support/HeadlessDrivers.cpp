#include "support/TestSystem.h"

#include <cstdlib>

namespace
{
// Every SDL test program runs headless by default, under CTest or alone: the dummy video and sound drivers,
// unless the environment names others.
struct HeadlessDrivers
{
    HeadlessDrivers()
    {
        for (const char* driver : {"SDL_VIDEODRIVER", "SDL_AUDIODRIVER"})
        {
            if (std::getenv(driver) == nullptr)
            {
                SetEnvironment(driver, "dummy");
            }
        }
    }
} headlessDrivers;
} // namespace
