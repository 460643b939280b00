/*
 * Builds and runs a fixed-size confirmation box. The constructor takes the background texture,
 * creates either the yes and no buttons or a single OK button at absolute screen positions, and
 * builds one background quad. SetTextW and SetCallback fill in the message and the shared button
 * callback after construction. HandleMouse and HandleEscape turn input into button activity unless
 * the box is hidden or disabled. Render draws the background, then the text, then the buttons, so
 * the buttons sit on top.
 */
#include "ui/WindowMessageBox.h"

#include "gfx/FontManager.h"
#include "gfx/TextureManager.h"
#include "gfx/TextureTable.h"
#include "platform/GraphicsDevice.h"
#include "platform/TextFormat.h"

namespace
{
// These offsets are relative to the box's top-left corner; all buttons share one size and one row.
constexpr int kButtonWidth = 64;
constexpr int kButtonHeight = 34;
constexpr int kButtonTop = 169;
constexpr int kYesLeft = 52;
constexpr int kNoLeft = 308;
constexpr int kTextLeft = 26;
constexpr int kTextTop = 99;
constexpr int kTextWidth = 373;
constexpr int kTextHeight = 54;

// A box button with normal and hover pictures from the button atlas and no further states.
std::unique_ptr<cWindowButton> MakeButton(int x, int y, const atlas::cTexRect& normal,
                                          const atlas::cTexRect& hover)
{
    plat::cTexture* buttons = g_textureManager->GetTexture("buttons", false);
    return std::make_unique<cWindowButton>(x, y, kButtonWidth, kButtonHeight, nullptr, buttons, buttons,
                                           nullptr, normal.x, normal.y, hover.x, hover.y, 0.0f, 0.0f, 0.0f,
                                           0.0f);
}
} // namespace

// quad(1) reserves room for the one background quad. Button positions are taken from x and y as
// they stand now (kX, kY). Changing x or y later moves the background and text but not the
// buttons.
cWindowMessageBox::cWindowMessageBox(bool yesNo) : quad(1)
{
    background = g_textureManager->GetTexture("messageBox", false);
    textStyle = {0, 0xFFFFFFFFu, DT_CENTER | DT_VCENTER | DT_WORDBREAK};
    const int left = static_cast<int>(x);
    const int top = static_cast<int>(y);
    if (yesNo)
    {
        yesButton = MakeButton(left + kYesLeft, top + kButtonTop, atlas::buttons::yesNormal,
                               atlas::buttons::yesHover);
        noButton =
            MakeButton(left + kNoLeft, top + kButtonTop, atlas::buttons::noNormal, atlas::buttons::noHover);
    }
    else
    {
        // The OK button is centred: 465 + 212 - 32 gives 645, so the 64-wide button spans 645 to
        // 709 around the box's middle at 677.
        okButton = MakeButton(left + kWidth / 2 - kButtonWidth / 2, top + kButtonTop,
                              atlas::buttons::okNormal, atlas::buttons::okHover);
    }
    // Build reads its texture coordinates from a texture reference, so the quad is built only when
    // the texture was found.
    if (background != nullptr)
    {
        quad.Build(0, static_cast<float>(kWidth), static_cast<float>(kHeight), 0.0f, 0.0f, *background);
    }
}

void cWindowMessageBox::SetTextW(const char16_t* message)
{
    // A null message clears the text, so Render draws none. Otherwise the characters are copied
    // into the owned string, and the caller's buffer need not outlive the call.
    textW.reset();
    if (message != nullptr)
    {
        textW = message;
    }
}

void cWindowMessageBox::SetCallback(cWindowButton::Callback callback)
{
    // Every existing button gets the same callback. A missing button is skipped, so a yes-no box
    // never touches okButton.
    for (cWindowButton* button : {yesButton.get(), noButton.get(), okButton.get()})
    {
        if (button != nullptr)
        {
            button->callback = callback;
        }
    }
}

cWindowButton* cWindowMessageBox::HandleMouse(int mx, int my, bool clicked)
{
    if ((flags & (Hidden | Disabled)) != 0)
    {
        return nullptr;
    }
    // The buttons are offered in yes, no, OK order, with null for the ones this box lacks. The
    // result is whatever HandleMouseInOrder reports.
    cWindowButton* const order[] = {yesButton.get(), noButton.get(), okButton.get()};
    return HandleMouseInOrder(order, mx, my, clicked);
}

bool cWindowMessageBox::HandleEscape()
{
    // A yes-no box cancels with no and an OK-only box with OK, so the button clicked here is never
    // yesButton.
    cWindowButton* cancel = noButton ? noButton.get() : okButton.get();
    if ((flags & (Hidden | Disabled)) != 0 || cancel == nullptr)
    {
        return false;
    }
    cancel->Click();
    return true;
}

void cWindowMessageBox::ForgetHover() const
{
    const cWindowButton* const buttons[] = {yesButton.get(), noButton.get(), okButton.get()};
    ForgetHoverOf(buttons);
}

void cWindowMessageBox::Render()
{
    // Only Hidden stops drawing; a Disabled box still draws but ignores input.
    if ((flags & Hidden) != 0)
    {
        return;
    }
    // The box is drawn over whatever lies beneath it, whatever its depth.
    quad.Draw(0, x, y, background, true);
    if (textW)
    {
        // The text is wrapped and centred in a 373 by 54 area at offset (26, 99), which at the
        // default position is (491, 399).
        DrawTextW(textW->c_str(), textStyle.font, textStyle.format, textStyle.colour,
                  static_cast<int>(x) + kTextLeft, static_cast<int>(y) + kTextTop, kTextWidth, kTextHeight,
                  false);
    }
    for (cWindowButton* button : {yesButton.get(), noButton.get(), okButton.get()})
    {
        if (button != nullptr)
        {
            button->Render();
        }
    }
}
