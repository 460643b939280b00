/*
 * Holds the player profiles and the per-level hall-of-fame tables and keeps them in one save file.
 * Load reads the file, sets aside one it cannot use and queues a notice. Save replaces the file
 * through WriteFileReplacing and refuses once a bad file could not be moved. Errors are sorted
 * into failure kinds by their codes, and callers collect the queued notices with TakeNotices.
 */
#include "data/ProfileStore.h"

#include "data/SafeFileWrite.h"
#include "platform/portable/FileSystem.h"

#include <algorithm>
#include <cerrno>
#include <limits>
#include <optional>

cProfileStore g_profileStore;

namespace
{
constexpr const char* kSaveFileName = "gamedata.dat";
constexpr const char* kTemporarySuffix = ".tmp";
// A file that could not be used is kept as gamedata.dat.unreadable-<date and time>.
constexpr const char* kSetAsideSuffix = ".unreadable-";

// EDQUOT exists only on some platforms; without it no error counts as an exceeded quota.
bool IsQuotaExceeded([[maybe_unused]] const std::error_code& error)
{
#ifdef EDQUOT
    return error == std::error_condition(EDQUOT, std::generic_category());
#else
    return false;
#endif
}

// Tests run in order and the first match decides; an empty error code matches none and gives
// Other.
eSaveFailure ClassifyFailure(const std::error_code& error)
{
    if (error == std::errc::no_space_on_device || IsQuotaExceeded(error))
    {
        return eSaveFailure::DiskFull;
    }
    if (error == std::errc::read_only_file_system)
    {
        return eSaveFailure::ReadOnly;
    }
    if (error == std::errc::permission_denied || error == std::errc::operation_not_permitted)
    {
        return eSaveFailure::NoPermission;
    }
    if (error == std::errc::is_a_directory || error == std::errc::directory_not_empty)
    {
        return eSaveFailure::FolderInTheWay;
    }
    if (error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory)
    {
        return eSaveFailure::NoFolder;
    }
    return eSaveFailure::Other;
}
} // namespace

std::string NameOf(const NameField& field)
{
    // The name ends at the first zero byte, or at the field's end when the field holds none.
    return std::string(field.data(), std::find(field.begin(), field.end(), '\0'));
}

void SetName(NameField& field, std::string_view name)
{
    field.fill('\0');
    // The name is cut at an embedded zero and at kMaxNameLength characters.
    const std::string_view kept = name.substr(0, std::min(name.find('\0'), kMaxNameLength));
    std::copy(kept.begin(), kept.end(), field.begin());
}

std::string cProfileStore::SaveFilePath() const
{
    return saveFolder + "\\" + kSaveFileName;
}

void cProfileStore::Load()
{
    // Without a save folder, only a save in the working folder is read; nothing is removed or set
    // aside, and Save does nothing.
    if (saveFolder.empty())
    {
        LoadFromWorkingFolder();
        return;
    }
    const std::string path = SaveFilePath();
    // A save killed midway leaves its temporary file; the file it was to replace is whole.
    plat::RemoveFile(path + kTemporarySuffix);
    std::vector<uint8_t> bytes;
    std::error_code error;
    if (plat::ReadWholeFile(path, bytes, error))
    {
        const eSaveFileCondition condition = Deserialise(bytes);
        if (condition != eSaveFileCondition::Intact)
        {
            // PartlyKept is used only when a damaged file still yielded profiles; other files that
            // are not intact are reported as SetAside.
            const bool kept = condition == eSaveFileCondition::Damaged && !profiles.empty();
            SetAside(kept ? sSaveNotice::eKind::PartlyKept : sSaveNotice::eKind::SetAside);
        }
        return;
    }
    // A folder in the file's place is no save file: it is left alone, and saving says why it cannot save.
    if (error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory ||
        error == std::errc::is_a_directory)
    {
        LoadFromWorkingFolder();
        return;
    }
    // Any other read error moves the file aside unread instead of letting a later save overwrite
    // it.
    SetAside(sSaveNotice::eKind::SetAside);
}

void cProfileStore::LoadFromWorkingFolder()
{
    std::vector<uint8_t> bytes;
    if (plat::ReadWholeFile(kSaveFileName, bytes))
    {
        // The condition is ignored here: a working-folder file is never set aside.
        Deserialise(bytes);
    }
}

void cProfileStore::SetAside(sSaveNotice::eKind kind)
{
    const std::string path = SaveFilePath();
    std::error_code error;
    const std::optional<std::string> aside =
        plat::MoveAside(path, path + kSetAsideSuffix + plat::DateTimeStamp(), error);
    // When the file cannot be moved, saving stops, so Save never replaces a file that was neither
    // read nor kept.
    if (!aside)
    {
        savingStopped = true;
        Notice(sSaveNotice::eKind::NotSetAside, "", error);
        return;
    }
    // Only the part after the last '/' is kept. A path without '/' gives npos + 1, which is 0, and
    // so keeps the whole path.
    Notice(kind, aside->substr(aside->find_last_of('/') + 1), {});
}

void cProfileStore::Notice(sSaveNotice::eKind kind, const std::string& keptAs, const std::error_code& error)
{
    sSaveNotice notice;
    notice.kind = kind;
    notice.folder = plat::NormalisePath(saveFolder);
    notice.keptAs = keptAs;
    notice.failure = ClassifyFailure(error);
    notice.reason = error ? error.message() : std::string();
    notices.push_back(std::move(notice));
}

std::vector<sSaveNotice> cProfileStore::TakeNotices()
{
    std::vector<sSaveNotice> taken;
    taken.swap(notices);
    return taken;
}

bool cProfileStore::Save()
{
    if (saveFolder.empty() || savingStopped)
    {
        return false;
    }
    std::error_code error;
    if (WriteFileReplacing(SaveFilePath(), Serialise(), error))
    {
        return true;
    }
    const eSaveFailure failure = ClassifyFailure(error);
    // Each kind of failure is reported once per store; later failures of the same kind only return
    // false.
    bool& noticed = failureNoticed[static_cast<size_t>(failure)];
    if (!noticed)
    {
        noticed = true;
        Notice(sSaveNotice::eKind::SaveFailed, "", error);
    }
    return false;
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
    // Entries from place on shift down one slot, and the last entry drops out.
    std::move_backward(place, table.end() - 1, table.end());
    SetName(place->name, name);
    place->score = score;
    // The result of Save is not passed on: the entry counts as added even when the file could not
    // be written.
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
    // One bit per level: completing level 3 sets the bit worth 8.
    profile->levelsCompleted |= 1u << level;
    if (perfect)
    {
        profile->levelsPerfect |= 1u << level;
    }
    if (score > profile->bestScore[level])
    {
        profile->bestScore[level] = score;
        // The sum is rebuilt from all best scores instead of being adjusted.
        profile->bestScoreSum = 0;
        for (const uint32_t best : profile->bestScore)
        {
            profile->bestScoreSum += best;
        }
    }
    // Every completion is offered to the hall of fame with the clamped score, so a total of 0 or
    // below never enters it.
    AddHallOfFameEntry(NameOf(profile->name), level, score);
    Save();
}

bool cProfileStore::CreateProfile(std::string_view name)
{
    if (profiles.size() >= kMaxProfileCount)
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
