#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>

// A 64-bit FNV-1a digest. It tells files and states apart that should be equal; it is no protection against
// someone who means to forge one.
class cDigest
{
public:
    void Add(const void* data, size_t size)
    {
        const auto* bytes = static_cast<const uint8_t*>(data);
        for (size_t i = 0; i < size; ++i)
        {
            value = (value ^ bytes[i]) * kPrime;
        }
    }
    void Add(std::string_view text) { Add(text.data(), text.size()); }
    // A number by its bytes, so that 0.0 and -0.0 differ as they may in what follows from them.
    template <typename T>
    requires std::is_arithmetic_v<T>
    void Add(T number) { Add(&number, sizeof number); }

    uint64_t Value() const { return value; }

private:
    static constexpr uint64_t kStart = 14695981039346656037ull;
    static constexpr uint64_t kPrime = 1099511628211ull;
    uint64_t value = kStart;
};
