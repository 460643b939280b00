/*
 * Implements the game's sound buffer on a SoundVoice that the device's mixer reads. Each buffer
 * adds its voice to the device's list on construction and removes it on destruction. Every change
 * to voice state is made under the device lock. Sample bytes have their own access mutex, taken by
 * Lock and released by Unlock.
 */
#include "platform/SoundBuffer.h"

#include "platform/SoundDevice.h"
#include "platform/SoundVoice.h"

#include <algorithm>
#include <mutex>

namespace plat
{
cSoundBuffer::cSoundBuffer(cSoundDevice& device_, std::unique_ptr<SoundVoice> voice_)
    : device(device_), voice(std::move(voice_))
{
    std::lock_guard guard(device.lock);
    device.voices.push_back(this->voice.get());
}

cSoundBuffer::~cSoundBuffer()
{
    std::lock_guard guard(device.lock);
    std::erase(device.voices, voice.get());
}

std::unique_ptr<cSoundBuffer> cSoundBuffer::Duplicate() const
{
    // The gain starts equal to the target gain, so the copy begins at its volume without a ramp.
    // Playing, looping, position and notifications keep whatever a new SoundVoice starts with.
    auto copy = std::make_unique<SoundVoice>();
    {
        std::lock_guard guard(device.lock);
        copy->format = voice->format;
        copy->samples = voice->samples;
        copy->frameCount = voice->frameCount;
        copy->step = voice->step;
        copy->level = voice->level;
        copy->gain = copy->targetGain = voice->targetGain;
    }
    return std::unique_ptr<cSoundBuffer>(new cSoundBuffer(device, std::move(copy)));
}

void cSoundBuffer::Play(bool looping)
{
    std::lock_guard guard(device.lock);
    voice->playing = true;
    voice->looping = looping;
}

void cSoundBuffer::Stop()
{
    std::lock_guard guard(device.lock);
    voice->playing = false;
    SettleVoiceGain(*voice);
}

uint32_t cSoundBuffer::GetPosition() const
{
    std::lock_guard guard(device.lock);
    // Position is fixed point: whole frames in the upper 32 bits and a fraction below. Frames
    // times blockAlign gives bytes, e.g. 10 << 32 with 4-byte frames gives 40.
    return static_cast<uint32_t>(voice->position >> 32) * voice->format.blockAlign;
}

void cSoundBuffer::SetPosition(uint32_t offset)
{
    std::lock_guard guard(device.lock);
    // Byte offsets round down to a frame: offset 41 with blockAlign 4 becomes frame 10, and the
    // fraction is cleared.
    const uint32_t frame = offset / voice->format.blockAlign;
    if (frame < voice->frameCount)
    {
        voice->position = uint64_t{frame} << 32;
    }
}

uint32_t cSoundBuffer::GetStatus() const
{
    uint32_t status = device.IsLost() ? kSoundLost : 0;
    std::lock_guard guard(device.lock);
    if (voice->playing)
    {
        status |= voice->looping ? kSoundPlaying | kSoundLooping : kSoundPlaying;
    }
    return status;
}

bool cSoundBuffer::Restore()
{
    return device.Restore();
}

void cSoundBuffer::SetVolume(int32_t level)
{
    // Clamping comes first, so both the stored level and the gain stay in range: -20000 is stored
    // as -10000.
    level = std::clamp(level, kSoundLevelMin, kSoundLevelMax);
    const float gain = LevelToGain(level);
    std::lock_guard guard(device.lock);
    voice->level = level;
    SetVoiceGain(*voice, gain);
}

int32_t cSoundBuffer::GetVolume() const
{
    std::lock_guard guard(device.lock);
    return voice->level;
}

uint32_t cSoundBuffer::GetSize() const
{
    return static_cast<uint32_t>(voice->samples->bytes.size());
}

std::span<uint8_t> cSoundBuffer::Lock(uint32_t offset, uint32_t size)
{
    std::vector<uint8_t>& bytes = voice->samples->bytes;
    // Offset is checked first so the subtraction cannot underflow, and comparing size against the
    // remainder avoids computing offset + size, which could wrap in 32 bits.
    if (offset > bytes.size() || size > bytes.size() - offset)
    {
        return {};
    }
    // The mutex stays held until Unlock, so each non-empty span must be matched by exactly one
    // Unlock. An empty result takes no lock.
    voice->samples->access.lock();
    return std::span<uint8_t>(bytes.data() + offset, size);
}

void cSoundBuffer::Unlock()
{
    {
        // Taking the device lock publishes what was written to the audio thread, which mixes under it.
        std::lock_guard guard(device.lock);
    }
    voice->samples->access.unlock();
}

void cSoundBuffer::SetNotificationPositions(std::vector<SoundNotification> positions)
{
    std::lock_guard guard(device.lock);
    // Replaces all earlier positions rather than adding to them.
    voice->notifications = std::move(positions);
}
} // namespace plat
