#pragma once

#include "Output.h"

#include <string>

namespace texgen
{

// One painter per family of textures; each writes its files through the output.
void PaintAirplaneArt(cOutput& out); // airplane, its lights and the map overlays around it, clouds
void PaintHudArt(cOutput& out);      // the HUD panel with its buttons and wind arrow
void PaintMenuArt(cOutput& out);     // level map, menu background, logo, final screens
void PaintButtonArt(cOutput& out);   // the buttons atlas and the difficulty screen with its buttons
void PaintScreenArt(cOutput& out);   // menu and in-game screens, message boxes
void PaintTutorialArt(cOutput& out); // tutorial bubbles
void PaintMiscArt(cOutput& out);     // caption words, cursor, application icon
void PaintSampleBackground(cOutput& out);
// The application icon of the desktop menu, as PNGs in a hicolor theme folder
// (<size>x<size>/apps/aerovinta.png) in several sizes, from the same drawing as icon.tga. False when a file
// cannot be written.
bool PaintDesktopIcons(const std::string& themeFolder);
// The background of every level file levelNN.ini in the folder, read with the game's level loader.
void PaintLevelBackgrounds(cOutput& out, const std::string& levelFolder);

} // namespace texgen
