/*
 * Gives each test a folder of its own: the constructor makes it through MakeTempFolder, File joins
 * a name onto its path, Write and Read move raw bytes in binary mode, and the destructor removes
 * the folder with everything in it.
 */
#pragma once

#include "support/TestSystem.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// A fresh folder under the system's temporary folder, removed with everything in it at the end of a test.
class TempFolder
{
public:
    TempFolder() { path = MakeTempFolder("aerovinta-data").string(); }
    ~TempFolder()
    {
        // The error_code overload of remove_all reports failure here instead of throwing, so a
        // folder that is already gone cannot throw out of the destructor.
        std::error_code error;
        std::filesystem::remove_all(path, error);
    }
    // Copying is forbidden because each copy's destructor would remove the same folder.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::string File(const std::string& name) const { return path + "/" + name; }

    void Write(const std::string& name, const std::string& bytes) const
    {
        // The temporary stream closes at the end of this statement, so the file is complete when
        // Write returns.
        std::ofstream(File(name), std::ios::binary) << bytes;
    }
    void Write(const std::string& name, const std::vector<uint8_t>& bytes) const
    {
        Write(name, std::string(bytes.begin(), bytes.end()));
    }

    std::vector<uint8_t> Read(const std::string& name) const
    {
        std::ifstream in(File(name), std::ios::binary);
        // A missing or unreadable file leaves the stream failed, so both iterators compare equal
        // and the result is an empty vector.
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    bool Exists(const std::string& name) const { return std::filesystem::exists(File(name)); }

    std::string path;
};
