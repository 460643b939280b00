/*
 * Exercises cProfileStore, which keeps up to six profiles, a hall of fame of ten entries for each
 * of sixteen levels, and four one-byte settings, and saves them to gamedata.dat in its save
 * folder. The tests pin the byte layout: a four-byte format mark, a four-byte record size, a
 * profile count, 112-byte records, the current index, 16-byte hall-of-fame entries and the
 * settings. They also check that the previous 104-byte-record format is converted. Each test pairs
 * a temporary folder with a store, and Reload drops the in-memory store so that what follows comes
 * only from disk; damaged files are read as far as they can be trusted and moved aside with a
 * notice.
 */
#include "data/ProfileStore.h"

#include "support/TempFolder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <optional>

namespace
{
void PutU32(std::vector<uint8_t>& bytes, size_t at, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
    {
        bytes[at + i] = static_cast<uint8_t>(value >> (8 * i));
    }
}

uint32_t GetU32(const std::vector<uint8_t>& bytes, size_t at)
{
    return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | uint32_t(bytes[at + 3]) << 24;
}

struct StoreInFolder
{
    StoreInFolder() { store.SetSaveFolder(folder.path); }
    void Reload()
    {
        // Assigning a fresh store drops everything held in memory, so the checks that follow see
        // only what Load reads back from the folder.
        store = cProfileStore();
        store.SetSaveFolder(folder.path);
        store.Load();
    }

    cTempFolder folder;
    cProfileStore store;
};

// A store with two profiles and some of everything, saved.
void FillTwoProfiles(cProfileStore& store)
{
    // CreateProfile makes the new profile current, so Bob stays current until SelectProfile(0)
    // picks Alice again.
    store.CreateProfile("Alice");
    store.CurrentProfile()->bestScore[15] = 900;
    store.CurrentProfile()->difficulty = 2;
    store.CreateProfile("Bob");
    store.CurrentProfile()->levelsOpened = 0x21;
    store.SelectProfile(0);
    // Level 3's top entry; once saved, its score lands at byte 234 + 30 * 16 + 12.
    store.hallOfFame[3][0] = {{'A', 'l', 'i', 'c', 'e'}, 1234};
    store.effectsVolumeSetting = 30;
    store.musicVolumeSetting = 70;
    store.fullScreen = 0;
    store.speedUnits = 1;
}
} // namespace

TEST(ProfileStore, WithoutFileTheDefaultsStayAndTheFirstSaveWritesTheEmptyLayout)
{
    StoreInFolder s;
    s.store.Load();
    EXPECT_EQ(s.store.ProfileCount(), 0);
    EXPECT_EQ(s.store.CurrentProfile(), nullptr);
    EXPECT_EQ(s.store.effectsVolumeSetting, 100);
    EXPECT_EQ(s.store.musicVolumeSetting, 50);
    EXPECT_EQ(s.store.fullScreen, 1);
    EXPECT_EQ(s.store.speedUnits, 0);
    ASSERT_TRUE(s.store.Save());
    const auto bytes = s.folder.Read("gamedata.dat");
    // 2574 = 4 mark + 4 record size + 1 count + 0 records + 1 current index + 2560 hall of fame
    // (16 levels x 10 entries x 16 bytes) + 4 settings, which sit at bytes 2570 to 2573.
    ASSERT_EQ(bytes.size(), 2574u);
    EXPECT_EQ(GetU32(bytes, 0), 2572u);
    EXPECT_EQ(GetU32(bytes, 4), 112u);
    EXPECT_EQ(bytes[8], 0);
    EXPECT_EQ(bytes[2570], 100);
    EXPECT_EQ(bytes[2571], 50);
    EXPECT_EQ(bytes[2572], 1);
    // Save writes through a temporary file, which is gone once the save succeeds.
    EXPECT_FALSE(s.folder.Exists("gamedata.dat.tmp"));
}

