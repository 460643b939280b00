/*
 * Writes the bytes to a sibling file named path plus ".tmp", which then replaces the target; the
 * second overload drops the error reason.
 */
#include "data/SafeFileWrite.h"

#include "platform/portable/FileSystem.h"

bool WriteFileReplacing(const std::string& path, const std::vector<uint8_t>& bytes, std::error_code& error)
{
    const std::string temporary = path + ".tmp";
    if (!plat::WriteWholeFile(temporary, bytes.data(), bytes.size(), error) ||
        !plat::ReplaceFile(temporary, path, error))
    {
        // Either step may have failed after the temporary was created, so it is removed in both
        // cases.
        plat::RemoveFile(temporary);
        return false;
    }
    return true;
}

bool WriteFileReplacing(const std::string& path, const std::vector<uint8_t>& bytes)
{
    std::error_code error;
    return WriteFileReplacing(path, bytes, error);
}
