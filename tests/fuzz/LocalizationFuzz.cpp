// Any bytes as a language file.
#include "FuzzFolder.h"
#include "data/Localization.h"

#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string name = FuzzFolder() + "/language.lang";
    WriteFuzzFile(name, data, size);

    cLocalization table;
    table.Load(name);
    const size_t loaded = table.EntryCount();
    const char16_t* fuel = table.GetText("Fuel");
    const char16_t* missing = table.GetText("no such name");
    for (int i = 0; i < 64; ++i)
    {
        table.GetText("filler" + std::to_string(i));
    }
    // Texts keep their address, and a fallback entry is added once.
    if (table.GetText("Fuel") != fuel || table.GetText("no such name") != missing ||
        table.EntryCount() > loaded + 66)
    {
        std::abort();
    }
    return 0;
}
