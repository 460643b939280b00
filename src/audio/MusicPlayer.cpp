#include "audio/MusicPlayer.h"

#include "audio/OggMemorySource.h"
#include "audio/VolumeLevel.h"
#include "platform/portable/FileSystem.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <utility>
#include <vorbis/vorbisfile.h>

cMusicPlayer* g_musicPlayer = nullptr;

namespace
{
constexpr uint32_t kIdleWaitMilliseconds = 500;

plat::SoundFormat StreamFormat()
{
    return plat::SoundFormat{plat::kSoundFormatPcm, 2, 44100, 176400, 4, 16};
}
} // namespace

cMusicPlayer::cMusicPlayer(plat::cSoundDevice* device)
    : pcmBlock(kBlockSize, 0), decoder(std::make_unique<OggVorbis_File>())
{
    if (device == nullptr)
    {
        return;
    }
    streamBuffer = device->CreateBuffer(StreamFormat(), kBufferSize);
    if (streamBuffer == nullptr)
    {
        return;
    }
    // The last byte of each half: its event means playback has just left that half.
    streamBuffer->SetNotificationPositions(
        {{kHalfSize - 1, &halfEvents[0]}, {kBufferSize - 1, &halfEvents[1]}});
    running = true;
    thread = std::thread(&cMusicPlayer::ThreadMain, this);
}

cMusicPlayer::~cMusicPlayer()
{
    running = false;
    wake.Set();
    if (thread.joinable())
    {
        thread.join();
    }
    if (trackLoaded)
    {
        ov_clear(decoder.get());
    }
}

std::optional<std::string> cMusicPlayer::TakeNextTrack(bool forSwitch)
{
    std::lock_guard guard(nextTrackLock);
    if (forSwitch)
    {
        switchRequest = false;
    }
    else if (switchRequest)
    {
        // The name belongs to the pending switch: continuing the stream with it at the end of the current
        // track would leave the switch with nothing to play.
        return std::nullopt;
    }
    return std::exchange(nextTrack, std::nullopt);
}

bool cMusicPlayer::OpenTrack(bool restart)
{
    const std::optional<std::string> track = TakeNextTrack(restart);
    FILE* file = track ? plat::OpenFile(*track, "rb") : nullptr;
    if (file == nullptr)
    {
        return false;
    }
    const long size = std::fseek(file, 0, SEEK_END) == 0 ? std::ftell(file) : -1;
    if (size <= 0 || static_cast<unsigned long>(size) > std::numeric_limits<uint32_t>::max())
    {
        std::fclose(file);
        return false;
    }
    // Every restart begins with a fresh first block, whether or not a track was playing before.
    if (restart)
    {
        decodeFirst = true;
    }
    LoadTrack(file, static_cast<uint32_t>(size));
    const ov_callbacks callbacks{OggMemorySource::Read, OggMemorySource::Seek, OggMemorySource::Close,
                                 OggMemorySource::Tell};
    if (ov_open_callbacks(&source, decoder.get(), nullptr, 0, callbacks) != 0)
    {
        source = OggMemorySource{};
        return false;
    }
    trackLoaded = true;
    if (decodeFirst)
    {
        // Cleared before decoding: a queued track opened inside this block continues it instead of starting
        // over.
        decodeFirst = false;
        DecodeBlock();
    }
    return true;
}

void cMusicPlayer::LoadTrack(FILE* file, uint32_t size)
{
    if (trackLoaded)
    {
        ov_clear(decoder.get());
        trackLoaded = false;
    }
    // The buffer is kept across tracks and only grows.
    if (fileData.size() < size)
    {
        fileData.resize(size);
    }
    std::rewind(file);
    const size_t read = std::fread(fileData.data(), 1, size, file);
    std::fclose(file);
    source = OggMemorySource{fileData.data(), static_cast<uint32_t>(read), 0};
}

