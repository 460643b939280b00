/*
 * Drawing, label styles and mouse handling of a window button. Each mouse report goes through
 * HandleMouse, which updates the shown state and the latched state that a toggle returns to. It
 * plays the hover sound once per entry by way of the shared lastHoveredButton, and on a click
 * calls Click for the select sound and the callback. Render draws the quad and the label style of
 * the current state.
 */
#include "ui/WindowButton.h"

#include "audio/SoundManager.h"
#include "gfx/FontManager.h"
#include "platform/GraphicsDevice.h"
#include "platform/TextFormat.h"

// Cleared by the destructor and by ForgetHover, so it does not keep pointing at a destroyed
// button.
cWindowButton* lastHoveredButton = nullptr;

namespace
{
constexpr uint32_t kCentred = DT_CENTER | DT_VCENTER;

void PlayEffect(const char* name)
{
    if (g_soundManager != nullptr)
    {
        g_soundManager->PlaySound(name, false);
    }
}
} // namespace

// State 3 (Unavailable) shares t0's texture but cuts its quad from its own source origin.
cWindowButton::cWindowButton(int x_, int y_, int width_, int height_, const char* label, plat::cTexture* t0,
                             plat::cTexture* t1, plat::cTexture* t2, float sx0, float sy0, float sx1,
                             float sy1, float sx2, float sy2, float sx3, float sy3)
    : x(static_cast<float>(x_)), y(static_cast<float>(y_)), quads(kStateCount), textures{t0, t1, t2, t0},
      width(width_), height(height_)
{
    SetText(label);
    SetTextFormat(kCentred, kAllStates);
    const float sources[kStateCount][2] = {{sx0, sy0}, {sx1, sy1}, {sx2, sy2}, {sx3, sy3}};
    // Each state's quad is the button's size, cut from its own texture; a state without one is never drawn.
    for (int k = 0; k < kStateCount; ++k)
    {
        if (const plat::cTexture* texture = textures[static_cast<size_t>(k)])
        {
            quads.Build(k, static_cast<float>(width), static_cast<float>(height), sources[k][0],
                        sources[k][1], *texture);
        }
    }
}

cWindowButton::~cWindowButton()
{
    if (lastHoveredButton == this)
    {
        lastHoveredButton = nullptr;
    }
}

void cWindowButton::SetText(const char* label)
{
    // Both labels are cleared first, so at most one is set, and null leaves none.
    textW.reset();
    text.reset();
    if (label != nullptr)
    {
        text = label;
    }
}

void cWindowButton::SetTextW(const char16_t* label)
{
    text.reset();
    textW.reset();
    if (label != nullptr)
    {
        textW = label;
    }
}

template <typename Field, typename Value>
void cWindowButton::SetStyle(Field sTextStyle::*field, Value value, int stateIndex)
{
    // Example: index 2 styles only Selected, kAllStates (4) styles all four, and 5 or -1 changes
    // nothing.
    if (stateIndex == kAllStates)
    {
        for (sTextStyle& style : textStyle)
        {
            style.*field = value;
        }
    }
    else if (stateIndex >= 0 && stateIndex < kStateCount)
    {
        textStyle[static_cast<size_t>(stateIndex)].*field = value;
    }
}

void cWindowButton::SetTextFormat(uint32_t format, int stateIndex)
{
    SetStyle(&sTextStyle::format, format, stateIndex);
}

void cWindowButton::SetTextColor(uint32_t colour, int stateIndex)
{
    SetStyle(&sTextStyle::colour, colour, stateIndex);
}

void cWindowButton::SetTextFont(uint8_t fontId, int stateIndex)
{
    SetStyle(&sTextStyle::font, fontId, stateIndex);
}

void cWindowButton::SetState(int s)
{
    if ((flags & Disabled) != 0)
    {
        return;
    }
    // The latched state is set too, so a toggle set to Selected still shows Selected after the
    // pointer leaves.
    state = latchedState = s;
}

void cWindowButton::Render()
{
    if ((flags & Hidden) != 0)
    {
        return;
    }
    plat::cTexture* texture = textures[static_cast<size_t>(state)];
    if (texture != nullptr)
    {
        quads.Draw(state, x, y, texture);
    }
    const sTextStyle& style = textStyle[static_cast<size_t>(state)];
    // The label box is inset by one unit on each side: a 100 x 30 button at (10, 20) draws its
    // text in 98 x 28 at (11, 21).
    const int left = static_cast<int>(x) + 1;
    const int top = static_cast<int>(y) + 1;
    if (text)
    {
        DrawTextA(text->c_str(), style.font, style.format, style.colour, left, top, width - 2, height - 2,
                  false);
    }
    else if (textW)
    {
        DrawTextW(textW->c_str(), style.font, style.format, style.colour, left, top, width - 2, height - 2,
                  false);
    }
}

void cWindowButton::ForgetHover() const
{
    if (lastHoveredButton == this)
    {
        lastHoveredButton = nullptr;
    }
}

bool cWindowButton::HandleMouse(int mx, int my, bool clicked)
{
    if (!TakesInput())
    {
        return false;
    }
    const auto px = static_cast<float>(mx);
    const auto py = static_cast<float>(my);
    // Strict on all four sides: a pointer on an edge is outside.
    const bool inside =
        x < px && y < py && px < x + static_cast<float>(width) && py < y + static_cast<float>(height);
    // Example: with x = 10 and width 100, pointer x from 11 to 109 is inside, while 10 and 110 are
    // outside.
    if (!inside)
    {
        // Leaving drops Hover: a toggle latched in Selected shows Selected, and every other button
        // shows Normal.
        state = toggle && latchedState == Selected ? Selected : Normal;
        ForgetHover();
        return false;
    }
    if (hoverHighlight)
    {
        state = Hover;
    }
    if (clicked)
    {
        if (toggle)
        {
            // Any latched state other than Normal flips to Normal, and Normal flips to Selected.
            state = latchedState != Normal ? Normal : Selected;
        }
        else
        {
            // A plain button shows Hover after a click, even when hoverHighlight is off.
            state = Hover;
        }
        latchedState = state;
        Click();
    }
    else if (lastHoveredButton != this)
    {
        PlayEffect("menu_move");
        lastHoveredButton = this;
    }
    return true;
}

void cWindowButton::Click()
{
    // The sound plays before the callback, also when HandleEscape clicks the button without a
    // mouse report.
    PlayEffect("menu_select");
    if (callback != nullptr)
    {
        callback(this);
    }
}
