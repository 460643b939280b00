#pragma once

#include "platform/Messages.h"

// Reacts to one window message.
void WindowProcedure(const plat::sMessage& message);

// Takes the next window message, if any: the platform's, or during a replay the recorded one.
bool NextMessage(plat::sMessage& message);
