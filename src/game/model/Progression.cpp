/*
 * Answers progression questions from levelsCompleted, where bit n set means level n is completed;
 * a missing profile counts as nothing completed.
 */
#include "game/model/Progression.h"

namespace progression
{
bool IsLevelAvailable(const Profile* profile, uint8_t level)
{
    const uint32_t completed = profile != nullptr ? profile->levelsCompleted : 0;
    switch (level)
    {
    case kFirstLevel:
        return true;
    case kSecondLevel:
        return (completed & (1u << kFirstLevel)) != 0;
    case kThirdLevel:
        return (completed & (1u << kSecondLevel)) != 0;
    default:
        return false;
    }
}

bool DemoCompleted(const Profile* profile)
{
    return profile != nullptr && (profile->levelsCompleted & kDemoLevels) == kDemoLevels;
}

bool FinalWinDue(const Profile* profile)
{
    // Exact equality: every level bit set and none above.
    return profile != nullptr && profile->levelsCompleted == kAllLevels && profile->finalScreenSeen == 0;
}
} // namespace progression
