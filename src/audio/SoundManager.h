#pragma once

#include "audio/WavReader.h"
#include "platform/SoundBuffer.h"
#include "platform/SoundDevice.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Named WAV sound effects played in 32 instance slots; owns the process's sound device.
class cSoundManager
{
public:
    static constexpr int kSlotCount = 32;

    // Opens the default output; without one the manager stays silent.
    cSoundManager();
    // Takes the given device; null makes a silent manager.
    explicit cSoundManager(std::unique_ptr<plat::cSoundDevice> device);
    ~cSoundManager();
    cSoundManager(const cSoundManager&) = delete;
    cSoundManager& operator=(const cSoundManager&) = delete;

    // The device the music player streams on; null when there is none.
    plat::cSoundDevice* GetDevice() const { return device.get(); }

    void AddSound(const std::string& name, const std::string& fileName, float weight);
    void RemoveSound(const std::string& name);
    // A slot index, or -1 when the name is unknown or every candidate slot is busy.
    int CreateInstance(const std::string& name);
    void PlayInstance(int slot, bool loop);
    // -1 stops and rewinds every occupied slot.
    void StopInstance(int slot);
    void SetInstanceVolume(int slot, float volume);
    void ReserveInstance(int slot);
    void PlaySound(const std::string& name, bool loop);
    void SetEffectsVolume(float volume);

    // The slot's buffer, or null for an empty or invalid slot.
    const plat::cSoundBuffer* GetInstanceBuffer(int slot) const { return SlotBuffer(slot); }

private:
    struct Variant
    {
        std::unique_ptr<plat::cSoundBuffer> buffer;
        std::string fileName;
        float weight = 1.0f;
    };
    struct NamedSound
    {
        std::string name;
        std::vector<Variant> variants;
    };
    struct Slot
    {
        std::unique_ptr<plat::cSoundBuffer> buffer;
        bool reserved = false;
    };

    plat::cSoundBuffer* SlotBuffer(int slot) const;
    std::unique_ptr<plat::cSoundBuffer> CreateSampleBuffer(const WavSound& wav);
    NamedSound* FindSound(const std::string& name);
    static const Variant& ChooseVariant(const NamedSound& sound);
    // The first free candidate after lastSlot, its old buffer released; -1 when none.
    int SearchSlot();

    // Declared first so that it goes last: every buffer must be gone before the device.
    std::unique_ptr<plat::cSoundDevice> device;
    std::vector<NamedSound> sounds;
    std::array<Slot, kSlotCount> slots;
    uint8_t lastSlot = 0;
    float effectsVolume = 1.0f;
};

// The process-wide sound manager, set by the entry function.
extern cSoundManager* g_soundManager;
