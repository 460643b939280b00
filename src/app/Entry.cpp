#include "app/Entry.h"

#include "app/GameStateDigest.h"
#include "audio/MusicPlayer.h"
#include "audio/SoundManager.h"
#include "core/Application.h"
#include "core/ModeSwitch.h"
#include "core/Replay.h"
#include "core/Timer.h"
#include "core/WindowProcedure.h"
#include "data/DataFileWatch.h"
#include "data/Localization.h"
#include "data/ProfileStore.h"
#include "data/WideText.h"
#include "game/Game.h"
#include "gfx/FontManager.h"
#include "gfx/Renderer.h"
#include "gfx/Sprite.h"
#include "gfx/TextureManager.h"
#include "input/Input.h"
#include "math/VirtualScreen.h"
#include "menu/Menu.h"
#include "platform/ImageLoader.h"
#include "platform/InputDevices.h"
#include "platform/Messages.h"
#include "platform/Screenshot.h"
#include "platform/System.h"
#include "platform/portable/FileSystem.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

std::string g_saveFolder;
cMenu* g_menu = nullptr;
cGame* g_game = nullptr;

namespace
{
constexpr uint32_t kDeviceLostSleepMs = 50;

// The window's icon, when the game folder has one.
void SetWindowIcon(plat::cWindow& window)
{
    plat::sImage icon;
    if (plat::LoadImageFile("textures\\icon.tga", icon) == plat::kOk)
    {
        window.SetIcon(icon.argb.data(), icon.width, icon.height);
    }
}

// The player's folder for the save file and screenshots. When it cannot be made, the player is told which
// folder and why, and the game runs without one: nothing is saved, and nothing more is said about it.
void CreateSaveFolder()
{
    g_saveFolder.clear();
    std::u16string problem = g_localization->GetText("saveFolderUnknown");
    if (const std::optional<std::string> base = plat::SaveFolderBase())
    {
        std::string folder = *base + "\\Aerovinta";
        if (g_replay != nullptr)
        {
            folder = g_replay->SaveFolder(folder);
        }
        std::error_code error;
        if (plat::CreateFolder(folder, error))
        {
            g_saveFolder = folder;
        }
        problem = FillPlaceholders(g_localization->GetText("saveFolderNotCreated"),
                                   {Utf8ToWide(plat::NormalisePath(folder)), Utf8ToWide(error.message())});
    }
    if (g_saveFolder.empty())
    {
        plat::ShowErrorMessage(WideToUtf8(problem).c_str());
    }
    g_profileStore.SetSaveFolder(g_saveFolder);
}

// Release, reset, restore, in this order; a failed reset has already posted the quit.
void RecoverDevice()
{
    ReleaseDeviceResources();
    if (cRenderer::GetInstance()->ResetDevice() != plat::kOk)
    {
        return;
    }
    RestoreDeviceResources();
}

// The display mode asked for on the command line wins over the saved one the menu has just applied. The
// window is still hidden, so the player never sees the saved mode flash by.
void OverrideDisplayMode(bool fullScreen)
{
    ReleaseDeviceResources();
    cRenderer::GetInstance()->SetFullScreen(fullScreen);
    RestoreDeviceResources();
}

void TakeScreenshot()
{
    if (g_saveFolder.empty())
    {
        std::fprintf(stderr, "Screenshot not saved: there is no save folder\n");
        return;
    }
    std::vector<uint32_t> argb;
    int width = 0;
    int height = 0;
    if (!cRenderer::GetInstance()->GetDevice()->ReadBackBuffer(argb, width, height))
    {
        std::fprintf(stderr, "Screenshot not saved: the frame cannot be read\n");
        return;
    }
    plat::SaveScreenshot(g_saveFolder + "\\screenshots", argb, width, height);
    // Encoding takes a noticeable moment; like a window drag, it is not counted as a frame step.
    g_timer->Reset();
}
} // namespace