TEST(ProfileStore, TwoProfilesSaveAtTheirOffsetsAndLoadBack)
{
    StoreInFolder s;
    FillTwoProfiles(s.store);
    ASSERT_TRUE(s.store.Save());
    const auto bytes = s.folder.Read("gamedata.dat");
    // Two 112-byte records add 224 bytes, moving the current index to 233, the hall of fame to 234
    // and the settings to 2794.
    ASSERT_EQ(bytes.size(), 2798u);
    EXPECT_EQ(bytes[8], 2);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&bytes[9])), "Alice");
    // Within a record, the name is at 0, levelsOpened at 12, bestScore[] from 28 in four-byte
    // steps and difficulty at 104; this reads bestScore[15] of the first record.
    EXPECT_EQ(GetU32(bytes, 9 + 28 + 4 * 15), 900u);
    EXPECT_EQ(bytes[9 + 104], 2);
    // levelsOpened of the second record, which starts at 9 + 112.
    EXPECT_EQ(GetU32(bytes, 9 + 112 + 12), 0x21u);
    EXPECT_EQ(bytes[233], 0);                            // current index
    EXPECT_EQ(GetU32(bytes, 234 + 30 * 16 + 12), 1234u); // level 3's first hall-of-fame entry
    EXPECT_EQ(bytes[2794], 30);
    EXPECT_EQ(bytes[2797], 1);

    s.Reload();
    // Loading and serialising again gives the same bytes, so the round trip loses and rewrites
    // nothing.
    EXPECT_EQ(s.store.Serialise(), bytes);
    ASSERT_NE(s.store.CurrentProfile(), nullptr);
    EXPECT_EQ(NameOf(s.store.CurrentProfile()->name), "Alice");
}

TEST(ProfileStore, PreviousFormatIsConvertedOnLoadAndSavedInTheCurrentOne)
{
    // Previous layout: 104-byte records and a hall of fame of 15 levels (2400 bytes), which makes
    // 2518 bytes for one profile.
    std::vector<uint8_t> old(4 + 4 + 1 + 104 + 1 + 2400 + 4, 0);
    PutU32(old, 0, 2412);
    PutU32(old, 4, 104);
    old[8] = 1;
    const size_t record = 9;
    std::copy_n("Old", 3, &old[record]);
    PutU32(old, record + 12, 0x3F);                 // levelsOpened
    PutU32(old, record + 24, 0x7);                  // tutorialsSeen
    PutU32(old, record + 28 + size_t{4} * 14, 555); // bestScore[14]
    PutU32(old, record + 88, 555);                  // bestScoreSum
    old[record + 96] = 3;                           // difficulty
    old[record + 97] = 1;                           // padding, not finalScreenSeen
    old[113] = 0;                                   // current index
    // Here the hall of fame starts at 9 + 104 + 1 = 114, and level 14's first entry is entry 140.
    PutU32(old, 114 + 140 * 16 + 12, 777);          // level 14's first hall-of-fame entry
    old[2514] = 40;
    old[2517] = 1;

    StoreInFolder s;
    s.folder.Write("gamedata.dat", old);
    s.store.Load();
    ASSERT_EQ(s.store.ProfileCount(), 1);
    const Profile& p = *s.store.CurrentProfile();
    EXPECT_EQ(NameOf(p.name), "Old");
    EXPECT_EQ(p.levelsOpened, 0x3Fu);
    EXPECT_EQ(p.tutorialsSeen, 0x7u);
    EXPECT_EQ(p.bestScore[14], 555u);
    // The sixteenth level, which the old format lacks, starts empty.
    EXPECT_EQ(p.bestScore[15], 0u);
    EXPECT_EQ(p.bestScoreSum, 555u);
    EXPECT_EQ(p.difficulty, 3);
    EXPECT_EQ(p.finalScreenSeen, 0);
    EXPECT_EQ(s.store.hallOfFame[14][0].score, 777u);
    EXPECT_EQ(s.store.hallOfFame[15][0].score, 0u);
    EXPECT_EQ(s.store.effectsVolumeSetting, 40);
    EXPECT_EQ(s.store.speedUnits, 1);

    ASSERT_TRUE(s.store.Save());
    const auto bytes = s.folder.Read("gamedata.dat");
    // Saved in the current layout: the 2574-byte empty layout plus one 112-byte record.
    EXPECT_EQ(bytes.size(), 2574u + 112u);
    EXPECT_EQ(GetU32(bytes, 0), 2572u);
}

