#pragma once

#include "data/ConfigResource.h"
#include "data/LevelSetup.h"

#include <cstdint>
#include <optional>
#include <string>

class cConfigReader;

// Why a level file cannot be flown.
struct sLevelProblem
{
    // The game's texts follow this order.
    enum class eKind : uint8_t
    {
        Unreadable,      // missing or unreadable
        NothingToLand,   // no airplanes to land
        NoLandingZone,   // no landing zone
        NoEnterZone,     // no zone where airplanes enter
        CountOutOfRange, // a count that 8 bits cannot hold
    };

    eKind kind = eKind::Unreadable;
    std::string file;   // the file read, or the last one tried (with '/')
    std::string detail; // CountOutOfRange: "<key> = <value>"

    bool operator==(const sLevelProblem&) const = default;
};

// The file of a level, relative to the game folder: data/levelNN.ini.
std::string LevelFilePath(unsigned level);

// Reads data\levelNN.ini into the game mode's level setup, derives the landing-zone geometry and draws the
// random parts of the level with rand().
class cLevelConfigResource : public IConfigResource<LevelSetup>
{
public:
    // Width of one landing arrow along a zone.
    static constexpr float kArrowSpacing = 28.0f;

    void Load() override;
    void SetFileName(const std::string& name) override { fileName = name; }
    void SetTarget(LevelSetup* target_) override { target = target_; }

    // The background texture name of the level loaded last; nothing before the first load.
    const std::optional<std::string>& BackgroundName() const { return backgroundName; }
    // What makes the level loaded last unplayable; nothing when it can be flown. The values are loaded either
    // way.
    const std::optional<sLevelProblem>& Problem() const { return problem; }

    // Derives direction, centre, corners and arrow count from the runway corners and zone sizes.
    static void DeriveZoneGeometry(LandingZone& zone);

private:
    static std::optional<sLevelProblem> FindProblem(const cConfigReader& reader);
    static void LoadLandingZones(const cConfigReader& reader, LevelSetup& level);
    static void LoadEnterZones(const cConfigReader& reader, LevelSetup& level);
    static void LoadRanges(const cConfigReader& reader, LevelSetup& level);
    static void DrawSosTimer(LevelSetup& level);
    static void DrawWind(const cConfigReader& reader, LevelSetup& level);
    static void DrawClouds(const cConfigReader& reader, LevelSetup& level);

    std::string fileName;
    LevelSetup* target = nullptr;
    std::optional<std::string> backgroundName;
    std::optional<sLevelProblem> problem;
};
