#pragma once

#include "data/ProfileStore.h"

#include <cstdint>

// How a player moves through the airports: the demo opens three of them one after the other, Bergamo first,
// and the game is won once all sixteen are completed. The menu's map, the end of the demo and the game's
// final win all ask here.
namespace progression
{
constexpr uint8_t kFirstLevel = 5;
constexpr uint8_t kSecondLevel = 8;
constexpr uint8_t kThirdLevel = 4;
constexpr uint8_t kFinalLevel = 15;
constexpr uint32_t kDemoLevels = (1u << kFirstLevel) | (1u << kSecondLevel) | (1u << kThirdLevel);
constexpr uint32_t kAllLevels = (1u << kLevelCount) - 1;

// Whether the level can be flown: the first demo airport always, each other one once the one before it is
// completed; nothing else. Without a profile only the first.
bool IsLevelAvailable(const Profile* profile, uint8_t level);
// Whether every demo airport is completed.
bool DemoCompleted(const Profile* profile);
// Whether the final-win screen is due: every level completed and the screen not yet seen.
bool FinalWinDue(const Profile* profile);
} // namespace progression
