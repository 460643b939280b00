/*
 * Folds the parts of the game state that input can change into one 64-bit value: the active mode,
 * the menu's screen flags and choices, the level's counters, weather and airplanes, and the
 * serialised profile store. Values are added in a fixed order, so two runs give the same value
 * only when every field matches in the same sequence.
 */
#include "app/GameStateDigest.h"

#include "core/Application.h"
#include "data/Digest.h"
#include "data/ProfileStore.h"
#include "game/Game.h"
#include "menu/Menu.h"
#include "ui/WindowContainer.h"

namespace
{
void AddMenu(cDigest& digest, const cMenu& menu)
{
    for (const auto& screen : menu.screens)
    {
        digest.Add(screen->flags);
    }
    digest.Add(menu.selectedLevel);
    digest.Add(menu.nameEntryActive);
    digest.Add(menu.newProfileName);
    digest.Add(menu.IsNoticeShown());
}

void AddLevel(cDigest& digest, const cGame& game)
{
    digest.Add(game.levelIndex);
    digest.Add(game.stopped);
    digest.Add(game.won);
    digest.Add(game.tutorialStep);
    // The counters share one int loop because an initializer list needs one element type;
    // planesToSchedule and totalScore are cast to join it.
    for (const int count : {game.pendingScreen, game.errorEvents, game.landedCount,
                            static_cast<int>(game.level.planesToSchedule), static_cast<int>(game.totalScore)})
    {
        digest.Add(count);
    }
    for (const float value : {game.timeScale, game.landingScore, game.fuelBonus, game.errorPoints,
                              game.level.sosTimer, game.level.wind.x, game.level.wind.y})
    {
        digest.Add(value);
    }
    for (const Cloud& cloud : game.level.clouds)
    {
        digest.Add(cloud.x);
        digest.Add(cloud.y);
    }
    for (const EnterZone& zone : game.level.enterZones)
    {
        digest.Add(zone.countdown);
    }
    // Each airplane adds nine floats and then its state, in list order, so a change in the order
    // of the airplanes also changes the digest.
    for (const auto& airplane : game.airplanes)
    {
        for (const float value : {airplane->position.x, airplane->position.y, airplane->heading,
                                  airplane->targetHeading, airplane->speed, airplane->targetSpeed,
                                  airplane->altitude, airplane->targetAltitude, airplane->fuel})
        {
            digest.Add(value);
        }
        digest.Add(airplane->state);
    }
}
} // namespace

uint64_t GameStateDigest()
{
    cDigest digest;
    // Both the menu and the level are digested whichever mode is active; this flag adds which one
    // is in play.
    digest.Add(g_activeMode == g_game);
    AddMenu(digest, *g_menu);
    AddLevel(digest, *g_game);
    // The bytes the save file would hold, so progress kept by the profile store counts as part of
    // the state.
    const std::vector<uint8_t> saved = g_profileStore.Serialise();
    digest.Add(saved.data(), saved.size());
    return digest.Value();
}
