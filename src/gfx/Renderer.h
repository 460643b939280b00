#pragma once

#include "platform/GraphicsDevice.h"
#include "platform/Window.h"

#include <cstdint>
#include <memory>

class cSprite;

// Owns the main window and the drawing device, and gives the game a fixed 1366 x 768 virtual screen whatever
// the real window or screen size: one uniform scale and a viewport offset (black bars in full-screen).
class cRenderer
{
public:
    static cRenderer* GetInstance();
    static void DestroyInstance();

    bool Create(const char* title, bool windowed, uint16_t virtualWidth, uint16_t virtualHeight);

    plat::Result BeginFrame();
    void EndFrame();
    plat::Result ResetDevice();
    void SetFullScreen(bool fullScreen);

    void SetCursorTexture(plat::cTexture* texture, uint8_t hotX, uint8_t hotY);
    void SetCursorVisible(bool visible) { cursorVisible = visible; }
    void DrawCursor(int x, int y);
    void FillRect(int x, int y, int width, int height, uint32_t colour);
    void SetDepthTest(bool on);
    void DrawSprite(cSprite* sprite);
    // View = identity and the orthographic projection from virtual units to the viewport.
    void ApplyProjection();

    float GetScale() const { return scale; }
    plat::cGraphicsDevice* GetDevice() const { return device.get(); }
    plat::cWindow* GetWindow() const { return window.get(); }
    int GetViewportX() const { return viewport.x; }
    int GetViewportY() const { return viewport.y; }
    int GetViewportWidth() const { return viewport.width; }
    int GetViewportHeight() const { return viewport.height; }
    bool IsWindowed() const { return presentParams.windowed; }
    bool HasCursorBuffer() const { return cursorBuffer != nullptr; }

private:
    cRenderer() = default;
    ~cRenderer();

    void ApplyRenderStates();
    void CreatePlaneBuffer();
    void GoFullScreen(plat::sSize screen);
    void GoWindowed(plat::sSize screen);

    std::unique_ptr<plat::cWindow> window;
    std::unique_ptr<plat::cGraphicsDevice> device;
    plat::sPresentParams presentParams;
    plat::cTexture* cursorTexture = nullptr;
    std::unique_ptr<plat::cVertexBuffer> cursorBuffer;
    std::unique_ptr<plat::cVertexBuffer> planeBuffer;
    plat::sViewport viewport;
    float scale = 1.0f;
    uint16_t virtualWidth = 0;
    uint16_t virtualHeight = 0;
    float aspect = 1.0f;
    bool cursorVisible = true;
};

// Back-buffer size for a windowed game on a desktop narrower than the virtual width: the desktop width less
// the window frame, and the height that keeps the aspect. Otherwise the virtual size.
plat::sSize FitWindowedBackBuffer(plat::sSize screen, int frameWidth, plat::sSize virtualSize, float aspect);

// The full-screen viewport: the screen width and the height that keeps the aspect, centred vertically; on
// screens wider than the aspect, the screen height and the width that keeps it, centred horizontally.
plat::sViewport FullScreenViewport(plat::sSize screen, plat::sSize virtualSize, float aspect);
