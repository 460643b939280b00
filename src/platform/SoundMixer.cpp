/*
 * Converts each voice's PCM bytes to float stereo and adds them to the mix at the voice's own rate
 * and gain. MixVoice picks one of four MixFrames instances by sample size and channel count. Each
 * instance reads the frame at the fixed-point cursor and applies the ramped gain from NextGain. It
 * then advances the cursor by the step and signals the notifications it crosses, then stops or
 * wraps the voice at its end.
 */
#include "platform/Event.h"
#include "platform/SoundVoice.h"

#include <algorithm>
#include <cmath>
#include <cstring>

// The mixing core: reads each buffer in its own format, steps through it at its own rate and adds it to the
// mix.
namespace plat
{
namespace
{
struct Frame
{
    float left;
    float right;
};

template <int BitsPerSample, int Channels> Frame ReadFrame(const uint8_t* bytes)
{
    float samples[Channels];
    for (int channel = 0; channel < Channels; ++channel)
    {
        if constexpr (BitsPerSample == 8)
        {
            // Unsigned 8-bit data is centred and scaled to the 16-bit range: byte 0 gives -32768
            // and byte 255 gives 32512.
            samples[channel] = static_cast<float>((bytes[channel] - 128) * 256);
        }
        else
        {
            int16_t sample;
            std::memcpy(&sample, bytes + 2 * static_cast<size_t>(channel), sizeof sample);
            samples[channel] = static_cast<float>(sample);
        }
    }
    // A mono frame reads one sample and returns it on both sides.
    return Frame{samples[0], samples[Channels - 1]};
}

// Signals every notification on source frames first ... first + count - 1, counted around the buffer.
void SignalPassed(const SoundVoice& voice, uint64_t first, uint64_t count)
{
    for (const SoundNotification& notification : voice.notifications)
    {
        const uint64_t frame = notification.offset / voice.format.blockAlign;
        // This is the distance forward from the first passed frame to the notification, wrapping
        // around the buffer. With 100 frames, a first frame of 98 and a notification at frame 1,
        // ahead is 3, so the notification is signalled when count is at least 4.
        const uint64_t ahead = (frame + voice.frameCount - first % voice.frameCount) % voice.frameCount;
        if (ahead < count && notification.event != nullptr)
        {
            notification.event->Set();
        }
    }
}

float NextGain(SoundVoice& voice)
{
    if (voice.rampFrames > 0)
    {
        --voice.rampFrames;
        // The last step lands exactly on the target, so rounding in the float steps cannot leave
        // the gain slightly off.
        voice.gain = voice.rampFrames == 0 ? voice.targetGain : voice.gain + voice.gainStep;
    }
    return voice.gain;
}

template <int BitsPerSample, int Channels> void MixFrames(SoundVoice& voice, float* mix, size_t frames)
{
    const uint8_t* bytes = voice.samples->bytes.data();
    const uint64_t end = uint64_t{voice.frameCount} << 32;
    const bool notifies = !voice.notifications.empty();
    for (size_t i = 0; i < frames; ++i)
    {
        const uint64_t frame = voice.position >> 32;
        const Frame sample = ReadFrame<BitsPerSample, Channels>(bytes + frame * voice.format.blockAlign);
        const float gain = NextGain(voice);
        mix[2 * i] += sample.left * gain;
        mix[2 * i + 1] += sample.right * gain;
        voice.position += voice.step;
        if (notifies && (voice.position >> 32) != frame)
        {
            const uint64_t reached = voice.looping
                                         ? voice.position >> 32
                                         : std::min(voice.position >> 32, uint64_t{voice.frameCount});
            SignalPassed(voice, frame, reached - frame);
        }
        if (voice.position >= end)
        {
            if (!voice.looping)
            {
                // A one-shot voice stops at its end, rewinds to frame 0 and drops any ramp, and
                // the rest of the chunk gets nothing from it.
                voice.playing = false;
                voice.position = 0;
                SettleVoiceGain(voice);
                return;
            }
            // A looping voice keeps the fraction past the end, so the stepping stays even across
            // the wrap.
            voice.position %= end;
        }
    }
}
} // namespace

float LevelToGain(int32_t level)
{
    // A level in hundredths of a decibel becomes an amplitude: -2000 gives 10^-1, which is 0.1,
    // and 0 gives 1.
    return static_cast<float>(std::pow(10.0, level / 2000.0));
}

void SetVoiceGain(SoundVoice& voice, float gain)
{
    voice.targetGain = gain;
    if (!voice.playing)
    {
        SettleVoiceGain(voice);
        return;
    }
    voice.rampFrames = kVolumeRampFrames;
    // The ramp lasts kVolumeRampFrames output frames, and NextGain adds gainStep once per frame.
    voice.gainStep = (gain - voice.gain) / static_cast<float>(kVolumeRampFrames);
}

void SettleVoiceGain(SoundVoice& voice)
{
    voice.gain = voice.targetGain;
    voice.rampFrames = 0;
}

void MixVoice(SoundVoice& voice, float* mix, size_t frames)
{
    const bool stereo = voice.format.channels == 2;
    if (voice.format.bitsPerSample == 8)
    {
        stereo ? MixFrames<8, 2>(voice, mix, frames) : MixFrames<8, 1>(voice, mix, frames);
    }
    else
    {
        stereo ? MixFrames<16, 2>(voice, mix, frames) : MixFrames<16, 1>(voice, mix, frames);
    }
}
} // namespace plat
