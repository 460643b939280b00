// Saves that the machine refuses: a full disk, a read-only file system, a folder the player may not write to,
// a folder in the file's place, a save folder that is gone; and a save file the player may not read. Each
// case runs in a child process, which mounts a small tmpfs in a mount namespace of its own or gives up root,
// and reports what it saw as one line. Where the machine allows neither, the case is skipped with the reason.
#include "data/ProfileStore.h"
#include "support/TempFolder.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <sched.h>
#include <string>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
constexpr uid_t kNobody = 65534;

// Runs `work` in a child process and returns the line it answered; "skip: ..." when it could not set up its
// conditions.
std::string InChild(const std::function<std::string()>& work)
{
    int answer[2];
    if (pipe(answer) != 0)
    {
        return "no pipe";
    }
    const pid_t child = fork();
    if (child == 0)
    {
        close(answer[0]);
        const std::string line = work();
        static_cast<void>(write(answer[1], line.data(), line.size()));
        _exit(0);
    }
    close(answer[1]);
    std::string line;
    char buffer[256];
    ssize_t got = 0;
    while ((got = read(answer[0], buffer, sizeof buffer)) > 0)
    {
        line.append(buffer, static_cast<size_t>(got));
    }
    close(answer[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? line : "the child died";
}

std::string Reason(const std::string& what)
{
    return "skip: " + what + ": " + std::strerror(errno);
}

bool WriteText(const char* path, const std::string& text)
{
    std::ofstream out(path);
    out << text;
    return static_cast<bool>(out.flush());
}

// Mounts a tmpfs at `folder` in a mount namespace of this process alone (and, without root, a user namespace
// in which it is root); empty when it is mounted.
std::string MountTmpfs(const std::string& folder, const std::string& options)
{
    const uid_t uid = getuid();
    const gid_t gid = getgid();
    const bool root = geteuid() == 0;
    if (unshare(root ? CLONE_NEWNS : CLONE_NEWUSER | CLONE_NEWNS) != 0)
    {
        return Reason("no mount namespace");
    }
    if (!root && (!WriteText("/proc/self/setgroups", "deny") ||
                  !WriteText("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
                  !WriteText("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1")))
    {
        return Reason("no user namespace");
    }
    // Nothing mounted here may show outside this process.
    if (mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        mount("tmpfs", folder.c_str(), "tmpfs", 0, options.c_str()) != 0)
    {
        return Reason("cannot mount a tmpfs");
    }
    return "";
}

// Gives up root, so that permissions bite, handing the folder to the plain user it becomes; empty when it
// runs as a plain user.
std::string LeaveRoot(const std::string& folder)
{
    if (geteuid() != 0)
    {
        return "";
    }
    if (chown(folder.c_str(), kNobody, kNobody) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0)
    {
        return Reason("cannot give up root");
    }
    return "";
}

// The folder made writable again, so that it can be cleaned up.
struct sWritableAgain
{
    ~sWritableAgain() { chmod(folder.c_str(), 0700); }
    std::string folder;
};

cProfileStore StoreWithAPlayer(const std::string& folder)
{
    cProfileStore store;
    store.SetSaveFolder(folder);
    store.CreateProfile("Veteran");
    store.hallOfFame[5][0] = {{'V'}, 900};
    return store;
}

// Saves twice after the saved file has become unwritable: what the saves returned, the notices (once per kind
// of failure), and whether the saved file stayed whole with no temporary file left.
std::string SaveTwice(cProfileStore& store, const std::string& folder, const std::vector<uint8_t>& saved)
{
    store.CreateProfile("Newcomer");
    const bool first = store.Save();
    const bool second = store.Save();
    std::string line = std::string(first || second ? "saved" : "not saved");
    for (const sSaveNotice& notice : store.TakeNotices())
    {
        line += notice.kind == sSaveNotice::eKind::SaveFailed ? "; notice: failed" : "; notice: other";
        line += " (" + std::to_string(static_cast<int>(notice.failure)) + ")";
        line += notice.folder == folder ? " in the folder" : " in " + notice.folder;
    }
    std::vector<uint8_t> now;
    if (std::filesystem::is_regular_file(folder + "/gamedata.dat"))
    {
        std::ifstream in(folder + "/gamedata.dat", std::ios::binary);
        now.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    line += now == saved ? "; file whole" : "; file changed";
    line += std::filesystem::exists(folder + "/gamedata.dat.tmp") ? "; temporary left" : "";
    return line;
}

// In a child process: `prepare` readies the folder, a player is saved there, `spoil` makes the folder refuse
// writes, and two more saves are tried. Either step may answer "skip: ..." instead of nothing.
std::string SaveThenSpoil(const std::string& folder, const std::function<std::string()>& prepare,
                          const std::function<std::string()>& spoil)
{
    return InChild(
        [&]
        {
            if (std::string failed = prepare(); !failed.empty())
            {
                return failed;
            }
            cProfileStore store = StoreWithAPlayer(folder);
            if (!store.Save())
            {
                return std::string("the first save failed");
            }
            if (std::string failed = spoil(); !failed.empty())
            {
                return failed;
            }
            return SaveTwice(store, folder, store.Serialise());
        });
}

std::string Expected(eSaveFailure failure)
{
    return "not saved; notice: failed (" + std::to_string(static_cast<int>(failure)) +
           ") in the folder; file whole";
}

void ExpectLine(const std::string& line, const std::string& expected)
{
    if (line.starts_with("skip: "))
    {
        GTEST_SKIP() << line.substr(6);
    }
    EXPECT_EQ(line, expected);
}
} // namespace

TEST(UnwritableSave, FullDiskIsToldOnceAndKeepsTheSavedFile)
{
    cTempFolder folder;
    const auto fillUp = [&folder]
    {
        std::ofstream filler(folder.File("filler"), std::ios::binary);
        const std::string block(4096, 'x');
        while (filler.write(block.data(), block.size()) && filler.flush())
        {
        }
        return std::string();
    };
    ExpectLine(SaveThenSpoil(
                   folder.path, [&folder] { return MountTmpfs(folder.path, "size=16k"); }, fillUp),
               Expected(eSaveFailure::DiskFull));
}

TEST(UnwritableSave, ReadOnlyFileSystemIsToldOnceAndKeepsTheSavedFile)
{
    cTempFolder folder;
    const auto makeReadOnly = [&folder]
    {
        return mount(nullptr, folder.path.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0
                   ? std::string()
                   : Reason("cannot make the tmpfs read-only");
    };
    ExpectLine(SaveThenSpoil(
                   folder.path, [&folder] { return MountTmpfs(folder.path, "size=64k"); }, makeReadOnly),
               Expected(eSaveFailure::ReadOnly));
}

TEST(UnwritableSave, FolderWithoutWritePermissionIsToldOnceAndKeepsTheSavedFile)
{
    cTempFolder folder;
    const sWritableAgain writable{folder.path};
    const auto lockFolder = [&folder]
    {
        std::string failed = LeaveRoot(folder.path);
        chmod(folder.path.c_str(), 0555); // the file stays readable
        return failed;
    };
    ExpectLine(SaveThenSpoil(
                   folder.path, [] { return std::string(); }, lockFolder),
               Expected(eSaveFailure::NoPermission));
}

// Two kinds of failure in one run are two notices; the second time a kind fails it is not told again.
TEST(UnwritableSave, FolderInTheFilesPlaceAndAMissingFolderAreToldEachOnce)
{
    cTempFolder folder;
    cProfileStore store = StoreWithAPlayer(folder.path);
    std::filesystem::create_directory(folder.File("gamedata.dat"));
    EXPECT_EQ(SaveTwice(store, folder.path, {}), Expected(eSaveFailure::FolderInTheWay));

    std::filesystem::remove_all(folder.path);
    EXPECT_FALSE(store.Save());
    const std::vector<sSaveNotice> notices = store.TakeNotices();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].failure, eSaveFailure::NoFolder);
    EXPECT_FALSE(notices[0].reason.empty());
}

// A save file the player may not read is moved aside and told about, as an unrecognised one is; where it
// cannot even be moved aside, nothing is saved over it in this run.
TEST(UnwritableSave, SaveFileThePlayerMayNotReadIsNeverOverwritten)
{
    cTempFolder folder;
    const sWritableAgain writable{folder.path};
    cProfileStore veteran = StoreWithAPlayer(folder.path);
    ASSERT_TRUE(veteran.Save());
    const std::vector<uint8_t> saved = veteran.Serialise();
    const std::string line = InChild(
        [&]
        {
            chmod(folder.File("gamedata.dat").c_str(), 0);
            if (std::string failed = LeaveRoot(folder.path); !failed.empty())
            {
                return failed;
            }
            std::string seen;
            // First in a folder the player may change, then (with the file saved meanwhile, again unreadable)
            // in one the player may not change.
            for (const mode_t folderMode : {0700, 0500})
            {
                if (folderMode == 0500 && chmod(folder.File("gamedata.dat").c_str(), 0) != 0)
                {
                    return Reason("cannot take away the right to read");
                }
                chmod(folder.path.c_str(), folderMode);
                cProfileStore store;
                store.SetSaveFolder(folder.path);
                store.Load();
                const std::vector<sSaveNotice> notices = store.TakeNotices();
                store.CreateProfile("Newcomer");
                seen += notices.size() == 1 && notices[0].kind == sSaveNotice::eKind::SetAside
                            ? "set aside as " + notices[0].keptAs.substr(0, 24) + "; "
                        : notices.size() == 1 && notices[0].kind == sSaveNotice::eKind::NotSetAside
                            ? "not set aside (" + std::to_string(static_cast<int>(notices[0].failure)) + "); "
                            : "notices: " + std::to_string(notices.size()) + "; ";
                seen += store.Save() ? "saved; " : "not saved; ";
            }
            return seen;
        });
    ExpectLine(line, "set aside as gamedata.dat.unreadable-; saved; not set aside (" +
                         std::to_string(static_cast<int>(eSaveFailure::NoPermission)) + "); not saved; ");
    // The kept file is the saved one, byte for byte (and as unreadable as it was).
    for (const auto& entry : std::filesystem::directory_iterator(folder.path))
    {
        if (entry.path().filename().string().starts_with("gamedata.dat.unreadable-"))
        {
            chmod(entry.path().c_str(), 0600);
            EXPECT_EQ(folder.Read(entry.path().filename().string()), saved);
        }
    }
}

// A temporary file left by a save that was killed midway is removed at the next start; the file it was to
// replace is loaded whole.
TEST(UnwritableSave, TemporaryFileOfAKilledSaveIsRemovedAtTheNextStart)
{
    cTempFolder folder;
    cProfileStore veteran = StoreWithAPlayer(folder.path);
    ASSERT_TRUE(veteran.Save());
    folder.Write("gamedata.dat.tmp", std::string(100, 'x'));
    cProfileStore store;
    store.SetSaveFolder(folder.path);
    store.Load();
    EXPECT_FALSE(folder.Exists("gamedata.dat.tmp"));
    EXPECT_EQ(store.ProfileCount(), 1);
    EXPECT_TRUE(store.TakeNotices().empty());
}