void cMusicPlayer::DecodeBlock()
{
    size_t filled = 0;
    // The fill position of the last rewind: a track that yields nothing after it is empty and is not read
    // again.
    size_t rewoundAt = std::numeric_limits<size_t>::max();
    while (filled < kBlockSize && trackLoaded)
    {
        int bitstream = 0;
        const long result = ov_read(decoder.get(), reinterpret_cast<char*>(pcmBlock.data() + filled),
                                    static_cast<int>(kBlockSize - filled), 0, 2, 1, &bitstream);
        if (result > 0)
        {
            filled += static_cast<size_t>(result);
            continue;
        }
        if (result < 0)
        {
            break;
        }
        if (OpenTrack(false))
        {
            continue;
        }
        if (rewoundAt == filled || ov_time_seek(decoder.get(), 0.0) != 0)
        {
            break;
        }
        rewoundAt = filled;
    }
    // What could not be decoded is silence rather than what the block held before.
    std::fill(pcmBlock.begin() + static_cast<std::ptrdiff_t>(filled), pcmBlock.end(), uint8_t{0});
}

void cMusicPlayer::RefillHalf(int half)
{
    std::span<uint8_t> target = streamBuffer->Lock(static_cast<uint32_t>(half) * kHalfSize, kHalfSize);
    std::copy(pcmBlock.begin(), pcmBlock.end(), target.begin());
    streamBuffer->Unlock();
    DecodeBlock();
}

void cMusicPlayer::SwitchNow()
{
    std::lock_guard guard(busy);
    streamBuffer->Stop();
    // Notifications of the old stream must not refill the new one.
    halfEvents[0].Reset();
    halfEvents[1].Reset();
    if (!OpenTrack(true))
    {
        return;
    }
    RefillHalf(0);
    RefillHalf(1);
    nextRefill = 0;
    // A switch asked for meanwhile starts its own track next; this one is not heard.
    if (switchRequest)
    {
        return;
    }
    streamBuffer->SetPosition(0);
    streamBuffer->Play(true);
}

void cMusicPlayer::RefillAfterNotification(int half)
{
    std::lock_guard guard(busy);
    // A notification taken just before a switch would otherwise overwrite the new track's first blocks.
    const bool playingOtherHalf = streamBuffer->GetPosition() / kHalfSize != static_cast<uint32_t>(half);
    if (half == nextRefill && playingOtherHalf)
    {
        RefillHalf(half);
        nextRefill = 1 - half;
    }
}

void cMusicPlayer::ThreadMain()
{
    while (running)
    {
        if (switchRequest)
        {
            SwitchNow();
            continue;
        }
        const int signalled =
            plat::cEvent::WaitForAny({&halfEvents[0], &halfEvents[1], &wake}, kIdleWaitMilliseconds);
        if (signalled == 0 || signalled == 1)
        {
            RefillAfterNotification(signalled);
        }
    }
}

void cMusicPlayer::PlayMusic(const char* fileName, int mode)
{
    if (streamBuffer == nullptr)
    {
        return;
    }
    if (!trackLoaded)
    {
        mode = MODE_SWITCH_NOW;
    }
    const bool switching = mode == MODE_SWITCH_SOON || mode == MODE_SWITCH_NOW;
    {
        // The name and the request go together, so that no one takes the one without the other.
        std::lock_guard guard(nextTrackLock);
        if (fileName != nullptr)
        {
            nextTrack = fileName;
        }
        if (switching)
        {
            switchRequest = true;
        }
    }
    if (mode == MODE_SWITCH_NOW)
    {
        // The current track stops now. Decoding the new one's first blocks takes tens of milliseconds, so the
        // music thread does it and starts the track, well within the fade every caller hides a switch behind,
        // and the caller's frame goes on.
        streamBuffer->Stop();
    }
    if (switching)
    {
        wake.Set();
    }
}

void cMusicPlayer::SetMusicVolume(float newVolume)
{
    requestedVolume = newVolume;
    volume = newVolume * volumeFactor;
    if (streamBuffer != nullptr)
    {
        streamBuffer->SetVolume(VolumeToLevel(newVolume));
    }
}

void cMusicPlayer::SetVolumeFactor(float factor)
{
    volumeFactor = factor;
}
