#pragma once

#include "audio/OggMemorySource.h"
#include "platform/Event.h"
#include "platform/SoundBuffer.h"
#include "platform/SoundDevice.h"

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

struct OggVorbis_File;

// Streams one looping Ogg Vorbis track at a time through a 4 MiB looping buffer whose two halves a background
// thread refills as playback leaves them.
class cMusicPlayer
{
public:
    static constexpr uint32_t kHalfSize = 2097152;
    static constexpr uint32_t kBufferSize = 2 * kHalfSize;
    static constexpr uint32_t kBlockSize = kHalfSize;

    enum eMode
    {
        MODE_QUEUE = 0,       // the track follows when the current one ends
        MODE_SWITCH_SOON = 1, // the music thread switches on its next pass
        MODE_SWITCH_NOW = 2,  // the current track stops at once; the music thread starts the new one
    };

    // Streams on the device, which must outlive the player; with none the player does nothing.
    explicit cMusicPlayer(plat::cSoundDevice* device);
    ~cMusicPlayer();
    cMusicPlayer(const cMusicPlayer&) = delete;
    cMusicPlayer& operator=(const cMusicPlayer&) = delete;

    // A null fileName keeps the queued track. The first request always switches now. Returns without
    // decoding: the music thread opens and decodes every track.
    void PlayMusic(const char* fileName, int mode);
    void SetMusicVolume(float volume);
    void SetVolumeFactor(float factor);
    float GetMusicVolume() const { return volume; }
    // The last volume given to SetMusicVolume, without the factor: the level the buffer plays at.
    float GetRequestedVolume() const { return requestedVolume; }

    // The looping stream buffer; null when it could not be created.
    plat::cSoundBuffer* GetStreamBuffer() const { return streamBuffer.get(); }

private:
    // The queued name, or for a switch the name it was asked with (clearing the request).
    std::optional<std::string> TakeNextTrack(bool forSwitch);
    // The steps below run with `busy` held.
    bool OpenTrack(bool restart);
    void LoadTrack(FILE* file, uint32_t size);
    void DecodeBlock();
    void RefillHalf(int half);

    void SwitchNow();
    void RefillAfterNotification(int half);
    void ThreadMain();

    std::unique_ptr<plat::cSoundBuffer> streamBuffer;
    std::vector<uint8_t> pcmBlock;
    std::vector<uint8_t> fileData;
    OggMemorySource source;
    std::unique_ptr<OggVorbis_File> decoder;
    // Set by the main thread and taken by whichever thread opens the track, so it has its own lock, which
    // also covers setting and clearing `switchRequest`.
    std::optional<std::string> nextTrack;
    std::mutex nextTrackLock;
    bool decodeFirst = true;
    // The half the thread refills next: the one playback leaves first after the last switch or refill.
    int nextRefill = 0;
    // Guards the decoder, the source, the file data and the prepared block for a whole switch or refill.
    std::mutex busy;
    std::atomic<bool> trackLoaded = false;
    float volume = 1.0f;
    float requestedVolume = 1.0f;
    float volumeFactor = 1.0f;

    plat::cEvent halfEvents[2];
    // Wakes the thread early for a switch request or the end.
    plat::cEvent wake;
    std::atomic<bool> running = false;
    std::atomic<bool> switchRequest = false;
    std::thread thread;
};

// The process-wide music player, set by the entry function.
extern cMusicPlayer* g_musicPlayer;
