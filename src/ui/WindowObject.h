#pragma once

#include <cstdint>

// The widget kit's common base: screens, buttons and message boxes, placed by their top-left corner in
// virtual units. Owners switch them with the flag bits; there is no show or hide operation.
class IWindowObject
{
public:
    enum : uint8_t
    {
        Hidden = 0x01,   // draws nothing and ignores the mouse
        Disabled = 0x02, // draws but ignores the mouse; a button keeps its state
    };

    virtual ~IWindowObject() = default;
    virtual void Render() = 0;
    virtual int GetWidth() = 0;
    virtual int GetHeight() = 0;
};
