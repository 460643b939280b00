// Any bytes as a sound effect file: the sound manager reads it onto a device without output, plays it and
// mixes a little of it.
#include "FuzzFolder.h"
#include "audio/SoundManager.h"
#include "platform/SoundDevice.h"

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string name = FuzzFolder() + "/effect.wav";
    WriteFuzzFile(name, data, size);

    cSoundManager manager(std::make_unique<plat::cSoundDevice>());
    manager.AddSound("effect", name, 1.0f);
    manager.PlaySound("effect", false);
    manager.PlaySound("effect", true);
    // Enough frames for a short sound to end and a looping one to wrap; mixing more only slows the runs.
    std::vector<int16_t> output(2 * 256);
    manager.GetDevice()->Mix(output.data(), output.size() / 2);
    manager.RemoveSound("effect");
    return 0;
}