TEST(ProfileStore, HallOfFameKeepsTheTenBestWithTiesBelow)
{
    StoreInFolder s;
    // Each level keeps ten entries sorted from the highest score, and an accepted entry is saved
    // at once.
    EXPECT_TRUE(s.store.AddHallOfFameEntry("five", 2, 500));
    EXPECT_TRUE(s.store.AddHallOfFameEntry("seven", 2, 700));
    EXPECT_TRUE(s.store.AddHallOfFameEntry("six", 2, 600));
    // A tie goes below the entry already holding that score, and a name keeps only its first 11
    // characters.
    EXPECT_TRUE(s.store.AddHallOfFameEntry("six again, long name", 2, 600));
    // Zero scores and levels past 15 are refused.
    EXPECT_FALSE(s.store.AddHallOfFameEntry("zero", 2, 0));
    EXPECT_FALSE(s.store.AddHallOfFameEntry("level", 16, 900));
    const auto& table = s.store.hallOfFame[2];
    const char* names[] = {"seven", "six", "six again, ", "five"};
    const uint32_t scores[] = {700, 600, 600, 500};
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_EQ(NameOf(table[i].name), names[i]);
        EXPECT_EQ(table[i].score, scores[i]);
    }
    EXPECT_EQ(table[4].score, 0u);
    EXPECT_TRUE(s.folder.Exists("gamedata.dat"));

    // Ten higher scores push out all four earlier entries, leaving 1000 as the lowest score of a
    // full table.
    for (uint32_t score = 1000; score < 1010; ++score)
    {
        EXPECT_TRUE(s.store.AddHallOfFameEntry("x", 2, score));
    }
    EXPECT_EQ(table[9].score, 1000u);
    // With the file removed, a refused entry is shown to trigger no save, because the file does
    // not come back.
    std::filesystem::remove(s.folder.File("gamedata.dat"));
    EXPECT_FALSE(s.store.AddHallOfFameEntry("eleventh", 2, 999));
    EXPECT_FALSE(s.folder.Exists("gamedata.dat"));
}

TEST(ProfileStore, CreateSelectAndDeleteFollowTheCurrentProfile)
{
    StoreInFolder s;
    // Names longer than 11 characters are cut to 11.
    EXPECT_TRUE(s.store.CreateProfile("ABCDEFGHIJKLMNOP"));
    EXPECT_EQ(NameOf(s.store.CurrentProfile()->name), "ABCDEFGHIJK");
    s.store.CreateProfile("Second");
    s.store.CreateProfile("Third");
    EXPECT_EQ(s.store.CurrentIndex(), 2);
    EXPECT_FALSE(s.store.SelectProfile(3));
    EXPECT_TRUE(s.store.SelectProfile(1));
    // Deleting the current profile (Second) shifts Third to index 1 and leaves no profile current,
    // though the index reads 0.
    s.store.DeleteCurrentProfile();
    EXPECT_EQ(s.store.ProfileCount(), 2);
    EXPECT_EQ(s.store.CurrentIndex(), 0);
    EXPECT_EQ(s.store.CurrentProfile(), nullptr);
    EXPECT_EQ(NameOf(s.store.Profiles()[1].name), "Third");
    EXPECT_FALSE(s.folder.Exists("gamedata.dat")); // deleting changes only memory
}

TEST(ProfileStore, CompletedLevelRecordsProgressAndNeverANegativeTotal)
{
    StoreInFolder s;
    s.store.CreateProfile("Pilot");
    s.store.CurrentProfile()->bestScore[0] = 100;
    // CompleteLevel sets the level's completed bit, and its perfect bit when asked. It raises
    // bestScore, recomputes bestScoreSum (100 + 300 = 400) and enters the score in that level's
    // hall of fame.
    s.store.CompleteLevel(4, 300, true);
    const Profile& p = *s.store.CurrentProfile();
    EXPECT_EQ(p.levelsCompleted, 1u << 4);
    EXPECT_EQ(p.levelsPerfect, 1u << 4);
    EXPECT_EQ(p.bestScore[4], 300u);
    EXPECT_EQ(p.bestScoreSum, 400u);
    EXPECT_EQ(s.store.hallOfFame[4][0].score, 300u);

    // A negative score still marks the level completed, but it leaves bestScore at 0 and adds no
    // hall-of-fame entry.
    s.store.CompleteLevel(7, -50, false);
    EXPECT_EQ(p.levelsCompleted, (1u << 4) | (1u << 7));
    EXPECT_EQ(p.levelsPerfect, 1u << 4);
    EXPECT_EQ(p.bestScore[7], 0u);
    EXPECT_EQ(s.store.hallOfFame[7][0].score, 0u);
    // Reloading shows that CompleteLevel saved its result.
    s.Reload();
    EXPECT_EQ(s.store.CurrentProfile()->levelsCompleted, (1u << 4) | (1u << 7));
}

