#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A new empty folder under the system's temporary folder, named by a prefix and a random suffix, removed with
// everything in it when the object goes. The one way tests and benchmarks get a folder of their own.
class cTempFolder
{
public:
    explicit cTempFolder(const std::string& prefix = "aerovinta-test");
    ~cTempFolder();
    cTempFolder(const cTempFolder&) = delete;
    cTempFolder& operator=(const cTempFolder&) = delete;

    std::string File(const std::string& name) const;
    void Write(const std::string& name, const std::string& bytes) const;
    void Write(const std::string& name, const std::vector<uint8_t>& bytes) const;
    std::vector<uint8_t> Read(const std::string& name) const;
    bool Exists(const std::string& name) const;

    const std::string path;
};
