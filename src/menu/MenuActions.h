#pragma once

class cWindowButton;

// The menu's button actions. Each receives the clicked button (null when a key stands in for a click) and
// reaches the menu, the game and the stores through the process-wide pointers.
namespace menuaction
{
void NewGame(cWindowButton* button);
void Continue(cWindowButton* button);
void OpenOptions(cWindowButton* button);
void OpenHallOfFame(cWindowButton* button);
void OpenProfiles(cWindowButton* button);
void Exit(cWindowButton* button);
void ExitConfirmation(cWindowButton* button);
void ApplyOptions(cWindowButton* button);
void MusicDown(cWindowButton* button);
void MusicUp(cWindowButton* button);
void EffectsDown(cWindowButton* button);
void EffectsUp(cWindowButton* button);
void FullScreenToggle(cWindowButton* button);
void UnitsChoice(cWindowButton* button);
void BackFromHallOfFame(cWindowButton* button);
void NextPage(cWindowButton* button);
void PreviousPage(cWindowButton* button);
void SelectProfile(cWindowButton* button);
void ProfilesOk(cWindowButton* button);
void DeleteProfile(cWindowButton* button);
void DeleteConfirmation(cWindowButton* button);
void Level(cWindowButton* button);
void BackToMainMenu(cWindowButton* button);
void Difficulty(cWindowButton* button);
void NoticeOk(cWindowButton* button);
void DemoEndOk(cWindowButton* button);
void NoticeBoxOk(cWindowButton* button);
void OpenLink(cWindowButton* button);
} // namespace menuaction
