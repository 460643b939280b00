#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

constexpr int kLevelCount = 16;
constexpr int kHallOfFameSize = 10;
// Players who can share the game; a save file claiming more is damaged.
constexpr size_t kMaxProfileCount = 6;

// Names in profiles and the hall of fame: at most 11 characters and a terminating zero.
using NameField = std::array<char, 12>;
constexpr size_t kMaxNameLength = 11;

// The name as a string: up to its terminator, and never past the field.
std::string NameOf(const NameField& field);
// Clears the field and copies at most kMaxNameLength characters of name into it.
void SetName(NameField& field, std::string_view name);

// One player's progress and difficulty; a new profile is all zeros except its name.
struct Profile
{
    NameField name{};
    uint32_t levelsOpened = 0;    // bit n: level n started; 0 = not begun playing
    uint32_t levelsCompleted = 0; // bit n: level n won
    uint32_t levelsPerfect = 0;   // bit n: level n won without error penalty
    uint32_t tutorialsSeen = 0;   // bit k: tutorial message k shown
    std::array<uint32_t, kLevelCount> bestScore{};
    uint64_t bestScoreSum = 0;
    uint8_t difficulty = 0; // 0 Easy, 1 Normal, 2 Hard, 3 Impossible
    uint8_t finalScreenSeen = 0;
};

// A score of 0 marks an empty entry.
struct HallOfFameEntry
{
    NameField name{};
    uint32_t score = 0;
};

// Why a save could not be written, as far as the player can do something about it.
enum class eSaveFailure : uint8_t
{
    DiskFull,
    ReadOnly,
    NoPermission,
    FolderInTheWay, // a folder stands where the file belongs
    NoFolder,       // the save folder is gone
    Other,
};
constexpr size_t kSaveFailureKinds = 6;

// What the player must be told about the save file; the menu shows it.
struct sSaveNotice
{
    enum class eKind : uint8_t
    {
        SetAside,    // unreadable or unrecognised: kept under another name; the game starts afresh
        PartlyKept,  // damaged: what could be trusted was loaded; the file was kept under another name
        NotSetAside, // unreadable and it could not be moved away: nothing is saved in this run
        SaveFailed,  // a save was not written; the file saved before is whole
    };

    eKind kind = eKind::SetAside;
    std::string folder;     // the save folder
    std::string keptAs;     // SetAside, PartlyKept: the file's new name in the folder
    eSaveFailure failure{}; // NotSetAside, SaveFailed
    std::string reason;     // the system's words for the failure

    bool operator==(const sSaveNotice&) const = default;
};

// What a save file's bytes were found to be.
enum class eSaveFileCondition : uint8_t
{
    Intact,       // read whole (values outside their ranges are brought into them)
    Damaged,      // of a known format, but counts or sizes do not add up: what can be trusted was read
    Unrecognised, // not a save file of any known format: nothing was read
};

// Everything remembered between runs: profiles, hall of fame and settings, kept in <save
// folder>/gamedata.dat.
class cProfileStore
{
public:
    // The folder holding gamedata.dat (the game's save folder). Without one, nothing is saved.
    void SetSaveFolder(const std::string& folder) { saveFolder = folder; }

    // Replaces the store by the save file (the save folder's, else the working directory's); without a
    // readable file the defaults stay. Reads the current and the previous format. A save file that exists but
    // cannot be read, is not recognised or is damaged is never overwritten: it is moved aside under a new
    // name and a notice says so. A temporary file left by an interrupted save is removed.
    void Load();
    // Writes the whole file in the current format; an interrupted or failed save leaves the previous file
    // intact. A failure is noticed once per kind in a run.
    bool Save();
    // The notices gathered since the last call, oldest first.
    std::vector<sSaveNotice> TakeNotices();

    // True when the score entered the level's top ten (and the file was saved).
    bool AddHallOfFameEntry(std::string_view name, uint8_t level, uint32_t score);
    // Records a won level for the current profile: progress bits, best score, hall of fame, then saves. A
    // negative total counts as 0.
    void CompleteLevel(uint8_t level, int64_t total, bool perfect);

    // Appends a zeroed profile with the name (cut to 11 characters) and makes it current; false when there
    // are kMaxProfileCount profiles already.
    bool CreateProfile(std::string_view name);
    // Removes the current profile; afterwards the index is 0 and no profile is current.
    void DeleteCurrentProfile();
    bool SelectProfile(uint8_t index);
    // Index 0 and no profile current (while a new one is being named).
    void DeselectProfile();

    // The current profile, or none.
    Profile* CurrentProfile();
    const Profile* CurrentProfile() const;
    uint8_t CurrentIndex() const { return currentIndex; }
    uint8_t ProfileCount() const { return static_cast<uint8_t>(profiles.size()); }
    const std::vector<Profile>& Profiles() const { return profiles; }

    // Per level index, the ten best results, best first.
    std::array<std::array<HallOfFameEntry, kHallOfFameSize>, kLevelCount> hallOfFame{};
    uint8_t effectsVolumeSetting = 100; // 0 ... 100
    uint8_t musicVolumeSetting = 50;    // 0 ... 100
    uint8_t fullScreen = 1;             // 0 or 1
    uint8_t speedUnits = 0;             // 0 km/h, otherwise knots

    std::vector<uint8_t> Serialise() const;
    // Fills a default store from the bytes of a save file; what cannot be read completely or trusted keeps
    // its default.
    eSaveFileCondition Deserialise(const std::vector<uint8_t>& bytes);

private:
    std::string SaveFilePath() const;
    // The file in the working directory, where saves were once kept; it is only ever read.
    void LoadFromWorkingFolder();
    // Moves the save file aside and notices it; when it cannot be moved, saving stops for this run.
    void SetAside(sSaveNotice::eKind kind);
    void Notice(sSaveNotice::eKind kind, const std::string& keptAs, const std::error_code& error);

    std::string saveFolder;
    std::vector<Profile> profiles;
    uint8_t currentIndex = 0;
    // Deleting a profile leaves index 0 with no profile current, so the index alone cannot say.
    bool hasCurrent = false;
    // A save file that could be neither read nor moved aside must not be overwritten.
    bool savingStopped = false;
    std::array<bool, kSaveFailureKinds> failureNoticed{};
    std::vector<sSaveNotice> notices;
};

// The one store of the process; it exists, with defaults, before start-up.
extern cProfileStore g_profileStore;
