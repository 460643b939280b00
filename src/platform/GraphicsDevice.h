#pragma once

#include "math/Matrix4.h"
#include "platform/FramePacer.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace plat
{
class cWindow;

// Device result codes, with the values the game's device handling expects.
using Result = int32_t;
constexpr Result kOk = 0;
constexpr Result kErrDriverInternalError = static_cast<Result>(0x88760827u);
constexpr Result kErrDeviceLost = static_cast<Result>(0x88760868u);
constexpr Result kErrDeviceNotReset = static_cast<Result>(0x88760869u);
constexpr Result kErrInvalidCall = static_cast<Result>(0x8876086Cu);
constexpr Result kErrNotAvailable = static_cast<Result>(0x8876089Au);
constexpr Result kErrOutOfVideoMemory = static_cast<Result>(0x8876017Cu);

inline bool Failed(Result r)
{
    return r < 0;
}

// Vertex layouts: position + texture coordinates (20 bytes) and position + colour (16 bytes).
enum : uint32_t
{
    kFvfTextured = 0x102,
    kFvfColoured = 0x42,
};

struct sTexturedVertex
{
    float x, y, z;
    float u, v;
};

struct sColouredVertex
{
    float x, y, z;
    uint32_t colour;
};

// A vertex already in back-buffer pixels, for batched text and sprite drawing. Pixel i spans [i, i + 1), so a
// quad on whole coordinates with texture coordinates on texel edges maps texels one to one.
struct sScreenVertex
{
    float x, y;
    float u, v;
    uint32_t colour;
};

struct sViewport
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    float minZ = 0.0f;
    float maxZ = 1.0f;
};

struct sPresentParams
{
    bool windowed = true;
    bool waitForRetrace = true;
    int backBufferWidth = 0;
    int backBufferHeight = 0;
};

// Default-pool resources must be released before a reset; managed ones survive it.
enum class ePool
{
    Default,
    Managed,
};

class cGraphicsDevice;

// A texture with a system-memory copy of its pixels, so it survives any device reset.
class cTexture
{
public:
    ~cTexture();
    cTexture(const cTexture&) = delete;
    cTexture& operator=(const cTexture&) = delete;

    int Width() const { return width; }
    int Height() const { return height; }
    // Pixels as 0xAARRGGBB, row by row.
    const std::vector<uint32_t>& Pixels() const { return pixels; }

private:
    friend class cGraphicsDevice;
    cTexture(cGraphicsDevice& owner, int w, int h, std::vector<uint32_t> argb);
    void Upload();

    cGraphicsDevice& device;
    int width;
    int height;
    std::vector<uint32_t> pixels;
    void* native = nullptr;
};

// Plain CPU vertex memory that remembers its pool, so the release-before-reset protocol stays checkable.
class cVertexBuffer
{
public:
    ~cVertexBuffer();
    cVertexBuffer(const cVertexBuffer&) = delete;
    cVertexBuffer& operator=(const cVertexBuffer&) = delete;

    uint32_t Size() const { return static_cast<uint32_t>(bytes.size()); }
    // Write access to the whole buffer.
    uint8_t* Lock() { return bytes.data(); }
    void Unlock() {}
    const uint8_t* Data() const { return bytes.data(); }

private:
    friend class cGraphicsDevice;
    cVertexBuffer(cGraphicsDevice& owner, uint32_t size, ePool pool);

    cGraphicsDevice& device;
    std::vector<uint8_t> bytes;
    ePool pool;
};

// The drawing device: a back buffer in the window, a small fixed-function state, and quads.
// Fixed states: linear filtering, clamped addressing, source-alpha blending, texture x texture factor.
class cGraphicsDevice
{
public:
    static Result Create(cWindow& window, const sPresentParams& params,
                         std::unique_ptr<cGraphicsDevice>& out);
    ~cGraphicsDevice();
    cGraphicsDevice(const cGraphicsDevice&) = delete;
    cGraphicsDevice& operator=(const cGraphicsDevice&) = delete;

