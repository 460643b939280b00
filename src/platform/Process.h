#pragma once

namespace plat
{
// Makes the folder of the running executable the working directory.
void ChangeToExecutableFolder(const char* argv0);
} // namespace plat
