#pragma once

#include <cstdint>

// Window messages as the game's window procedure knows them. The platform turns its own events into these.
namespace plat
{
enum : uint32_t
{
    kMsgDestroy = 0x0002,
    kMsgSize = 0x0005,
    kMsgSetFocus = 0x0007,
    kMsgKillFocus = 0x0008,
    kMsgClose = 0x0010,
    kMsgQuit = 0x0012,
    kMsgChar = 0x0102,
    kMsgEnterSizeMove = 0x0231,
    kMsgExitSizeMove = 0x0232,
};

// wParam of kMsgSize when the window was minimised; any other value means restored or resized.
constexpr uint32_t kSizeRestored = 0;
constexpr uint32_t kSizeMinimized = 1;

struct sMessage
{
    uint32_t message = 0;
    uint32_t wParam = 0;
};

// Takes the next message, if any, pumping platform events as needed. Events that are not messages (mouse
// motion, keys, buttons) are absorbed into the input devices' state on the way.
bool PeekMessage(sMessage& out);

// Queues kMsgQuit with the given code; it is retrieved after the messages already waiting.
void PostQuitMessage(int exitCode);

// Modal error box with the caption "Error!"; written to stderr when no box can be shown.
void ShowErrorMessage(const char* text);
} // namespace plat