    // kOk, kErrDeviceLost (nothing can be drawn now) or kErrDeviceNotReset (Reset may be called).
    Result TestCooperativeLevel();
    // Fails with kErrInvalidCall while a default-pool vertex buffer exists.
    Result Reset(const sPresentParams& params);
    const sPresentParams& GetPresentParams() const { return present; }

    void SetViewport(const sViewport& viewport);
    const sViewport& GetViewport() const { return viewport; }
    // Clears the current viewport to the colour.
    void Clear(uint32_t argb);
    Result BeginScene();
    void EndScene();
    // Shows the frame. Where that does not wait for the display's retrace (full-screen, the software
    // renderer, a driver that ignores the request), then sleeps until the display's next refresh is due: the
    // next frame, and the input it reads, starts then, and no more frames are made than the display can show.
    void Present();

    void SetWorldTransform(const cMatrix4& world);
    void SetViewTransform(const cMatrix4& view);
    void SetProjectionTransform(const cMatrix4& projection);
    const cMatrix4& GetViewTransform() const { return viewTransform; }
    const cMatrix4& GetProjectionTransform() const { return projectionTransform; }
    void SetTexture(cTexture* texture);
    void SetTextureFactor(uint32_t argb);
    void SetDepthEnable(bool enable);

    Result CreateVertexBuffer(uint32_t size, ePool pool, std::unique_ptr<cVertexBuffer>& out);
    Result CreateTexture(int width, int height, std::vector<uint32_t> argb, std::shared_ptr<cTexture>& out);

    void SetStreamSource(const cVertexBuffer* buffer, uint32_t stride);
    void SetVertexFormat(uint32_t fvf);
    // Two triangles from the four vertices of stream 0 starting at firstVertex, through world, view,
    // projection and viewport.
    void DrawQuadStrip(uint32_t firstVertex = 0);
    // A quad in back-buffer pixels, corners in strip order (top-left, top-right, bottom-left, bottom-right).
    // An upright, unscaled one that samples texel centres is copied texel for texel, cut at the texture's
    // edges; any other is drawn as two triangles.
    void DrawScreenQuad(cTexture* texture, const sScreenVertex (&quad)[4]);
    // Pre-transformed triangles in back-buffer pixels (each three vertices one triangle), clipped to the
    // viewport, with the texture (or none) and each vertex's colour as the tint.
    void DrawScreenTriangles(cTexture* texture, const sScreenVertex* vertices, int vertexCount);

    // The name of the drawing backend ("software", "opengl", ...), for tests and measurements.
    std::string RendererName() const;
    // The back buffer as 0xAARRGGBB pixels, row by row (for tests and screenshots).
    bool ReadBackBuffer(std::vector<uint32_t>& argb, int& width, int& height);

    // Makes TestCooperativeLevel answer `result` until cleared with kOk; BeginScene fails the same way.
    void ForceCooperativeLevelForTesting(Result result);
    int LiveDefaultPoolBuffers() const { return defaultPoolBuffers; }

private:
    friend class cTexture;
    friend class cVertexBuffer;
    cGraphicsDevice(void* renderer, const sPresentParams& params);
    void ReuploadTextures();
    // The pacer's view of the display the window is on and of how presenting waits.
    void WatchDisplay();

    void* renderer;
    sPresentParams present;
    sViewport viewport;
    cMatrix4 worldTransform = cMatrix4::Identity();
    cMatrix4 viewTransform = cMatrix4::Identity();
    cMatrix4 projectionTransform = cMatrix4::Identity();
    cTexture* texture = nullptr;
    uint32_t textureFactor = 0xFFFFFFFFu;
    const cVertexBuffer* stream = nullptr;
    uint32_t streamStride = 0;
    uint32_t vertexFormat = 0;
    int defaultPoolBuffers = 0;
    std::vector<cTexture*> textures;
    Result forcedLevel = kOk;
    bool needsReset = false;
    cFramePacer pacer;
};
} // namespace plat
