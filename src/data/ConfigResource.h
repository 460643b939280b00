#pragma once

#include <string>

// A configuration file and the object that receives its values. `Target` is the narrow view of the game mode
// that a resource fills, so that data code never sees the game itself.
template <typename Target> class IConfigResource
{
public:
    virtual ~IConfigResource() = default;
    // Reads the file named by the last SetFileName into the target given by the last SetTarget.
    virtual void Load() = 0;
    virtual void SetFileName(const std::string& name) = 0;
    // The target is not owned.
    virtual void SetTarget(Target* target) = 0;
};
