/*
 * Creates a fresh folder under the system temporary folder, named by a prefix and a random number,
 * and reads and writes whole named files in it. The destructor removes the folder and its contents
 * and ignores errors.
 */
#include "support/TempFolder.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

namespace
{
std::string MakeTempFolder(const std::string& prefix)
{
    // A single generator, seeded once from std::random_device, serves every folder the process
    // makes.
    static std::mt19937_64 random{std::random_device{}()};
    for (;;)
    {
        const std::filesystem::path folder =
            std::filesystem::temp_directory_path() / (prefix + "-" + std::to_string(random() % 1000000000));
        // create_directory answers false when the name is taken, so the loop draws a new suffix
        // until it makes a folder of its own; other failures throw.
        if (std::filesystem::create_directory(folder))
        {
            return folder.string();
        }
    }
}
} // namespace

cTempFolder::cTempFolder(const std::string& prefix) : path(MakeTempFolder(prefix)) {}

cTempFolder::~cTempFolder()
{
    // A test that changed into the folder has left it by now; what cannot be removed is left behind quietly.
    std::error_code error;
    std::filesystem::remove_all(path, error);
}

std::string cTempFolder::File(const std::string& name) const
{
    return (std::filesystem::path(path) / name).string();
}

void cTempFolder::Write(const std::string& name, const std::string& bytes) const
{
    std::ofstream(File(name), std::ios::binary) << bytes;
}

void cTempFolder::Write(const std::string& name, const std::vector<uint8_t>& bytes) const
{
    Write(name, std::string(bytes.begin(), bytes.end()));
}

std::vector<uint8_t> cTempFolder::Read(const std::string& name) const
{
    std::ifstream in(File(name), std::ios::binary);
    // A missing file leaves the stream failed, which yields an empty vector.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool cTempFolder::Exists(const std::string& name) const
{
    return std::filesystem::exists(File(name));
}
