#include <cstdlib>

namespace
{
// Every SDL test program runs headless by default, under CTest or alone: the dummy video and sound drivers,
// unless the environment names others.
struct HeadlessDrivers
{
    HeadlessDrivers()
    {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
    }
} headlessDrivers;
} // namespace