// Every save file the game finds but cannot use whole: what it keeps, whether the file is moved aside (kept
// byte for byte under a new name that never replaces an earlier one), what the player is told, and that the
// next save writes a fresh file beside the kept one without touching it.
TEST(ProfileStore, DamagedSaveFilesAreSetAsideAndWhatCanBeTrustedIsKept)
{
    StoreInFolder s;
    FillTwoProfiles(s.store);
    const std::vector<uint8_t> good = s.store.Serialise();
    // A prefix of the good file, for files cut short.
    const auto cut = [&](size_t length) { return std::vector<uint8_t>(good.begin(), good.begin() + length); };
    const auto patched = [&](std::vector<uint8_t> bytes, size_t at, uint8_t value)
    {
        bytes[at] = value;
        return bytes;
    };
    // A fixed linear congruential sequence, so the random file is the same on every run.
    std::vector<uint8_t> random(3000);
    uint32_t x = 7;
    for (uint8_t& b : random)
    {
        x = x * 1103515245u + 12345u;
        b = static_cast<uint8_t>(x >> 16);
    }
    // Six profiles. The count byte is then set to 7 and a seventh 112-byte record of 'S' is
    // inserted after the sixth, so the count and the length agree on seven players.
    cProfileStore sevenPlayers;
    for (int i = 0; i < 6; ++i)
    {
        sevenPlayers.CreateProfile("P" + std::to_string(i));
    }
    sevenPlayers.hallOfFame[3][0].score = 1234;
    std::vector<uint8_t> seven = sevenPlayers.Serialise();
    seven[8] = 7;
    seven.insert(seven.begin() + 9 + 6 * std::ptrdiff_t{112}, 112, uint8_t{'S'});
    std::vector<uint8_t> appended = good;
    appended.insert(appended.end(), {1, 2, 3, 4, 5});

    using eKind = sSaveNotice::eKind;
    constexpr auto kNone = std::optional<eKind>();
    // Each row gives the file's bytes, what Load should keep (profile count, whether a profile is
    // current, effects volume, full-screen flag, level 3's top score) and the notice expected, if
    // any. No notice means the file stays in place, and values out of range are brought into range
    // without one.
    const struct
    {
        const char* what;
        std::vector<uint8_t> bytes;
        // kept
        int profiles;
        bool current;
        uint8_t effects, fullScreen;
        uint32_t hallScore;
        // moved aside, and what the player is told
        std::optional<eKind> notice;
    } cases[] = {
        {"intact", good, 2, true, 30, 0, 1234, kNone},
        {"current index past the profiles", patched(good, 233, 3), 2, false, 30, 0, 1234, kNone},
        {"volume out of range, brought into it", patched(good, 2794, 250), 2, true, 100, 0, 1234, kNone},
        {"full screen not a flag, made one", patched(good, 2796, 7), 2, true, 30, 1, 1234, kNone},
        {"empty", {}, 0, false, 100, 1, 0, eKind::SetAside},
        {"marks cut", cut(6), 0, false, 100, 1, 0, eKind::SetAside},
        {"one flipped bit in the format mark", patched(good, 0, good[0] ^ 0x10), 0, false, 100, 1, 0,
         eKind::SetAside},
        {"marks of two formats", patched(good, 4, 104), 0, false, 100, 1, 0, eKind::SetAside},
        {"random bytes", random, 0, false, 100, 1, 0, eKind::SetAside},
        {"marks without a count", cut(8), 0, false, 100, 1, 0, eKind::SetAside},
        {"second record cut", cut(9 + 112 + 50), 1, true, 100, 1, 0, eKind::PartlyKept},
        {"no current index", cut(233), 2, true, 100, 1, 0, eKind::PartlyKept},
        {"hall of fame cut", cut(234 + 30 * 16 + 15), 2, true, 100, 1, 0, eKind::PartlyKept},
        {"last setting missing", cut(2797), 2, true, 30, 0, 1234, eKind::PartlyKept},
        {"bytes appended", appended, 2, true, 30, 0, 1234, eKind::PartlyKept},
        // A damaged count is not believed when the file's length tells another one.
        {"count 3 for two profiles", patched(good, 8, 3), 2, true, 30, 0, 1234, eKind::PartlyKept},
        {"count 0xFD for two profiles", patched(good, 8, 0xFD), 2, true, 30, 0, 1234, eKind::PartlyKept},
        {"count 0 for two profiles", patched(good, 8, 0), 2, true, 30, 0, 1234, eKind::PartlyKept},
        // A count above six on its own tells nothing: no record, hall of fame or setting can be placed.
        {"count 0xFD and cut", patched(cut(2700), 8, 0xFD), 0, false, 100, 1, 0, eKind::SetAside},
        {"seven players, consistent", seven, 6, true, 100, 1, 1234, eKind::PartlyKept},
    };
    std::vector<std::pair<std::string, std::vector<uint8_t>>> kept;
    for (const auto& c : cases)
    {
        // Every case runs in the same folder, so each case's moved-aside file stays beside the
        // files of the cases after it.
        SCOPED_TRACE(c.what);
        s.folder.Write("gamedata.dat", c.bytes);
        s.Reload();
        EXPECT_EQ(s.store.ProfileCount(), c.profiles);
        EXPECT_EQ(s.store.CurrentProfile() != nullptr, c.current);
        EXPECT_EQ(s.store.effectsVolumeSetting, c.effects);
        EXPECT_EQ(s.store.fullScreen, c.fullScreen);
        EXPECT_EQ(s.store.hallOfFame[3][0].score, c.hallScore);
        if (c.profiles > 0)
        {
            // Names and bit fields stay as they are.
            EXPECT_EQ(NameOf(s.store.Profiles()[0].name), c.profiles == 6 ? "P0" : "Alice");
        }

        const std::vector<sSaveNotice> notices = s.store.TakeNotices();
        EXPECT_EQ(notices.size(), c.notice ? 1u : 0u);
        // The file is moved away exactly when a notice is given.
        EXPECT_EQ(s.folder.Exists("gamedata.dat"), !c.notice) << "moved aside";
        if (c.notice && notices.size() == 1)
        {
            const sSaveNotice& notice = notices[0];
            EXPECT_EQ(notice.kind, *c.notice);
            EXPECT_EQ(notice.folder, std::filesystem::path(s.folder.path).generic_string());
            EXPECT_TRUE(notice.keptAs.starts_with("gamedata.dat.unreadable-")) << notice.keptAs;
            // The kept file holds the damaged bytes unchanged.
            EXPECT_EQ(s.folder.Read(notice.keptAs), c.bytes);
            kept.emplace_back(notice.keptAs, c.bytes);
        }

        // Once the save writes a whole file in the current layout, loading it gives no notice.
        ASSERT_TRUE(s.store.Save());
        s.Reload();
        EXPECT_TRUE(s.store.TakeNotices().empty()) << "the next save writes a whole file";
    }
    // However quickly they came, no kept file replaced another, and saving never touched them.
    for (const auto& [name, bytes] : kept)
    {
        // Each kept name was distinct and still holds its bytes after every later save.
        EXPECT_EQ(s.folder.Read(name), bytes) << name;
    }
}

