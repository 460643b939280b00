#include "data/SafeFileWrite.h"

#include "platform/portable/FileSystem.h"

bool WriteFileReplacing(const std::string& path, const std::vector<uint8_t>& bytes)
{
    const std::string temporary = path + ".tmp";
    if (!plat::WriteWholeFile(temporary, bytes.data(), bytes.size()) || !plat::ReplaceFile(temporary, path))
    {
        plat::RemoveFile(temporary);
        return false;
    }
    return true;
}
