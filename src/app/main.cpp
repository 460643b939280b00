#include "app/Entry.h"
#include "platform/Process.h"

int main(int, char** argv)
{
    // The game opens data/, textures/ and sound/ relative to its own folder, however it was launched.
    plat::ChangeToExecutableFolder(argv[0]);
    return RunGame();
}
