#pragma once

#include "ui/WindowObject.h"

#include <cstdint>

// Owners switch window objects by their flag bits (Hidden by default).
template <typename Object> void SetFlag(Object& object, uint8_t flag = IWindowObject::Hidden)
{
    object.flags = static_cast<uint8_t>(object.flags | flag);
}

template <typename Object> void ClearFlag(Object& object, uint8_t flag = IWindowObject::Hidden)
{
    object.flags = static_cast<uint8_t>(object.flags & ~flag);
}
