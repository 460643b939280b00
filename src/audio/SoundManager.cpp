/*
 * Keeps named sound effects, each a list of weighted variants loaded from WAV files, and plays
 * them through a fixed array of slots. To play a name, a variant is drawn and a free slot is found
 * after the last one used. That slot receives a duplicate of the variant's buffer at full volume
 * times the effects volume. A reserved slot that holds a buffer is never reclaimed by the search;
 * it is cleared only when the last sound is removed.
 */
#include "audio/SoundManager.h"

#include "audio/VolumeLevel.h"
#include "platform/portable/FileSystem.h"

#include <algorithm>
#include <cstdlib>

cSoundManager* g_soundManager = nullptr;

cSoundManager::cSoundManager() : cSoundManager(plat::cSoundDevice::Open()) {}

cSoundManager::cSoundManager(std::unique_ptr<plat::cSoundDevice> device_) : device(std::move(device_)) {}

cSoundManager::~cSoundManager() = default;

plat::cSoundBuffer* cSoundManager::SlotBuffer(int slot) const
{
    if (slot < 0 || slot >= kSlotCount)
    {
        return nullptr;
    }
    return slots[slot].buffer.get();
}

void cSoundManager::AddSound(const std::string& name, const std::string& fileName, float weight)
{
    std::vector<uint8_t> file;
    WavSound wav;
    // A file that cannot be read or parsed adds nothing, not even the name, so a later
    // CreateInstance for it returns -1.
    if (!plat::ReadWholeFile(fileName, file) || !ReadWav(file, wav))
    {
        return;
    }
    // Without a device the name is still known, with a silent variant: playing it takes the same random draw
    // as with sound, so a game plays out the same whether or not a sound device exists.
    NamedSound* sound = FindSound(name);
    if (sound == nullptr)
    {
        // A name seen before gains another variant instead of a second entry, so every stored
        // sound has at least one variant.
        sound = &sounds.emplace_back(NamedSound{name, {}});
    }
    sound->variants.push_back(
        Variant{device != nullptr ? CreateSampleBuffer(wav) : nullptr, fileName, weight});
}

std::unique_ptr<plat::cSoundBuffer> cSoundManager::CreateSampleBuffer(const WavSound& wav)
{
    // A format the device cannot play leaves the variant without a buffer: it plays nothing.
    const auto size = static_cast<uint32_t>(wav.data.size());
    std::unique_ptr<plat::cSoundBuffer> buffer = device->CreateBuffer(wav.format, size);
    if (buffer != nullptr)
    {
        std::span<uint8_t> samples = buffer->Lock(0, size);
        std::copy(wav.data.begin(), wav.data.end(), samples.begin());
        buffer->Unlock();
    }
    return buffer;
}

void cSoundManager::RemoveSound(const std::string& name)
{
    const auto found = std::find_if(sounds.begin(), sounds.end(),
                                    [&](const NamedSound& sound) { return sound.name == name; });
    if (found == sounds.end())
    {
        return;
    }
    sounds.erase(found);
    // Slot buffers are released only once no sound remains; removing one of several sounds leaves
    // its instances in their slots.
    if (sounds.empty())
    {
        for (Slot& slot : slots)
        {
            slot.buffer.reset();
        }
    }
}

cSoundManager::NamedSound* cSoundManager::FindSound(const std::string& name)
{
    for (NamedSound& sound : sounds)
    {
        if (sound.name == name)
        {
            return &sound;
        }
    }
    return nullptr;
}

const cSoundManager::Variant& cSoundManager::ChooseVariant(const NamedSound& sound)
{
    // The draw is not used, but it is taken so that the game's later random draws stay the same.
    static_cast<void>(std::rand() % 100 / 100.0f);
    // The first variant whose running weight total reaches 1 is chosen, else the last. Weights 0.5
    // and 0.5 pick the second, and a first variant of the default weight 1 is always picked.
    // back() is reached only for a non-empty list, which AddSound ensures.
    const float threshold = 1.0f;
    float sum = 0.0f;
    for (const Variant& variant : sound.variants)
    {
        sum += variant.weight;
        if (threshold <= sum)
        {
            return variant;
        }
    }
    return sound.variants.back();
}

int cSoundManager::SearchSlot()
{
    // Visits the slots after lastSlot in order, wrapping from 31 to 0, and stops on reaching
    // lastSlot again; with lastSlot 31 it tries 0 to 30.
    for (int slot = (lastSlot + 1) % kSlotCount; slot != lastSlot; slot = (slot + 1) % kSlotCount)
    {
        Slot& candidate = slots[slot];
        if (candidate.buffer == nullptr)
        {
            return slot;
        }
        // A finished, unreserved instance is reclaimed here; an empty slot is taken above whether
        // it is reserved or not.
        if (!candidate.reserved && (candidate.buffer->GetStatus() & plat::kSoundPlaying) == 0)
        {
            candidate.buffer.reset();
            return slot;
        }
    }
    return -1;
}

int cSoundManager::CreateInstance(const std::string& name)
{
    const NamedSound* sound = FindSound(name);
    if (sound == nullptr)
    {
        return -1;
    }
    const Variant& variant = ChooseVariant(*sound);
    const int slot = SearchSlot();
    if (slot < 0)
    {
        return -1;
    }
    // The slot becomes the last one used even when the variant is silent, so the next search
    // starts after it either way.
    lastSlot = static_cast<uint8_t>(slot);
    if (variant.buffer == nullptr)
    {
        return -1;
    }
    slots[slot].buffer = variant.buffer->Duplicate();
    SetInstanceVolume(slot, 1.0f);
    return slot;
}

void cSoundManager::PlayInstance(int slot, bool loop)
{
    plat::cSoundBuffer* buffer = SlotBuffer(slot);
    if (buffer == nullptr)
    {
        return;
    }
    if ((buffer->GetStatus() & plat::kSoundLost) != 0)
    {
        buffer->Restore();
    }
    buffer->Play(loop);
}

void cSoundManager::StopInstance(int slot)
{
    if (slot == -1)
    {
        // Stops every slot by recursing once per index; empty slots drop out at SlotBuffer.
        for (int each = 0; each < kSlotCount; ++each)
        {
            StopInstance(each);
        }
        return;
    }
    plat::cSoundBuffer* buffer = SlotBuffer(slot);
    if (buffer != nullptr)
    {
        buffer->Stop();
        buffer->SetPosition(0);
    }
}

void cSoundManager::SetInstanceVolume(int slot, float volume)
{
    plat::cSoundBuffer* buffer = SlotBuffer(slot);
    if (buffer != nullptr)
    {
        // For example, volume 1 with effects volume 0.5 gives log10(0.5) x 2000, truncated to
        // -602.
        buffer->SetVolume(VolumeToLevel(volume * effectsVolume));
    }
}

void cSoundManager::ReserveInstance(int slot)
{
    if (slot >= 0 && slot < kSlotCount)
    {
        slots[slot].reserved = true;
    }
}

void cSoundManager::PlaySound(const std::string& name, bool loop)
{
    const int slot = CreateInstance(name);
    if (slot >= 0)
    {
        SetInstanceVolume(slot, 1.0f);
        PlayInstance(slot, loop);
    }
}

void cSoundManager::SetEffectsVolume(float volume)
{
    // Only later SetInstanceVolume calls use the new factor; instances already playing keep their
    // level.
    effectsVolume = volume;
}
