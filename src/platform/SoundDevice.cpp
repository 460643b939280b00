/*
 * Owns the audio output and the voices that the audio thread mixes. Open starts the audio
 * subsystem and opens a 16-bit stereo stream, and that stream's callback passes each request to
 * Mix. Mix sums every playing voice in float under the device lock, then rounds each sum into the
 * output. CreateBuffer checks a format and builds a silent voice, and its step converts the
 * voice's rate to the output rate.
 */
#include "platform/SoundDevice.h"

#include "platform/SoundVoice.h"

#include <SDL.h>
#include <algorithm>
#include <array>
#include <cmath>

namespace plat
{
namespace
{
constexpr uint16_t kOutputSamples = 1024;
constexpr size_t kMixChunkFrames = 256;

// Only layouts that the mixer has readers for pass, and blockAlign must equal one frame: 2
// channels of 16 bits give 4 bytes.
bool IsPlayableFormat(const SoundFormat& format)
{
    const bool pcm = format.formatTag == kSoundFormatPcm;
    const bool layout = (format.channels == 1 || format.channels == 2) &&
                        (format.bitsPerSample == 8 || format.bitsPerSample == 16);
    const bool rate = format.samplesPerSecond >= 100 && format.samplesPerSecond <= 200000;
    return pcm && layout && rate && format.blockAlign == format.channels * format.bitsPerSample / 8;
}
} // namespace

std::unique_ptr<cSoundDevice> cSoundDevice::Open()
{
    auto device = std::make_unique<cSoundDevice>();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
    {
        return nullptr;
    }
    // This is set before the output opens, so the destructor still quits the subsystem when a
    // failed open drops the device.
    device->subsystemStarted = true;
    if (!device->OpenOutput())
    {
        return nullptr;
    }
    return device;
}

cSoundDevice::~cSoundDevice()
{
    CloseOutput();
    if (subsystemStarted)
    {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

bool cSoundDevice::OpenOutput()
{
    SDL_AudioSpec wanted{};
    wanted.freq = kOutputRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 2;
    wanted.samples = kOutputSamples;
    wanted.callback = OutputCallback;
    wanted.userdata = this;
    // No changes allowed: SDL converts to whatever the hardware wants, so the callback always sees our
    // format.
    outputId = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (outputId == 0)
    {
        return false;
    }
    SDL_PauseAudioDevice(outputId, 0);
    return true;
}

void cSoundDevice::CloseOutput()
{
    if (outputId != 0)
    {
        SDL_CloseAudioDevice(outputId);
        outputId = 0;
    }
}

void cSoundDevice::OutputCallback(void* device, uint8_t* stream, int length)
{
    // The length is in bytes of interleaved stereo 16-bit frames of 4 bytes each, so 4096 bytes
    // are 1024 frames.
    static_cast<cSoundDevice*>(device)->Mix(reinterpret_cast<int16_t*>(stream),
                                            static_cast<size_t>(length) / (2 * sizeof(int16_t)));
}

std::unique_ptr<cSoundBuffer> cSoundDevice::CreateBuffer(const SoundFormat& format, uint32_t size)
{
    if (!IsPlayableFormat(format) || size < format.blockAlign)
    {
        return nullptr;
    }
    auto voice = std::make_unique<SoundVoice>();
    voice->format = format;
    voice->samples = std::make_shared<SoundSamples>();
    // Silence is the unsigned midpoint 128 for 8-bit data and 0 for signed 16-bit data.
    voice->samples->bytes.assign(size, format.bitsPerSample == 8 ? 128 : 0);
    // Bytes past the last whole frame are never played: 10 bytes at a blockAlign of 4 give 2
    // frames.
    voice->frameCount = size / format.blockAlign;
    // The step counts source frames per output frame with 32 fraction bits: 22,050 Hz gives 2^31,
    // half a frame per output frame.
    voice->step = (uint64_t{format.samplesPerSecond} << 32) / kOutputRate;
    return std::unique_ptr<cSoundBuffer>(new cSoundBuffer(*this, std::move(voice)));
}

void cSoundDevice::Mix(int16_t* output, size_t frames)
{
    std::array<float, 2 * kMixChunkFrames> mix;
    while (frames > 0)
    {
        // Mixing in chunks keeps the float scratch on the stack and releases the lock between
        // chunks.
        const size_t chunk = std::min(frames, kMixChunkFrames);
        std::fill_n(mix.begin(), 2 * chunk, 0.0f);
        {
            std::lock_guard guard(lock);
            for (SoundVoice* voice : voices)
            {
                if (voice->playing)
                {
                    MixVoice(*voice, mix.data(), chunk);
                }
            }
        }
        for (size_t i = 0; i < 2 * chunk; ++i)
        {
            // A sum of several voices can exceed 16 bits, so each sum is rounded and clamped to
            // the int16 range.
            output[i] = static_cast<int16_t>(std::clamp(std::lround(mix[i]), -32768L, 32767L));
        }
        output += 2 * chunk;
        frames -= chunk;
    }
}

bool cSoundDevice::IsLost() const
{
    // A device without output never reports itself lost.
    return outputId != 0 && SDL_GetAudioDeviceStatus(outputId) == SDL_AUDIO_STOPPED;
}

bool cSoundDevice::Restore()
{
    if (!IsLost())
    {
        return true;
    }
    CloseOutput();
    return OpenOutput();
}
} // namespace plat
