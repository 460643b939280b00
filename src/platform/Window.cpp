/*
 * Wraps the single SDL window and keeps the shared event state pointing at it. Create registers
 * the window as mainWindow, which GetDesktopSize reads to pick a display, and the destructor
 * clears it. Switching to desktop full screen saves the framed position and size in file-level
 * state, and switching back restores them. A test override can replace the desktop size.
 */
#include "platform/Window.h"

#include "platform/EventState.h"

#include <SDL.h>

namespace plat
{
namespace
{
SDL_Window* AsSdl(void* native)
{
    return static_cast<SDL_Window*>(native);
}

sSize desktopOverride;

// Framed placement saved while the window covers the desktop.
struct sPlacement
{
    int x = SDL_WINDOWPOS_UNDEFINED;
    int y = SDL_WINDOWPOS_UNDEFINED;
    int width = 0;
    int height = 0;
} savedPlacement;
} // namespace

std::unique_ptr<cWindow> cWindow::Create(const char* title, int clientWidth, int clientHeight)
{
    if (!InitVideo())
    {
        return nullptr;
    }
    SDL_Window* window = SDL_CreateWindow(title, SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                                          clientWidth, clientHeight, SDL_WINDOW_HIDDEN);
    if (window == nullptr)
    {
        std::fprintf(stderr, "Couldn't create the window: %s\n", SDL_GetError());
        return nullptr;
    }
    // Other services, such as GetDesktopSize, find the window's display through this entry.
    EventState().mainWindow = window;
    return std::unique_ptr<cWindow>(new cWindow(window));
}

cWindow::~cWindow()
{
    EventState().mainWindow = nullptr;
    SDL_DestroyWindow(AsSdl(native));
}

void cWindow::Show()
{
    SDL_ShowWindow(AsSdl(native));
    sEventState& state = EventState();
    // Focus is taken from the window flags once the window is shown.
    state.focused = (SDL_GetWindowFlags(AsSdl(native)) & SDL_WINDOW_INPUT_FOCUS) != 0;
    SDL_StartTextInput();
}

void cWindow::SetClientSize(int width, int height)
{
    SDL_SetWindowSize(AsSdl(native), width, height);
}

sSize cWindow::GetClientSize() const
{
    sSize size;
    SDL_GetWindowSize(AsSdl(native), &size.width, &size.height);
    return size;
}

int cWindow::GetFrameWidth() const
{
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
    if (SDL_GetWindowBordersSize(AsSdl(native), &top, &left, &bottom, &right) != 0)
    {
        // When SDL cannot report the borders, no frame width is counted.
        return 0;
    }
    return left + right;
}

void cWindow::SetFullScreenDesktop(bool fullScreen)
{
    SDL_Window* window = AsSdl(native);
    if (fullScreen)
    {
        // The framed placement is captured before the switch, while the window still has its
        // framed values.
        SDL_GetWindowPosition(window, &savedPlacement.x, &savedPlacement.y);
        SDL_GetWindowSize(window, &savedPlacement.width, &savedPlacement.height);
        SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
        return;
    }
    SDL_SetWindowFullscreen(window, 0);
    // A width of 0 means no placement was saved yet, so the window keeps the size and position SDL
    // gives it.
    if (savedPlacement.width > 0)
    {
        SDL_SetWindowSize(window, savedPlacement.width, savedPlacement.height);
        SDL_SetWindowPosition(window, savedPlacement.x, savedPlacement.y);
    }
}

void cWindow::SetIcon(const uint32_t* argbPixels, int width, int height)
{
    // The surface wraps the caller's pixels with a row pitch of 4 bytes per pixel and is freed
    // right after the icon is set.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<uint32_t*>(argbPixels), width, height, 32, width * 4, SDL_PIXELFORMAT_ARGB8888);
    if (surface != nullptr)
    {
        SDL_SetWindowIcon(AsSdl(native), surface);
        SDL_FreeSurface(surface);
    }
}

void cWindow::CentreCursor()
{
    const sSize size = GetClientSize();
    sEventState& state = EventState();
    // The position is stored as well as warped, so GetCursorClientPosition reports the centre at
    // once.
    state.cursorX = size.width / 2;
    state.cursorY = size.height / 2;
    SDL_WarpMouseInWindow(AsSdl(native), state.cursorX, state.cursorY);
}

sSize GetDesktopSize()
{
    // A positive override width wins over the real desktop.
    if (desktopOverride.width > 0)
    {
        return desktopOverride;
    }
    SDL_DisplayMode mode;
    auto* window = AsSdl(EventState().mainWindow);
    // Display 0 is used without a window or when SDL returns a negative index, and a failed query
    // gives {0, 0}.
    const int display = window != nullptr ? SDL_GetWindowDisplayIndex(window) : 0;
    if (SDL_GetDesktopDisplayMode(display < 0 ? 0 : display, &mode) != 0)
    {
        return {};
    }
    // Sizes read as 16-bit values, as the window system reports them.
    return {static_cast<int16_t>(mode.w), static_cast<int16_t>(mode.h)};
}

void OverrideDesktopSizeForTesting(sSize size)
{
    desktopOverride = size;
}

void SetDisplayRequired(bool required)
{
    EventState().displayRequired = required;
    ApplyScreenSaver();
}

void ShowSystemCursor(bool show)
{
    SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE);
}

void GetCursorClientPosition(int& x, int& y)
{
    const sEventState& state = EventState();
    x = state.cursorX;
    y = state.cursorY;
}
} // namespace plat
