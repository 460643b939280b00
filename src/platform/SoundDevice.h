#pragma once

#include "platform/SoundBuffer.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

// The sound output: one stream at 44,100 Hz, 16-bit stereo, mixed in software from sound buffers.
namespace plat
{
class cSoundDevice
{
public:
    static constexpr uint32_t kOutputRate = 44100;

    // The default output, mixing on the audio thread; null when no output can be opened.
    static std::unique_ptr<cSoundDevice> Open();

    // A device without output: its buffers move only when Mix is called (tests, benchmarks).
    cSoundDevice() = default;
    cSoundDevice(const cSoundDevice&) = delete;
    cSoundDevice& operator=(const cSoundDevice&) = delete;
    ~cSoundDevice();

    // A stopped buffer of `size` bytes of silence; null unless the format is 8- or 16-bit mono or stereo PCM
    // at 100 ... 200,000 Hz with a matching block alignment and the size holds at least one frame.
    std::unique_ptr<cSoundBuffer> CreateBuffer(const SoundFormat& format, uint32_t size);

    // Mixes the next `frames` stereo frames of every playing buffer into `output`.
    void Mix(int16_t* output, size_t frames);

    // True when the output went away (e.g. unplugged); Restore reopens it.
    bool IsLost() const;
    bool Restore();

private:
    friend class cSoundBuffer;

    bool OpenOutput();
    void CloseOutput();
    static void OutputCallback(void* device, uint8_t* stream, int length);

    std::mutex lock;
    std::vector<SoundVoice*> voices;
    std::atomic<uint32_t> outputId = 0;
    bool subsystemStarted = false;
};
} // namespace plat
