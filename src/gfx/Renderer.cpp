/*
 * Owns the window, the graphics device and the buffers of the 2D renderer as a lazily created
 * single instance. Create opens a window at the virtual size, fits the back buffer to the desktop,
 * makes the device and only then enters full screen when asked. Each frame runs BeginFrame, the
 * draws, then EndFrame; the projection maps virtual units onto the viewport, and scale, viewport
 * width over virtual width, ties the two together. A mode switch resets the device and rebuilds
 * the plane buffer around the reset.
 */
#include "gfx/Renderer.h"

#include "gfx/TexturedQuad.h"
#include "math/Geometry.h"
#include "platform/Messages.h"

#include <cstdio>
#include <cstring>

namespace
{
cRenderer* instance = nullptr;

constexpr uint32_t kPlaneBufferSize = 4 * sizeof(plat::sColouredVertex);
constexpr uint32_t kCursorBufferSize = 4 * sizeof(plat::sTexturedVertex);
constexpr float kCursorSize = 32.0f;
constexpr float kNearPlane = 0.01f;
constexpr float kFarPlane = 4000.0f;
} // namespace

plat::sSize FitWindowedBackBuffer(plat::sSize screen, int frameWidth, plat::sSize virtualSize, float aspect)
{
    // A desktop at least as wide as the game keeps the virtual size; otherwise the width is the
    // desktop less the window frame and the height follows the aspect, e.g. 1024x768 on an
    // 800-wide desktop with a 16-pixel frame gives 784x588.
    if (screen.width >= virtualSize.width)
    {
        return virtualSize;
    }
    const int width = screen.width - frameWidth;
    return {width, RoundNearest(width / aspect)};
}

plat::sViewport FullScreenViewport(plat::sSize screen, plat::sSize virtualSize, float aspect)
{
    plat::sViewport viewport;
    if (screen.width == virtualSize.width && screen.height == virtualSize.height)
    {
        viewport.width = virtualSize.width;
        viewport.height = virtualSize.height;
        return viewport;
    }
    // First fit by width with bars above and below: e.g. 1280x1024 for a 4:3 game gives 1280x960
    // at y 32, while 1920x1080 would need 1440 rows and takes the branch below, giving 1440x1080
    // at x 240.
    viewport.width = screen.width;
    viewport.height = RoundNearest(screen.width / aspect);
    if (viewport.height > screen.height)
    {
        // Wider than the game: fit by height, with bars left and right.
        viewport.height = screen.height;
        viewport.width = RoundNearest(screen.height * aspect);
        viewport.x = (screen.width - viewport.width) / 2;
        return viewport;
    }
    viewport.y = (screen.height - viewport.height) / 2;
    return viewport;
}

cRenderer* cRenderer::GetInstance()
{
    if (instance == nullptr)
    {
        instance = new cRenderer();
    }
    return instance;
}

void cRenderer::DestroyInstance()
{
    delete instance;
    instance = nullptr;
}

cRenderer::~cRenderer()
{
    // Released in reverse of creation: the buffers before the device that made them, the device
    // before its window.
    planeBuffer.reset();
    cursorBuffer.reset();
    device.reset();
    window.reset();
}

bool cRenderer::Create(const char* title, bool windowed, uint16_t width, uint16_t height)
{
    virtualWidth = width;
    virtualHeight = height;
    aspect = static_cast<float>(virtualWidth) / static_cast<float>(virtualHeight);

    window = plat::cWindow::Create(title, virtualWidth, virtualHeight);
    if (!window)
    {
        return false;
    }

    // The device is always made windowed; full screen is entered afterwards through SetFullScreen,
    // which resets it.
    presentParams.windowed = true;
    presentParams.waitForRetrace = true;
    const plat::sSize virtualSize{virtualWidth, virtualHeight};
    const plat::sSize backBuffer =
        FitWindowedBackBuffer(plat::GetDesktopSize(), window->GetFrameWidth(), virtualSize, aspect);
    presentParams.backBufferWidth = backBuffer.width;
    presentParams.backBufferHeight = backBuffer.height;
    // The client area is resized only when the back buffer was shrunk to fit the desktop.
    if (backBuffer.width != virtualWidth)
    {
        window->SetClientSize(backBuffer.width, backBuffer.height);
    }

    const plat::Result result = plat::cGraphicsDevice::Create(*window, presentParams, device);
    if (plat::Failed(result))
    {
        char message[256];
        std::snprintf(message, sizeof message,
                      "Couldn't create Device!\nError code: %X\n\nUnable to get adapter identifier!",
                      static_cast<unsigned>(result));
        plat::ShowErrorMessage(message);
        return false;
    }

    viewport = {0, 0, backBuffer.width, backBuffer.height, 0.0f, 1.0f};
    device->SetViewport(viewport);
    // scale is back-buffer pixels per virtual unit, e.g. 784 / 1024 = 0.765625.
    scale = static_cast<float>(viewport.width) / virtualWidth;

    ApplyRenderStates();
    CreatePlaneBuffer();

    if (!windowed)
    {
        SetFullScreen(true);
    }
    return true;
}