bool StartUp(std::optional<bool> fullScreen)
{
    const auto clockSeed = static_cast<unsigned>(std::time(nullptr));
    std::srand(g_replay != nullptr ? g_replay->Seed(clockSeed) : clockSeed);
    // A recording notes every data file read from now on; a replay compares them with its own.
    g_dataFileWatch = g_replay;

    cRenderer* renderer = cRenderer::GetInstance();
    if (!renderer->Create("Aerovinta Demo", true, kVirtualWidth, kVirtualHeight))
    {
        return false;
    }
    SetWindowIcon(*renderer->GetWindow());

    g_input = new cInput();
    g_timer = new cTimer();
    g_textureManager = new cTextureManager();
    g_spriteRegistry = new cSpriteRegistry();
    g_fontManager = new FontManager();
    g_soundManager = new cSoundManager();
    g_musicPlayer = new cMusicPlayer(g_soundManager->GetDevice());
    g_localization = new cLocalization();
    g_localization->Load("data\\language.lang");

    CreateSaveFolder();
    if (g_replay != nullptr)
    {
        g_replay->PrepareSaveFile(g_saveFolder);
    }

    g_menu = new cMenu();
    g_game = new cGame();
    g_menuMode = g_menu;
    g_gameMode = g_game;
    ActivateMode(g_menu);
    if (fullScreen)
    {
        OverrideDisplayMode(*fullScreen);
    }

    renderer->GetWindow()->Show();
    renderer->GetWindow()->CentreCursor();
    if (g_replay != nullptr)
    {
        g_replay->StateCheck(GameStateDigest());
    }

    g_timer->Reset();
    return true;
}

void AdvanceFrame()
{
    g_timer->Tick();
    sPolledInput input = cInput::Poll();
    if (g_replay != nullptr)
    {
        g_replay->Input(input);
    }
    g_input->Update(input);
    g_activeMode->HandleInput();
    g_activeMode->Update();
    if (g_replay != nullptr)
    {
        g_replay->StateCheck(GameStateDigest());
    }
}

void DrawFrame()
{
    cRenderer* renderer = cRenderer::GetInstance();
    const plat::Result result = renderer->BeginFrame();
    if (result == plat::kOk)
    {
        g_activeMode->Render();
        if (g_input->IsKeyPressed(plat::DIK_F12))
        {
            TakeScreenshot();
        }
        int x = 0;
        int y = 0;
        g_input->GetMousePosition(x, y);
        renderer->DrawCursor(x, y);
        renderer->EndFrame();
    }
    else if (result == plat::kErrDriverInternalError)
    {
        plat::ShowErrorMessage("Driver Internal Error!");
        plat::PostQuitMessage(0);
    }
    else if (result == plat::kErrDeviceLost)
    {
        // Make sure the mouse is not held exclusively and the software cursor is allowed.
        g_input->SetMouseExclusive(false, true);
        plat::SleepMilliseconds(kDeviceLostSleepMs);
    }
    else if (result == plat::kErrDeviceNotReset)
    {
        RecoverDevice();
    }
}

void RunFrame()
{
    AdvanceFrame();
    DrawFrame();
}

bool RunMainLoopPass(int& exitCode)
{
    plat::sMessage message;
    if (NextMessage(message))
    {
        if (message.message == plat::kMsgQuit)
        {
            exitCode = static_cast<int>(message.wParam);
            return false;
        }
        WindowProcedure(message);
        return true;
    }
    RunFrame();
    return true;
}

void ShutDown()
{
    g_dataFileWatch = nullptr;
    delete g_menu;
    g_menu = nullptr;
    delete g_game;
    g_game = nullptr;
    g_menuMode = nullptr;
    g_gameMode = nullptr;
    ActivateMode(nullptr);
    delete g_localization;
    g_localization = nullptr;
    delete g_musicPlayer;
    g_musicPlayer = nullptr;
    delete g_soundManager;
    g_soundManager = nullptr;
    delete g_fontManager;
    g_fontManager = nullptr;
    delete g_spriteRegistry;
    g_spriteRegistry = nullptr;
    delete g_textureManager;
    g_textureManager = nullptr;
    delete g_timer;
    g_timer = nullptr;
    delete g_input;
    g_input = nullptr;
    cRenderer::DestroyInstance();
    // The store outlives start-up and shut-down; a later start in the same process begins from defaults.
    g_profileStore = cProfileStore();
}

int RunGame(std::optional<bool> fullScreen, IReplay* replay)
{
    g_replay = replay;
    int exitCode = 1;
    if (StartUp(fullScreen))
    {
        exitCode = 0;
        while (RunMainLoopPass(exitCode))
        {
        }
        ShutDown();
    }
    g_replay = nullptr;
    return exitCode;
}
