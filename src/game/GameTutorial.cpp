#include "audio/SoundManager.h"
#include "data/ProfileStore.h"
#include "game/Game.h"
#include "gfx/TextureTable.h"
#include "math/Geometry.h"
#include "math/VirtualScreen.h"
#include "ui/WindowButton.h"

#include <algorithm>

namespace
{
constexpr float kStep4Wait = 5.0f;
constexpr uint8_t kEnd = cGame::kNoTutorial;
constexpr float kScreenMiddleX = 683.0f;
// The OK button sits centred under the bubble's centre, except where a bubble says otherwise.
constexpr int kButtonCentred = -static_cast<int>(atlas::buttons::tutorialOkNormal.w) / 2;

// One bubble of the tutorial: its picture in the texture, where its centre goes, and the OK button's place.
struct sBubble
{
    const atlas::cTexRect* picture;
    // Centre = anchor + (cornerX, cornerY) + half the picture; the anchor is the origin or the selected
    // airplane.
    float cornerX;
    float cornerY;
    bool nextToAirplane;
    int buttonBelowCentre;
    int buttonRightOfCentre;
};

const sBubble* BubbleOf(uint8_t step)
{
    using namespace atlas::tutorials;
    static const sBubble bubbles[] = {
        // The first bubble is centred on the screen.
        {&step0, 683.0f - step0.w / 2, 384.0f - step0.h / 2, false, 17, kButtonCentred},
        {&step1, 5.0f, 220.0f, false, 70, 3},
        {&step2, 60.0f, 5.0f, true, 67, kButtonCentred},
        {&step3, 58.0f, 75.0f, true, 29, kButtonCentred},
        {&step4, 368.0f, 285.0f, false, 109, kButtonCentred},
        {&step6, 510.0f, 35.0f, false, 58, kButtonCentred},
        {&step8, 1010.0f, 106.0f, false, 61, kButtonCentred},
        {&step10, 895.0f, 35.0f, false, 71, kButtonCentred},
    };
    switch (step)
    {
    case 0:
    case 1:
    case 2:
    case 3:
    case 4:
        return &bubbles[step];
    case 6:
        return &bubbles[5];
    case 8:
        return &bubbles[6];
    case 10:
        return &bubbles[7];
    default:
        return nullptr;
    }
}
} // namespace

bool cGame::RunTutorialStep(float dtReal)
{
    if (tutorialStep == kNoTutorial)
    {
        return true;
    }
    tutorialTimer += dtReal;
    const uint8_t step = tutorialStep;
    switch (step)
    {
    case 2:
        // The player is shown how to select: without a selection the first airplane is chosen once it is in.
        if (selectedPlane == -1 && !airplanes.empty() && airplanes.front()->position.x > kScreenMiddleX)
        {
            selectedPlane = 0;
        }
        else if (selectedPlane != -1)
        {
            SetUpTutorialStep(step);
        }
        break;
    case 3:
        if (selectedPlane != -1)
        {
            SetUpTutorialStep(step);
        }
        break;
    case 4:
        if (tutorialTimer > kStep4Wait)
        {
            SetUpTutorialStep(step);
        }
        break;
    case 5:
    case 7:
    case 9:
    case 11:
        tutorialStep = kEnd;
        break;
    default:
        SetUpTutorialStep(step);
        break;
    }
    Profile* profile = g_profileStore.CurrentProfile();
    const uint32_t bit = 1u << step;
    if (tutorialStep == step || tutorialStep == kEnd || profile == nullptr ||
        (profile->tutorialsSeen & bit) != 0)
    {
        return true;
    }
    ShowScreen(kTutorialScreen);
    g_soundManager->PlaySound("messageBox", false);
    stopped = true;
    tutorialTimer = 0.0f;
    profile->tutorialsSeen |= bit;
    g_profileStore.Save();
    return false;
}

// Places the bubble and its OK button for the step, then moves on to the next step.
void cGame::SetUpTutorialStep(uint8_t step)
{
    const sBubble* bubble = BubbleOf(step);
    if (bubble == nullptr)
    {
        tutorialStep = kEnd;
        return;
    }
    const int w = static_cast<int>(bubble->picture->w);
    const int h = static_cast<int>(bubble->picture->h);
    float anchorX = 0.0f;
    float anchorY = 0.0f;
    if (bubble->nextToAirplane && selectedPlane >= 0 && static_cast<size_t>(selectedPlane) < airplanes.size())
    {
        const cAirplane& airplane = *airplanes[static_cast<size_t>(selectedPlane)];
        anchorX = static_cast<float>(RoundNearest(airplane.position.x));
        anchorY = static_cast<float>(RoundNearest(airplane.position.y));
    }
    // Beside an airplane near the right or the bottom edge the bubble would leave the screen with its OK
    // button, and with it the only way on: it stays inside.
    const int centreX =
        std::clamp(static_cast<int>(anchorX + bubble->cornerX) + w / 2, w / 2, kVirtualWidth - w / 2);
    const int centreY =
        std::clamp(static_cast<int>(anchorY + bubble->cornerY) + h / 2, h / 2, kVirtualHeight - h / 2);
    tutorialBubble->width = w;
    tutorialBubble->height = h;
    tutorialBubble->position = {static_cast<float>(centreX), static_cast<float>(centreY)};
    tutorialBubble->SetTextureOffset(bubble->picture->x, bubble->picture->y);
    tutorialOkButton->x = static_cast<float>(centreX + bubble->buttonRightOfCentre);
    tutorialOkButton->y = static_cast<float>(centreY + bubble->buttonBelowCentre);
    tutorialStep = static_cast<uint8_t>(step + 1);
}
