/*
 * Digests what a data-file read yielded and reports it, with the normalised name, to the installed
 * watch.
 */
#include "data/DataFileWatch.h"

#include "data/Digest.h"
#include "platform/portable/FileSystem.h"

IDataFileWatch* g_dataFileWatch = nullptr;

uint64_t DataFileDigest(std::optional<std::string_view> content)
{
    cDigest digest;
    // The leading flag keeps a missing file apart from an empty one.
    digest.Add<uint8_t>(content ? 1 : 0);
    digest.Add(content.value_or(std::string_view()));
    return digest.Value();
}

void NoteDataFileRead(const std::string& name, std::optional<std::string_view> content)
{
    if (g_dataFileWatch != nullptr)
    {
        g_dataFileWatch->DataFileRead(plat::NormalisePath(name), DataFileDigest(content));
    }
}
