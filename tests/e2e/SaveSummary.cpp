// Prints what a gamedata.dat holds, one fact per line, so the end-to-end run can compare it with the
// expected text. Usage: save_summary <folder holding gamedata.dat>
#include "data/ProfileStore.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: %s <save folder>\n", argv[0]);
        return 2;
    }
    cProfileStore store;
    store.SetSaveFolder(argv[1]);
    store.Load();
    std::printf("profiles %u\n", static_cast<unsigned>(store.ProfileCount()));
    for (const Profile& profile : store.Profiles())
    {
        std::printf("profile %s difficulty %u opened %#x completed %#x perfect %#x sum %llu\n",
                    NameOf(profile.name).c_str(), static_cast<unsigned>(profile.difficulty),
                    static_cast<unsigned>(profile.levelsOpened),
                    static_cast<unsigned>(profile.levelsCompleted),
                    static_cast<unsigned>(profile.levelsPerfect),
                    static_cast<unsigned long long>(profile.bestScoreSum));
    }
    std::printf("music %u effects %u fullscreen %u units %u\n",
                static_cast<unsigned>(store.musicVolumeSetting),
                static_cast<unsigned>(store.effectsVolumeSetting), static_cast<unsigned>(store.fullScreen),
                static_cast<unsigned>(store.speedUnits));
    return 0;
}