void cRenderer::ApplyRenderStates()
{
    // Filtering, addressing and blending are fixed in the device; depth testing is the one switchable state.
    device->SetDepthEnable(true);
}

void cRenderer::CreatePlaneBuffer()
{
    // A failed buffer is left empty; FillRect then draws nothing.
    if (plat::Failed(device->CreateVertexBuffer(kPlaneBufferSize, plat::ePool::Default, planeBuffer)))
    {
        planeBuffer.reset();
    }
}

void cRenderer::ApplyProjection()
{
    cMatrix4 projection;
    // An orthographic projection in virtual units: x from 0 to viewport.width / scale maps to
    // -1..1, y is flipped so 0 is the top, and z from the near to the far plane maps to 0..1.
    projection.m[0][0] = 2.0f * scale / viewport.width;
    projection.m[1][1] = -2.0f * scale / viewport.height;
    projection.m[2][2] = 1.0f / (kFarPlane - kNearPlane);
    projection.m[3][0] = -1.0f;
    projection.m[3][1] = 1.0f;
    projection.m[3][2] = kNearPlane / (kNearPlane - kFarPlane);
    projection.m[3][3] = 1.0f;
    device->SetViewTransform(cMatrix4::Identity());
    device->SetProjectionTransform(projection);
}

plat::Result cRenderer::BeginFrame()
{
    const plat::Result level = device->TestCooperativeLevel();
    // Any result but kOk is returned before anything is cleared or drawn.
    if (level != plat::kOk)
    {
        return level;
    }
    // The whole back buffer first, so the bars outside the game's viewport are black.
    device->SetViewport({0, 0, presentParams.backBufferWidth, presentParams.backBufferHeight, 0.0f, 1.0f});
    device->Clear(0xFF000000u);
    device->SetViewport(viewport);
    ApplyProjection();
    return device->BeginScene();
}

void cRenderer::EndFrame()
{
    device->EndScene();
    device->Present();
}

plat::Result cRenderer::ResetDevice()
{
    // The default-pool plane buffer is released before the reset and made again after it; the
    // managed cursor buffer is kept.
    planeBuffer.reset();
    const plat::Result result = device->Reset(presentParams);
    if (plat::Failed(result))
    {
        // A failed reset is reported and a quit is posted; render states and the plane buffer are
        // not restored.
        plat::ShowErrorMessage("Couldn't reset the D3D Device!");
        plat::PostQuitMessage(0);
        return result;
    }
    ApplyRenderStates();
    CreatePlaneBuffer();
    return plat::kOk;
}

void cRenderer::SetFullScreen(bool fullScreen)
{
    // Returns when the request matches the current mode.
    if (fullScreen != presentParams.windowed)
    {
        return;
    }
    const plat::sSize screen = plat::GetDesktopSize();
    if (fullScreen)
    {
        GoFullScreen(screen);
    }
    else
    {
        GoWindowed(screen);
    }
    // GoFullScreen and GoWindowed only fill presentParams and the viewport; the reset applies
    // them, then the viewport is set and scale recomputed.
    ResetDevice();
    device->SetViewport(viewport);
    scale = static_cast<float>(viewport.width) / virtualWidth;

    if (presentParams.windowed)
    {
        // The saved placement may predate a change of desktop size; the client area follows the back buffer.
        window->SetClientSize(presentParams.backBufferWidth, presentParams.backBufferHeight);
        plat::SetDisplayRequired(false);
    }
    else
    {
        // Only full screen asks for the display to stay on.
        plat::SetDisplayRequired(true);
    }
}

