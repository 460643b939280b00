#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

// A sound buffer of the software mixer: PCM samples in their own format, a play cursor, a volume and
// notification positions. Buffers come from cSoundDevice and must not outlive it.
namespace plat
{
class cEvent;
class cSoundDevice;
struct SoundVoice;

constexpr uint16_t kSoundFormatPcm = 1;

// The format of the samples, field for field as a WAV file states it.
struct SoundFormat
{
    uint16_t formatTag = kSoundFormatPcm;
    uint16_t channels = 2;
    uint32_t samplesPerSecond = 44100;
    uint32_t averageBytesPerSecond = 176400;
    uint16_t blockAlign = 4;
    uint16_t bitsPerSample = 16;
};

// Status bits.
constexpr uint32_t kSoundPlaying = 1;
constexpr uint32_t kSoundLost = 2;
constexpr uint32_t kSoundLooping = 4;

// Volume levels in hundredths of a decibel.
constexpr int32_t kSoundLevelMax = 0;
constexpr int32_t kSoundLevelMin = -10000;
// Output frames over which a playing buffer moves to a new volume (about 23 ms).
constexpr uint32_t kVolumeRampFrames = 1024;

// The event is signalled when the play cursor passes the byte at offset.
struct SoundNotification
{
    uint32_t offset = 0;
    cEvent* event = nullptr;
};

class cSoundBuffer
{
public:
    cSoundBuffer(const cSoundBuffer&) = delete;
    cSoundBuffer& operator=(const cSoundBuffer&) = delete;
    ~cSoundBuffer();

    // A new, stopped buffer at position 0 that shares this buffer's sample memory, format and volume.
    std::unique_ptr<cSoundBuffer> Duplicate() const;

    // Plays from the current position; a buffer that is not looping stops and rewinds at its end.
    void Play(bool looping);
    void Stop();

    // The play cursor in bytes from the start.
    uint32_t GetPosition() const;
    // Offsets past the end are ignored.
    void SetPosition(uint32_t offset);

    uint32_t GetStatus() const;
    // Brings a lost buffer back (its samples are kept); false while the output stays lost.
    bool Restore();

    // Level in hundredths of a decibel, kept within kSoundLevelMin ... kSoundLevelMax. A playing buffer
    // ramps to it over kVolumeRampFrames; a stopped one takes it at once.
    void SetVolume(int32_t level);
    int32_t GetVolume() const;

    uint32_t GetSize() const;

    // Write access to bytes offset ... offset + size - 1 of the sample memory; empty when the range does not
    // fit. The mixer sees the new bytes after Unlock.
    std::span<uint8_t> Lock(uint32_t offset, uint32_t size);
    void Unlock();

    void SetNotificationPositions(std::vector<SoundNotification> positions);

private:
    friend class cSoundDevice;
    cSoundBuffer(cSoundDevice& device, std::unique_ptr<SoundVoice> voice);

    cSoundDevice& device;
    std::unique_ptr<SoundVoice> voice;
};
} // namespace plat
