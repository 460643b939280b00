#pragma once

// Every SDL drawing call the game makes goes through the definitions below, which stand in for SDL's own in
// the benchmark executable (include this header in one source file only). While recording, each call is also
// kept with copies of its arguments, so that a frame can be replayed straight into SDL with nothing of the
// game in between: the honest baseline for the game's drawing layers.
#include <SDL.h>
#include <dlfcn.h>
#include <functional>
#include <optional>
#include <vector>

namespace sdlcalls
{
inline bool recording = false;
inline std::vector<std::function<void()>> recorded;

// SDL's own definition of the function this one stands in for.
template <typename Function> Function* Real(const char* name)
{
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

// Keeps the call that `make` builds (with copies of the arguments) while recording; builds nothing otherwise.
template <typename Make> void Record(Make&& make)
{
    if (recording)
    {
        recorded.emplace_back(make());
    }
}

template <typename T> std::optional<T> Copy(const T* value)
{
    return value != nullptr ? std::optional<T>(*value) : std::nullopt;
}

template <typename T> const T* Pointer(const std::optional<T>& value)
{
    return value ? &*value : nullptr;
}

// Replays the recorded calls in their order.
inline void Replay()
{
    for (const auto& call : recorded)
    {
        call();
    }
}
} // namespace sdlcalls

#define SDLCALLS_REAL(name) static auto* const real = sdlcalls::Real<decltype(name)>(#name)

extern "C"
{
    int SDL_RenderGeometry(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Vertex* vertices,
                           int numVertices, const int* indices, int numIndices)
    {
        SDLCALLS_REAL(SDL_RenderGeometry);
        sdlcalls::Record(
            [&]
            {
                return [=, v = std::vector<SDL_Vertex>(vertices, vertices + numVertices),
                        i = std::vector<int>(indices, indices + (indices != nullptr ? numIndices : 0))] {
                    real(renderer, texture, v.data(), numVertices, i.empty() ? nullptr : i.data(),
                         numIndices);
                };
            });
        return real(renderer, texture, vertices, numVertices, indices, numIndices);
    }

    int SDL_RenderCopy(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* source,
                       const SDL_Rect* target)
    {
        SDLCALLS_REAL(SDL_RenderCopy);
        sdlcalls::Record(
            [&]
            {
                return [=, s = sdlcalls::Copy(source), t = sdlcalls::Copy(target)]
                { real(renderer, texture, sdlcalls::Pointer(s), sdlcalls::Pointer(t)); };
            });
        return real(renderer, texture, source, target);
    }

    int SDL_RenderCopyF(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* source,
                        const SDL_FRect* target)
    {
        SDLCALLS_REAL(SDL_RenderCopyF);
        sdlcalls::Record(
            [&]
            {
                return [=, s = sdlcalls::Copy(source), t = sdlcalls::Copy(target)]
                { real(renderer, texture, sdlcalls::Pointer(s), sdlcalls::Pointer(t)); };
            });
        return real(renderer, texture, source, target);
    }

    int SDL_RenderCopyExF(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* source,
                          const SDL_FRect* target, double angle, const SDL_FPoint* centre,
                          SDL_RendererFlip flip)
    {
        SDLCALLS_REAL(SDL_RenderCopyExF);
        sdlcalls::Record(
            [&]
            {
                return [=, s = sdlcalls::Copy(source), t = sdlcalls::Copy(target), c = sdlcalls::Copy(centre)]
                {
                    real(renderer, texture, sdlcalls::Pointer(s), sdlcalls::Pointer(t), angle,
                         sdlcalls::Pointer(c), flip);
                };
            });
        return real(renderer, texture, source, target, angle, centre, flip);
    }

    int SDL_SetTextureColorMod(SDL_Texture* texture, Uint8 r, Uint8 g, Uint8 b)
    {
        SDLCALLS_REAL(SDL_SetTextureColorMod);
        sdlcalls::Record([&] { return [=] { real(texture, r, g, b); }; });
        return real(texture, r, g, b);
    }

    int SDL_SetTextureAlphaMod(SDL_Texture* texture, Uint8 alpha)
    {
        SDLCALLS_REAL(SDL_SetTextureAlphaMod);
        sdlcalls::Record([&] { return [=] { real(texture, alpha); }; });
        return real(texture, alpha);
    }

    int SDL_SetRenderDrawColor(SDL_Renderer* renderer, Uint8 r, Uint8 g, Uint8 b, Uint8 a)
    {
        SDLCALLS_REAL(SDL_SetRenderDrawColor);
        sdlcalls::Record([&] { return [=] { real(renderer, r, g, b, a); }; });
        return real(renderer, r, g, b, a);
    }

    int SDL_SetRenderDrawBlendMode(SDL_Renderer* renderer, SDL_BlendMode mode)
    {
        SDLCALLS_REAL(SDL_SetRenderDrawBlendMode);
        sdlcalls::Record([&] { return [=] { real(renderer, mode); }; });
        return real(renderer, mode);
    }

    int SDL_RenderFillRect(SDL_Renderer* renderer, const SDL_Rect* rect)
    {
        SDLCALLS_REAL(SDL_RenderFillRect);
        sdlcalls::Record([&]
                         { return [=, r = sdlcalls::Copy(rect)] { real(renderer, sdlcalls::Pointer(r)); }; });
        return real(renderer, rect);
    }

    int SDL_RenderSetClipRect(SDL_Renderer* renderer, const SDL_Rect* rect)
    {
        SDLCALLS_REAL(SDL_RenderSetClipRect);
        sdlcalls::Record([&]
                         { return [=, r = sdlcalls::Copy(rect)] { real(renderer, sdlcalls::Pointer(r)); }; });
        return real(renderer, rect);
    }

    void SDL_RenderPresent(SDL_Renderer* renderer)
    {
        SDLCALLS_REAL(SDL_RenderPresent);
        sdlcalls::Record([&] { return [=] { real(renderer); }; });
        real(renderer);
    }
}
