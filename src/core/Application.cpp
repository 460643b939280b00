/*
 * Both functions call the same five owners in the same order and dereference every global without
 * a check. The two modes and the three managers must therefore all exist before either function
 * runs.
 */
#include "core/Application.h"

#include "gfx/FontManager.h"
#include "gfx/Sprite.h"
#include "gfx/TextureManager.h"

IApplication* g_activeMode = nullptr;
IMenuMode* g_menuMode = nullptr;
IGameMode* g_gameMode = nullptr;

void ReleaseDeviceResources()
{
    g_menuMode->OnDeviceLost();
    g_gameMode->OnDeviceLost();
    g_textureManager->OnDeviceLost();
    g_spriteRegistry->OnDeviceLost();
    g_fontManager->OnDeviceLost();
}

void RestoreDeviceResources()
{
    g_menuMode->OnDeviceReset();
    g_gameMode->OnDeviceReset();
    g_textureManager->OnDeviceReset();
    g_spriteRegistry->OnDeviceReset();
    g_fontManager->OnDeviceReset();
}
