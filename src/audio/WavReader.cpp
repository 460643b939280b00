#include "audio/WavReader.h"

#include <cstring>
#include <string_view>

namespace
{
// Reads little-endian fields front to back and never past the end of the bytes.
class cByteReader
{
public:
    explicit cByteReader(const std::vector<uint8_t>& bytes_) : bytes(bytes_) {}

    bool Has(size_t count) const { return count <= bytes.size() - position; }
    bool Tag(std::string_view tag)
    {
        const bool matches = Has(tag.size()) && std::memcmp(&bytes[position], tag.data(), tag.size()) == 0;
        position += matches ? tag.size() : 0;
        return matches;
    }
    void Skip(size_t count) { position += count; }
    uint32_t Number(size_t size)
    {
        uint32_t value = 0;
        for (size_t i = 0; i < size; ++i)
        {
            value |= uint32_t{bytes[position + i]} << (8 * i);
        }
        position += size;
        return value;
    }
    size_t Position() const { return position; }

private:
    const std::vector<uint8_t>& bytes;
    size_t position = 0;
};

constexpr size_t kHeaderSize = 4 + 4 + 4 + 4 + 4 + 16;
} // namespace

bool ReadWav(const std::vector<uint8_t>& file, WavSound& sound)
{
    cByteReader reader(file);
    if (!reader.Has(kHeaderSize) || !reader.Tag("RIFF"))
    {
        return false;
    }
    reader.Skip(4);
    if (!reader.Tag("WAVE"))
    {
        return false;
    }
    // The format chunk's identifier and size are not checked: the format is taken to come first.
    reader.Skip(8);
    sound.format.formatTag = static_cast<uint16_t>(reader.Number(2));
    sound.format.channels = static_cast<uint16_t>(reader.Number(2));
    sound.format.samplesPerSecond = reader.Number(4);
    sound.format.averageBytesPerSecond = reader.Number(4);
    sound.format.blockAlign = static_cast<uint16_t>(reader.Number(2));
    sound.format.bitsPerSample = static_cast<uint16_t>(reader.Number(2));
    while (!reader.Tag("data"))
    {
        if (!reader.Has(5))
        {
            return false;
        }
        reader.Skip(1);
    }
    if (!reader.Has(4))
    {
        return false;
    }
    const uint32_t size = reader.Number(4);
    // A declared size past the end of the file is refused rather than read beyond what the file holds.
    if (!reader.Has(size))
    {
        return false;
    }
    sound.data = std::span<const uint8_t>(file.data() + reader.Position(), size);
    return true;
}