void cRenderer::GoFullScreen(plat::sSize screen)
{
    window->SetFullScreenDesktop(true);
    presentParams.windowed = false;
    // Full screen takes the whole desktop as back buffer without waiting for retrace; the game
    // keeps its aspect through the viewport.
    presentParams.waitForRetrace = false;
    presentParams.backBufferWidth = screen.width;
    presentParams.backBufferHeight = screen.height;
    viewport = FullScreenViewport(screen, {virtualWidth, virtualHeight}, aspect);
}

void cRenderer::GoWindowed(plat::sSize screen)
{
    window->SetFullScreenDesktop(false);
    presentParams.windowed = true;
    presentParams.waitForRetrace = true;
    const plat::sSize backBuffer =
        FitWindowedBackBuffer(screen, window->GetFrameWidth(), {virtualWidth, virtualHeight}, aspect);
    presentParams.backBufferWidth = backBuffer.width;
    presentParams.backBufferHeight = backBuffer.height;
    viewport = {0, 0, backBuffer.width, backBuffer.height, 0.0f, 1.0f};
}

void cRenderer::SetCursorTexture(plat::cTexture* texture, uint8_t hotX, uint8_t hotY)
{
    cursorTexture = texture;
    // A null texture brings the system cursor back and drops the cursor quad.
    if (texture == nullptr)
    {
        if (cursorBuffer)
        {
            plat::ShowSystemCursor(true);
            cursorBuffer.reset();
        }
        return;
    }
    // Once the quad exists, a later texture only replaces the pointer; the hot spot and quad from
    // the first call stay.
    if (cursorBuffer)
    {
        return;
    }
    plat::ShowSystemCursor(false);
    if (plat::Failed(device->CreateVertexBuffer(kCursorBufferSize, plat::ePool::Managed, cursorBuffer)))
    {
        cursorBuffer.reset();
        return;
    }
    // 32 x 32 units with the hot spot at the origin.
    const float x0 = -static_cast<float>(hotX);
    const float y0 = -static_cast<float>(hotY);
    plat::sTexturedVertex quad[4];
    BuildTexturedQuad(quad, x0, y0, kCursorSize, kCursorSize, 0.0f, 0.0f, *texture);
    std::memcpy(cursorBuffer->Lock(), quad, sizeof quad);
    cursorBuffer->Unlock();
}

void cRenderer::DrawCursor(int x, int y)
{
    if (!cursorBuffer || !cursorVisible)
    {
        return;
    }
    device->SetWorldTransform(cMatrix4::Translation(static_cast<float>(x), static_cast<float>(y), 0.0f));
    device->SetTexture(cursorTexture);
    device->SetTextureFactor(0xFFFFFFFFu);
    device->SetStreamSource(cursorBuffer.get(), sizeof(plat::sTexturedVertex));
    device->SetVertexFormat(plat::kFvfTextured);
    // Depth testing is switched off so the cursor draws over everything, then back on, its usual
    // state.
    device->SetDepthEnable(false);
    device->DrawQuadStrip();
    device->SetDepthEnable(true);
}

void cRenderer::FillRect(int x, int y, int width, int height, uint32_t colour)
{
    // Without the plane buffer (its creation failed) there is nothing to draw with; the rectangle is skipped.
    if (!planeBuffer)
    {
        return;
    }
    device->SetWorldTransform(cMatrix4::Identity());
    device->SetTexture(nullptr);
    device->SetVertexFormat(plat::kFvfColoured);
    device->SetStreamSource(planeBuffer.get(), sizeof(plat::sColouredVertex));
    const auto fx = static_cast<float>(x);
    const auto fy = static_cast<float>(y);
    const auto fw = static_cast<float>(width);
    const auto fh = static_cast<float>(height);
    const plat::sColouredVertex quad[4] = {
        {fx, fy, 1.0f, colour},
        {fx + fw, fy, 1.0f, colour},
        {fx, fy + fh, 1.0f, colour},
        {fx + fw, fy + fh, 1.0f, colour},
    };
    // The one plane buffer is rewritten for each rectangle.
    std::memcpy(planeBuffer->Lock(), quad, sizeof quad);
    planeBuffer->Unlock();
    device->SetDepthEnable(false);
    device->DrawQuadStrip();
    device->SetDepthEnable(true);
}

void cRenderer::SetDepthTest(bool on)
{
    device->SetDepthEnable(on);
}
