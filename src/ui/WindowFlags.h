#pragma once

#include "ui/WindowObject.h"

#include <cstdint>

// Owners switch window objects by their flag bits (Hidden by default). An object going out of sight makes
// the pointer forget its buttons, so that each sounds again when it comes back under the pointer.
template <typename Object> void SetFlag(Object& object, uint8_t flag = IWindowObject::Hidden)
{
    object.flags = static_cast<uint8_t>(object.flags | flag);
    if ((flag & IWindowObject::Hidden) != 0)
    {
        object.ForgetHover();
    }
}

template <typename Object> void ClearFlag(Object& object, uint8_t flag = IWindowObject::Hidden)
{
    object.flags = static_cast<uint8_t>(object.flags & ~flag);
}
