#include "data/ProfileStore.h"

#include "data/SafeFileWrite.h"
#include "platform/portable/FileSystem.h"

#include <algorithm>
#include <limits>

cProfileStore g_profileStore;

namespace
{
constexpr const char* kSaveFileName = "gamedata.dat";
} // namespace

std::string NameOf(const NameField& field)
{
    return std::string(field.data(), std::find(field.begin(), field.end(), '\0'));
}

void SetName(NameField& field, std::string_view name)
{
    field.fill('\0');
    const std::string_view kept = name.substr(0, std::min(name.find('\0'), kMaxNameLength));
    std::copy(kept.begin(), kept.end(), field.begin());
}

void cProfileStore::Load()
{
    std::vector<uint8_t> bytes;
    const bool inFolder =
        !saveFolder.empty() && plat::ReadWholeFile(saveFolder + "\\" + kSaveFileName, bytes);
    if (inFolder || plat::ReadWholeFile(kSaveFileName, bytes))
    {
        Deserialise(bytes);
    }
}

bool cProfileStore::Save() const
{
    if (saveFolder.empty())
    {
        return false;
    }
    return WriteFileReplacing(saveFolder + "\\" + kSaveFileName, Serialise());
}

bool cProfileStore::AddHallOfFameEntry(std::string_view name, uint8_t level, uint32_t score)
{
    if (level >= kLevelCount)
    {
        return false;
    }
    auto& table = hallOfFame[level];
    // Ties rank below the existing entries, and a score of 0 never enters.
    const auto place = std::find_if(table.begin(), table.end(),
                                    [score](const HallOfFameEntry& entry) { return entry.score < score; });
    if (place == table.end())
    {
        return false;
    }
    std::move_backward(place, table.end() - 1, table.end());
    SetName(place->name, name);
    place->score = score;
    Save();
    return true;
}

void cProfileStore::CompleteLevel(uint8_t level, int64_t total, bool perfect)
{
    Profile* profile = CurrentProfile();
    if (profile == nullptr || level >= kLevelCount)
    {
        return;
    }
    // Scores are unsigned: a total below zero (more penalty than points) is worth nothing, not four billion.
    const uint32_t score =
        static_cast<uint32_t>(std::clamp<int64_t>(total, 0, std::numeric_limits<uint32_t>::max()));
    profile->levelsCompleted |= 1u << level;
    if (perfect)
    {
        profile->levelsPerfect |= 1u << level;
    }
    if (score > profile->bestScore[level])
    {
        profile->bestScore[level] = score;
        profile->bestScoreSum = 0;
        for (const uint32_t best : profile->bestScore)
        {
            profile->bestScoreSum += best;
        }
    }
    AddHallOfFameEntry(NameOf(profile->name), level, score);
    Save();
}

bool cProfileStore::CreateProfile(std::string_view name)
{
    if (profiles.size() >= std::numeric_limits<uint8_t>::max())
    {
        return false;
    }
    Profile profile;
    SetName(profile.name, name);
    profiles.push_back(profile);
    currentIndex = static_cast<uint8_t>(profiles.size() - 1);
    hasCurrent = true;
    return true;
}

void cProfileStore::DeleteCurrentProfile()
{
    if (CurrentProfile() == nullptr)
    {
        return;
    }
    profiles.erase(profiles.begin() + currentIndex);
    DeselectProfile();
}

void cProfileStore::DeselectProfile()
{
    currentIndex = 0;
    hasCurrent = false;
}

bool cProfileStore::SelectProfile(uint8_t index)
{
    if (index >= profiles.size())
    {
        return false;
    }
    currentIndex = index;
    hasCurrent = true;
    return true;
}

Profile* cProfileStore::CurrentProfile()
{
    return hasCurrent && currentIndex < profiles.size() ? &profiles[currentIndex] : nullptr;
}

const Profile* cProfileStore::CurrentProfile() const
{
    return hasCurrent && currentIndex < profiles.size() ? &profiles[currentIndex] : nullptr;
}
