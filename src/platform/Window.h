#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace plat
{
struct sSize
{
    int width = 0;
    int height = 0;
};

// The game's one main window. Created hidden with a fixed client size; it cannot be resized by the user.
class cWindow
{
public:
    // Null (with a diagnostic on stderr) when the window system is not available.
    static std::unique_ptr<cWindow> Create(const char* title, int clientWidth, int clientHeight);
    ~cWindow();

    cWindow(const cWindow&) = delete;
    cWindow& operator=(const cWindow&) = delete;

    void Show();
    void SetClientSize(int width, int height);
    sSize GetClientSize() const;
    // Width the window frame adds to the client area (0 when the window manager draws no frame we can see).
    int GetFrameWidth() const;

    // Switches between the framed window and a borderless window covering the desktop; the framed
    // placement is restored when going back.
    void SetFullScreenDesktop(bool fullScreen);

    void SetIcon(const uint32_t* argbPixels, int width, int height);
    void CentreCursor();

    // The platform's own window object, for the other platform services only.
    void* NativeHandle() const { return native; }

private:
    explicit cWindow(void* nativeWindow) : native(nativeWindow) {}
    void* native;
};

// Size of the desktop the window lives on.
sSize GetDesktopSize();
// Lets tests pretend to run on a desktop of another size; {0, 0} returns to the real one.
void OverrideDesktopSizeForTesting(sSize size);

// Keeps the display from blanking while the game has focus (windowed) or always (required).
void SetDisplayRequired(bool required);

void ShowSystemCursor(bool show);

// Cursor position relative to the client area's top-left corner, in back-buffer pixels.
void GetCursorClientPosition(int& x, int& y);
} // namespace plat
