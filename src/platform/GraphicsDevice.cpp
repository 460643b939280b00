/*
 * Implements the drawing device on an SDL_Renderer. Textures and vertex buffers register with
 * their device when made and unregister when destroyed, clearing any device pointer that still
 * names them, so the device can destroy native textures, re-upload them after a render reset and
 * refuse Reset while default-pool buffers live. The device keeps a small fixed-function state:
 * DrawQuadStrip transforms four stream vertices on the CPU into back-buffer pixels, and
 * DrawScreenQuad turns them into a rectangle copy where possible, otherwise two triangles. Device
 * loss comes from the event state flags and the test override; Present hands the time after each
 * present to the frame pacer.
 */
#include "platform/GraphicsDevice.h"

#include "platform/EventState.h"
#include "platform/ScreenGeometry.h"
#include "platform/System.h"
#include "platform/Window.h"

#include <SDL.h>
#include <algorithm>
#include <cstring>

namespace plat
{
namespace
{
SDL_Renderer* AsSdl(void* renderer)
{
    return static_cast<SDL_Renderer*>(renderer);
}

SDL_Color UnpackColour(uint32_t argb)
{
    // SDL_Color is ordered r, g, b, a, so the alpha byte of 0xAARRGGBB goes last.
    return {static_cast<uint8_t>(argb >> 16), static_cast<uint8_t>(argb >> 8), static_cast<uint8_t>(argb),
            static_cast<uint8_t>(argb >> 24)};
}

// The software renderer is never asked to wait for the retrace: it cannot, and SDL would stand in with
// sleeps of whole milliseconds (62.5 frames a second for 60 Hz); the device's pacer holds its frames instead.
SDL_Renderer* CreateSdlRenderer(SDL_Window* window, bool waitForRetrace)
{
    const Uint32 vsync = waitForRetrace ? SDL_RENDERER_PRESENTVSYNC : 0;
    // An accelerated renderer is tried first; the software fallback is created without the vsync
    // flag.
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | vsync);
    if (renderer == nullptr)
    {
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    return renderer;
}

uint32_t RendererFlags(SDL_Renderer* renderer)
{
    SDL_RendererInfo info{};
    // A failed query yields no flags, so the device is then treated as neither accelerated nor
    // waiting for the retrace.
    return SDL_GetRendererInfo(renderer, &info) == 0 ? info.flags : 0;
}

// A display that does not tell its refresh rate (a virtual one) is taken to refresh at the common rate.
constexpr int kUsualRefreshRate = 60;

// Counter units per refresh of the display the window is on; 0 where no display shows the frames (SDL's
// dummy and offscreen drivers).
int64_t RefreshPeriod(SDL_Window* window)
{
    const char* driver = SDL_GetCurrentVideoDriver();
    if (window == nullptr || driver == nullptr || std::strcmp(driver, "dummy") == 0 ||
        std::strcmp(driver, "offscreen") == 0)
    {
        return 0;
    }
    SDL_DisplayMode mode{};
    // A negative display index (an error) falls back to display 0.
    const int display = std::max(SDL_GetWindowDisplayIndex(window), 0);
    const int rate = SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0
                         ? mode.refresh_rate
                         : kUsualRefreshRate;
    // Integer division: a counter running at 10,000,000 a second on a 60 Hz display gives 166,666
    // counts per refresh.
    return QueryCounterFrequency() / rate;
}

// Device pixel centres lie on whole coordinates, the window's half a pixel further on. A hair less than half
// keeps an edge on a whole coordinate inside its first pixel under every rasteriser's fill rule.
constexpr float kPixelCentreShift = 0.5f - 1.0f / 256.0f;

// Clamp addressing: coordinates past the texture's edge repeat the edge texel.
float ClampCoordinate(float value)
{
    return std::clamp(value, 0.0f, 1.0f);
}

// A rectangle copy is mapped exactly by every renderer, where its triangles are not: SDL's software
// rasteriser repeats and drops texels, and texture coordinates past the edge would have to be clamped per
// vertex. Scaled, it is still far cheaper than triangles on the software renderer, and needs no cutting
// there.
void CopyTexels(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect& source, const SDL_FRect& target,
                uint32_t tint)
{
    // An empty source rectangle draws nothing.
    if (source.w <= 0 || source.h <= 0)
    {
        return;
    }
    // Triangles take their tint from their vertices and ignore these.
    const SDL_Color c = UnpackColour(tint);
    // Colour and alpha mods are texture state that lasts across draws, so they are set again for
    // every copy.
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    SDL_RenderCopyF(renderer, texture, &source, &target);
}
} // namespace

// ---- textures and buffers ----

cTexture::cTexture(cGraphicsDevice& owner, int w, int h, std::vector<uint32_t> argb)
    : device(owner), width(w), height(h), pixels(std::move(argb))
{
    // Registration lets the device destroy the native texture before the renderer and re-upload
    // after a reset.
    device.textures.push_back(this);
}

cTexture::~cTexture()
{
    auto& list = device.textures;
    // Removes the pointer from the device's list and drops it as the current texture, so no later
    // draw uses it.
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    if (device.texture == this)
    {
        device.texture = nullptr;
    }
    // The native handle is null when its upload failed or the device destroyed it first.
    if (native != nullptr)
    {
        SDL_DestroyTexture(static_cast<SDL_Texture*>(native));
    }
}

// Replaces any previous native texture with a static ARGB8888 one filled from the system-memory
// pixels, width * 4 bytes per row; on failure native stays null, which CreateTexture reports as
// out of video memory.
void cTexture::Upload()
{
    if (native != nullptr)
    {
        SDL_DestroyTexture(static_cast<SDL_Texture*>(native));
    }
    SDL_Texture* sdlTexture = SDL_CreateTexture(AsSdl(device.renderer), SDL_PIXELFORMAT_ARGB8888,
                                                SDL_TEXTUREACCESS_STATIC, width, height);
    native = sdlTexture;
    if (sdlTexture == nullptr)
    {
        return;
    }
    SDL_UpdateTexture(sdlTexture, nullptr, pixels.data(), width * 4);
    SDL_SetTextureBlendMode(sdlTexture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(sdlTexture, SDL_ScaleModeLinear);
}

cVertexBuffer::cVertexBuffer(cGraphicsDevice& owner, uint32_t size, ePool bufferPool)
    : device(owner), bytes(size), pool(bufferPool)
{
    // Only default-pool buffers are counted; Reset refuses while this count is above zero.
    if (pool == ePool::Default)
    {
        ++device.defaultPoolBuffers;
    }
}

cVertexBuffer::~cVertexBuffer()
{
    if (pool == ePool::Default)
    {
        --device.defaultPoolBuffers;
    }
    // Drops the buffer as the stream source so DrawQuadStrip does not read freed memory.
    if (device.stream == this)
    {
        device.stream = nullptr;
    }
}

// ---- device ----

Result cGraphicsDevice::Create(cWindow& window, const sPresentParams& params,
                               std::unique_ptr<cGraphicsDevice>& out)
{
    SDL_Renderer* renderer =
        CreateSdlRenderer(static_cast<SDL_Window*>(window.NativeHandle()), params.waitForRetrace);
    if (renderer == nullptr)
    {
        return kErrNotAvailable;
    }
    // The constructor is private, so make_unique cannot reach it.
    out.reset(new cGraphicsDevice(renderer, params));
    return kOk;
}

cGraphicsDevice::cGraphicsDevice(void* sdlRenderer, const sPresentParams& params)
    : renderer(sdlRenderer), present(params)
{
    // Blending is the standing draw mode; Clear switches it off only for its fill.
    SDL_SetRenderDrawBlendMode(AsSdl(renderer), SDL_BLENDMODE_BLEND);
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(AsSdl(renderer), &width, &height);
    // The first viewport covers the whole renderer output.
    viewport = {0, 0, width, height, 0.0f, 1.0f};
    WatchDisplay();
}

void cGraphicsDevice::WatchDisplay()
{
    SDL_Renderer* r = AsSdl(renderer);
    const uint32_t flags = RendererFlags(r);
    pacer.SetRefreshPeriod(RefreshPeriod(SDL_RenderGetWindow(r)));
    // Presenting counts as waiting only when requested and the renderer reports both acceleration
    // and vsync; otherwise the pacer holds frames itself.
    pacer.SetPresentWaits(present.waitForRetrace && (flags & SDL_RENDERER_ACCELERATED) != 0 &&
                          (flags & SDL_RENDERER_PRESENTVSYNC) != 0);
    // Clearing the flag means Present calls WatchDisplay again only after the next display change.
    EventState().displayChanged = false;
}

cGraphicsDevice::~cGraphicsDevice()
{
    // Textures still held elsewhere outlive the renderer only as pixels.
    for (cTexture* t : textures)
    {
        // Native textures must go before the renderer that owns them; the pixel copies stay
        // usable.
        if (t->native != nullptr)
        {
            SDL_DestroyTexture(static_cast<SDL_Texture*>(t->native));
            t->native = nullptr;
        }
    }
    SDL_DestroyRenderer(AsSdl(renderer));
}

Result cGraphicsDevice::TestCooperativeLevel()
{
    // A forced answer overrides everything until cleared with kOk.
    if (forcedLevel != kOk)
    {
        return forcedLevel;
    }
    const sEventState& state = EventState();
    // A full-screen game loses its device while minimised, as a full-screen device would.
    if (!present.windowed && state.minimised)
    {
        // Setting needsReset makes the device report kErrDeviceNotReset after the window is
        // restored, until Reset is called.
        needsReset = true;
        return kErrDeviceLost;
    }
    return needsReset || state.renderReset ? kErrDeviceNotReset : kOk;
}

Result cGraphicsDevice::Reset(const sPresentParams& params)
{
    // Default-pool buffers must all be released first, matching the pool protocol in the header.
    if (defaultPoolBuffers > 0)
    {
        return kErrInvalidCall;
    }
    present = params;
    // Vsync is only toggled on an accelerated renderer; the software one never waits.
    if ((RendererFlags(AsSdl(renderer)) & SDL_RENDERER_ACCELERATED) != 0)
    {
        SDL_RenderSetVSync(AsSdl(renderer), params.waitForRetrace ? 1 : 0);
    }
    // WatchDisplay runs after the vsync change so the pacer sees the new flags, and
    // ReuploadTextures runs before renderReset is cleared because it reads that flag.
    WatchDisplay();
    ReuploadTextures();
    needsReset = false;
    EventState().renderReset = false;
    // Only the lost and not-reset overrides are lifted by a reset; any other forced code stays.
    if (forcedLevel == kErrDeviceLost || forcedLevel == kErrDeviceNotReset)
    {
        forcedLevel = kOk;
    }
    return kOk;
}

void cGraphicsDevice::ReuploadTextures()
{
    // Textures are only re-uploaded when the event state reports that the renderer's textures were
    // reset.
    if (!EventState().renderReset)
    {
        return;
    }
    for (cTexture* t : textures)
    {
        t->Upload();
    }
}

void cGraphicsDevice::SetViewport(const sViewport& newViewport)
{
    viewport = newViewport;
    // The viewport doubles as the clip rectangle, so every draw is cut at its edges.
    const SDL_Rect clip{viewport.x, viewport.y, viewport.width, viewport.height};
    SDL_RenderSetClipRect(AsSdl(renderer), &clip);
}

void cGraphicsDevice::Clear(uint32_t argb)
{
    SDL_Renderer* r = AsSdl(renderer);
    const SDL_Color c = UnpackColour(argb);
    const SDL_Rect rect{viewport.x, viewport.y, viewport.width, viewport.height};
    // With blending off the clear writes the colour, alpha included, instead of mixing it over the
    // old pixels.
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r, c.r, c.g, c.b, c.a);
    SDL_RenderFillRect(r, &rect);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
}

Result cGraphicsDevice::BeginScene()
{
    // kOk unless a test forced another level.
    return forcedLevel;
}

void cGraphicsDevice::EndScene() {}

void cGraphicsDevice::Present()
{
    SDL_RenderPresent(AsSdl(renderer));
    // A display change (another monitor or refresh rate) updates the pacer before it is asked for
    // the next start.
    if (EventState().displayChanged)
    {
        WatchDisplay();
    }
    // Without a display nothing sleeps; when the pacer does not hold frames NextFrameStart hands
    // back `now`.
    if (pacer.HasDisplay())
    {
        SleepUntilCounter(pacer.NextFrameStart(QueryCounter()));
    }
}

void cGraphicsDevice::SetWorldTransform(const cMatrix4& world)
{
    worldTransform = world;
}

void cGraphicsDevice::SetViewTransform(const cMatrix4& view)
{
    viewTransform = view;
}

void cGraphicsDevice::SetProjectionTransform(const cMatrix4& projection)
{
    projectionTransform = projection;
}

void cGraphicsDevice::SetTexture(cTexture* newTexture)
{
    texture = newTexture;
}

void cGraphicsDevice::SetTextureFactor(uint32_t argb)
{
    textureFactor = argb;
}

void cGraphicsDevice::SetDepthEnable(bool /*enable*/)
{
    // Every quad lies at the same depth and the depth test passes equal values, so the flag changes nothing:
    // drawing order decides what is on top.
}

Result cGraphicsDevice::CreateVertexBuffer(uint32_t size, ePool pool, std::unique_ptr<cVertexBuffer>& out)
{
    out.reset(new cVertexBuffer(*this, size, pool));
    return kOk;
}

Result cGraphicsDevice::CreateTexture(int width, int height, std::vector<uint32_t> argb,
                                      std::shared_ptr<cTexture>& out)
{
    if (width <= 0 || height <= 0 || argb.size() != static_cast<size_t>(width) * static_cast<size_t>(height))
    {
        return kErrInvalidCall;
    }
    std::shared_ptr<cTexture> created(new cTexture(*this, width, height, std::move(argb)));
    created->Upload();
    if (created->native == nullptr)
    {
        return kErrOutOfVideoMemory;
    }
    out = std::move(created);
    return kOk;
}

void cGraphicsDevice::SetStreamSource(const cVertexBuffer* buffer, uint32_t stride)
{
    stream = buffer;
    streamStride = stride;
}

void cGraphicsDevice::SetVertexFormat(uint32_t fvf)
{
    vertexFormat = fvf;
}

void cGraphicsDevice::DrawQuadStrip(uint32_t firstVertex)
{
    // Any vertex format other than kFvfTextured is read as coloured.
    const bool textured = vertexFormat == kFvfTextured;
    const uint32_t vertexSize = textured ? sizeof(sTexturedVertex) : sizeof(sColouredVertex);
    // The checks ensure the stride holds one vertex and that the fourth vertex ends inside the
    // buffer; dividing first keeps the subtraction from wrapping. A buffer of 80 bytes with stride
    // 20 and firstVertex 0 passes: 80 / 20 = 4 is at least 3, and 80 - 60 = 20 leaves one textured
    // vertex.
    if (stream == nullptr || streamStride < vertexSize || stream->Size() / streamStride < firstVertex + 3 ||
        stream->Size() - (firstVertex + 3) * streamStride < vertexSize)
    {
        return;
    }
    const cMatrix4 transform = worldTransform * viewTransform * projectionTransform;
    sScreenVertex quad[4];
    for (int i = 0; i < 4; ++i)
    {
        const uint8_t* source = stream->Data() + size_t{firstVertex + i} * streamStride;
        float position[3];
        std::memcpy(position, source, sizeof position);
        float clip[4];
        transform.TransformPoint(position[0], position[1], position[2], clip);
        // A zero w is treated as 1 to avoid dividing by zero.
        const float w = clip[3] != 0.0f ? clip[3] : 1.0f;
        // Clip x -1..1 maps across the viewport and y is flipped so +1 is the top: clip x 0 in a
        // 640-wide viewport at x 0 lands at 320 plus the shift.
        quad[i].x = viewport.x + (clip[0] / w + 1.0f) * 0.5f * viewport.width + kPixelCentreShift;
        quad[i].y = viewport.y + (1.0f - clip[1] / w) * 0.5f * viewport.height + kPixelCentreShift;
        if (textured)
        {
            sTexturedVertex v;
            std::memcpy(&v, source, sizeof v);
            quad[i].u = v.u;
            quad[i].v = v.v;
            // Textured vertices carry no colour, so the texture factor tints them.
            quad[i].colour = textureFactor;
        }
        else
        {
            sColouredVertex v;
            std::memcpy(&v, source, sizeof v);
            quad[i].u = 0.0f;
            quad[i].v = 0.0f;
            quad[i].colour = v.colour;
        }
    }
    // A coloured quad is drawn without any texture, whatever is bound.
    DrawScreenQuad(textured ? texture : nullptr, quad);
}

void cGraphicsDevice::DrawScreenQuad(cTexture* withTexture, const sScreenVertex (&quad)[4])
{
    if (withTexture != nullptr && withTexture->native != nullptr)
    {
        auto* sdlTexture = static_cast<SDL_Texture*>(withTexture->native);
        sTexelCopy copy;
        // An exact texel copy is preferred, then a stretched rectangle copy; both take the tint
        // from the first corner only.
        if (FindTexelCopy(quad, withTexture->Width(), withTexture->Height(), copy))
        {
            CopyTexels(AsSdl(renderer), sdlTexture, {copy.sourceX, copy.sourceY, copy.width, copy.height},
                       {static_cast<float>(copy.x), static_cast<float>(copy.y),
                        static_cast<float>(copy.width), static_cast<float>(copy.height)},
                       quad[0].colour);
            return;
        }
        sStretchedCopy stretched;
        if (FindStretchedCopy(quad, withTexture->Width(), withTexture->Height(), stretched))
        {
            CopyTexels(AsSdl(renderer), sdlTexture,
                       {stretched.sourceX, stretched.sourceY, stretched.sourceWidth, stretched.sourceHeight},
                       {stretched.x, stretched.y, stretched.width, stretched.height}, quad[0].colour);
            return;
        }
    }
    // Strip order becomes triangles 0-1-2 and 2-1-3.
    const sScreenVertex triangles[6] = {quad[0], quad[1], quad[2], quad[2], quad[1], quad[3]};
    DrawScreenTriangles(withTexture, triangles, 6);
}

void cGraphicsDevice::DrawScreenTriangles(cTexture* withTexture, const sScreenVertex* vertices,
                                          int vertexCount)
{
    if (vertexCount <= 0)
    {
        return;
    }
    // Scratch space reused by every draw (main thread only).
    static std::vector<sScreenVertex> prepared;
    static std::vector<SDL_Vertex> sdlVertices;
    // The larger texture side, or 0 when untextured, is what PrepareScreenTriangles receives.
    const int textureSize =
        withTexture != nullptr ? std::max(withTexture->Width(), withTexture->Height()) : 0;
    PrepareScreenTriangles(vertices, vertexCount, textureSize, prepared);
    static_assert(sizeof(SDL_Vertex) == 20, "SDL_Vertex layout");
    sdlVertices.resize(prepared.size());
    for (size_t i = 0; i < prepared.size(); ++i)
    {
        const sScreenVertex& v = prepared[i];
        // Texture coordinates are clamped to 0..1 per vertex, giving clamp addressing.
        sdlVertices[i] = {{v.x, v.y}, UnpackColour(v.colour), {ClampCoordinate(v.u), ClampCoordinate(v.v)}};
    }
    // A texture whose upload failed has no native handle and is drawn untextured.
    auto* sdlTexture = withTexture != nullptr ? static_cast<SDL_Texture*>(withTexture->native) : nullptr;
    SDL_RenderGeometry(AsSdl(renderer), sdlTexture, sdlVertices.data(), static_cast<int>(sdlVertices.size()),
                       nullptr, 0);
}

std::string cGraphicsDevice::RendererName() const
{
    SDL_RendererInfo info{};
    // A failed query or a missing name gives "unknown".
    return SDL_GetRendererInfo(AsSdl(renderer), &info) == 0 && info.name != nullptr ? info.name : "unknown";
}

bool cGraphicsDevice::ReadBackBuffer(std::vector<uint32_t>& argb, int& width, int& height)
{
    SDL_Renderer* r = AsSdl(renderer);
    if (SDL_GetRendererOutputSize(r, &width, &height) != 0 || width <= 0 || height <= 0)
    {
        return false;
    }
    // The buffer is sized and zeroed before the read, so a failed read leaves zeros.
    argb.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
    // Reading covers the whole target, so the clip is lifted for the read.
    SDL_RenderSetClipRect(r, nullptr);
    const bool ok = SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, argb.data(), width * 4) == 0;
    // Puts back the clip that the current viewport sets.
    SetViewport(viewport);
    return ok;
}

void cGraphicsDevice::ForceCooperativeLevelForTesting(Result result)
{
    // Passing kOk clears the override.
    forcedLevel = result;
}
} // namespace plat
