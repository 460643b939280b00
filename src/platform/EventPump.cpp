#include "platform/EventState.h"
#include "platform/KeyCodes.h"

#include <SDL.h>
#include <cstdio>
#include <cstring>

namespace plat
{
namespace
{
void Post(uint32_t message, uint32_t wParam)
{
    EventState().posted.push_back({message, wParam});
}

void OnFocus(bool focused)
{
    EventState().focused = focused;
    ApplyScreenSaver();
    Post(focused ? kMsgSetFocus : kMsgKillFocus, 0);
}

void TranslateWindowEvent(const SDL_WindowEvent& event)
{
    switch (event.event)
    {
    case SDL_WINDOWEVENT_CLOSE:
        Post(kMsgClose, 0);
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
        EventState().minimised = true;
        Post(kMsgSize, kSizeMinimized);
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        EventState().minimised = false;
        Post(kMsgSize, kSizeRestored);
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        OnFocus(true);
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        OnFocus(false);
        break;
    case SDL_WINDOWEVENT_MOVED:
        // The move has ended by the time the event arrives.
        Post(kMsgExitSizeMove, 0);
        break;
    case SDL_WINDOWEVENT_DISPLAY_CHANGED:
        EventState().displayChanged = true;
        break;
    default:
        break;
    }
}

void TranslateKey(const SDL_KeyboardEvent& event, bool down)
{
    const uint8_t code = TranslateScancode(event.keysym.scancode);
    if (code != 0)
    {
        EventState().keys[code] = down ? 0x80 : 0x00;
        if (down)
        {
            EventState().keysPressed[code] = 0x80;
        }
    }
    if (!down)
    {
        return;
    }
    // Text input brings the printable characters; Backspace and Enter arrive as control characters.
    if (event.keysym.sym == SDLK_BACKSPACE)
    {
        Post(kMsgChar, 8);
    }
    else if (event.keysym.sym == SDLK_RETURN || event.keysym.sym == SDLK_KP_ENTER)
    {
        Post(kMsgChar, 13);
    }
}

void TranslateText(const SDL_TextInputEvent& event)
{
    for (size_t i = 0; i < sizeof event.text && event.text[i] != '\0'; ++i)
    {
        const auto byte = static_cast<unsigned char>(event.text[i]);
        if (byte < 0x80)
        {
            Post(kMsgChar, byte);
        }
    }
}

// Mouse buttons in the game's numbering: 0 left, 1 right, 2 middle, then the extra buttons.
int TranslateButton(uint8_t button)
{
    switch (button)
    {
    case SDL_BUTTON_LEFT:
        return 0;
    case SDL_BUTTON_RIGHT:
        return 1;
    case SDL_BUTTON_MIDDLE:
        return 2;
    case SDL_BUTTON_X1:
        return 3;
    case SDL_BUTTON_X2:
        return 4;
    default:
        return -1;
    }
}

void TranslateEvent(const SDL_Event& event)
{
    sEventState& state = EventState();
    switch (event.type)
    {
    case SDL_QUIT: // also SIGINT and SIGTERM
        Post(kMsgClose, 0);
        break;
    case SDL_WINDOWEVENT:
        TranslateWindowEvent(event.window);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        TranslateKey(event.key, event.type == SDL_KEYDOWN);
        break;
    case SDL_TEXTINPUT:
        TranslateText(event.text);
        break;
    case SDL_MOUSEMOTION:
        // Motion counts only while the game has focus, as a foreground-only device would see it.
        if (state.focused)
        {
            state.mouse.dx += event.motion.xrel;
            state.mouse.dy += event.motion.yrel;
        }
        state.cursorX = event.motion.x;
        state.cursorY = event.motion.y;
        break;
    case SDL_MOUSEWHEEL:
        if (state.focused)
        {
            state.mouse.wheel += event.wheel.y * 120; // one notch, as wheel deltas are counted
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (const int button = TranslateButton(event.button.button); button >= 0)
        {
            const bool down = event.type == SDL_MOUSEBUTTONDOWN;
            state.mouse.buttons[button] = down ? 0x80 : 0x00;
            if (down)
            {
                state.buttonsPressed[button] = 0x80;
            }
        }
        break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
        state.renderReset = true;
        break;
    default:
        break;
    }
}
} // namespace

sEventState& EventState()
{
    static sEventState state;
    return state;
}

void ApplyScreenSaver()
{
    // The screen saver stays off while the game has focus, and always when the display is required.
    const sEventState& state = EventState();
    if (state.focused || state.displayRequired)
    {
        SDL_DisableScreenSaver();
    }
    else
    {
        SDL_EnableScreenSaver();
    }
}

bool InitVideo()
{
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0)
    {
        return true;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
    {
        std::fprintf(stderr, "Couldn't open the window system: %s\n", SDL_GetError());
        return false;
    }
    // Without a display SDL quietly falls back to drawing off screen; a player would see nothing, so that
    // counts as no window system unless it was asked for by name.
    const char* requested = SDL_getenv("SDL_VIDEODRIVER");
    if ((requested == nullptr || *requested == '\0') &&
        std::strcmp(SDL_GetCurrentVideoDriver(), "offscreen") == 0)
    {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        std::fprintf(stderr, "Couldn't open the window system: no display found\n");
        return false;
    }
    return true;
}

bool PeekMessage(sMessage& out)
{
    std::deque<sMessage>& posted = EventState().posted;
    SDL_Event event;
    while (posted.empty() && SDL_WasInit(SDL_INIT_EVENTS) != 0 && SDL_PollEvent(&event) != 0)
    {
        TranslateEvent(event);
    }
    if (posted.empty())
    {
        return false;
    }
    out = posted.front();
    posted.pop_front();
    return true;
}

void PostQuitMessage(int exitCode)
{
    Post(kMsgQuit, static_cast<uint32_t>(exitCode));
}

void ShowErrorMessage(const char* text)
{
    // The dummy and offscreen drivers have no screen to show a box on, and a box could block a headless run.
    // Before the window system is up (a game started without its files), the driver asked for decides.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver == nullptr)
    {
        driver = SDL_getenv("SDL_VIDEODRIVER");
    }
    const bool headless =
        driver != nullptr && (std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0);
    auto* window = static_cast<SDL_Window*>(EventState().mainWindow);
    if (headless || SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Error!", text, window) != 0)
    {
        std::fprintf(stderr, "Error! %s\n", text);
    }
}
} // namespace plat
