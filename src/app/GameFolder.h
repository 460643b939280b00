#pragma once

#include <optional>
#include <string>
#include <vector>

// Where the game's files (data/, textures/, sound/) are found. The working directory plays no part: the game
// looks beside its executable, as in the build tree or an unpacked copy, then in ../share/aerovinta, as in an
// installed prefix.
std::vector<std::string> GameFolderCandidates(const std::string& executableFolder);

// The first candidate that holds data/, textures/ and sound/.
std::optional<std::string> FindGameFolder(const std::vector<std::string>& candidates);

// The error for a game whose files are in none of the candidates, naming each folder tried.
std::string MissingGameFolderMessage(const std::vector<std::string>& candidates);
