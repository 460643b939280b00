#pragma once

#include "platform/Messages.h"

// Reacts to one window message.
void WindowProcedure(const plat::sMessage& message);