TEST(ProfileStore, DamagedRecordFieldsAreKeptInRange)
{
    StoreInFolder s;
    FillTwoProfiles(s.store);
    std::vector<uint8_t> bytes = s.store.Serialise();
    // Twelve bytes fill the whole name field with no terminator, and Load keeps the first 11.
    std::fill_n(&bytes[9], 12, 'N');   // name without terminator
    // A difficulty of 200 is read back as 3, the highest.
    bytes[9 + 104] = 200;              // difficulty beyond Impossible
    std::fill_n(&bytes[234], 12, 'H'); // hall-of-fame name without terminator
    s.folder.Write("gamedata.dat", bytes);
    s.Reload();
    EXPECT_EQ(NameOf(s.store.Profiles()[0].name), "NNNNNNNNNNN");
    EXPECT_EQ(s.store.Profiles()[0].difficulty, 3);
    EXPECT_EQ(NameOf(s.store.hallOfFame[0][0].name), "HHHHHHHHHHH");
}

TEST(ProfileStore, FailedSaveLeavesThePreviousFileWhole)
{
    StoreInFolder s;
    FillTwoProfiles(s.store);
    ASSERT_TRUE(s.store.Save());
    const auto before = s.folder.Read("gamedata.dat");
    // The temporary file cannot be created: the save fails and the old file stays as it was.
    std::filesystem::create_directory(s.folder.File("gamedata.dat.tmp"));
    s.store.CreateProfile("Third");
    EXPECT_FALSE(s.store.Save());
    EXPECT_EQ(s.folder.Read("gamedata.dat"), before);

    // Without a save folder, Save fails.
    cProfileStore homeless;
    homeless.CreateProfile("Nobody");
    EXPECT_FALSE(homeless.Save());
}
