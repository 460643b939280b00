#pragma once

#include "ui/WindowObject.h"
#include "ui/WindowQuads.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace plat
{
class cTexture;
}

// A button with four looks (one quad and one label style per state), optionally latching (a toggle), with a
// callback on click. The label is an 8-bit text or a wide text from the localised table.
class cWindowButton : public IWindowObject
{
public:
    enum eState : int
    {
        Normal = 0,
        Hover = 1,
        Selected = 2,
        Unavailable = 3,
    };
    static constexpr int kStateCount = 4;
    // SetText... with this index sets every state.
    static constexpr int kAllStates = 4;

    struct sTextStyle
    {
        uint8_t font = 0;
        uint32_t colour = 0xFFFFFFFFu;
        uint32_t format = 0;
    };

    using Callback = void (*)(cWindowButton* clicked);

    // Source origins (sx, sy) of states 0 ... 3; state 3 shows texture t0. Null textures make a label-only
    // button.
    cWindowButton(int x, int y, int width, int height, const char* text, plat::cTexture* t0,
                  plat::cTexture* t1, plat::cTexture* t2, float sx0, float sy0, float sx1, float sy1,
                  float sx2, float sy2, float sx3, float sy3);
    // A button that goes away is no longer the last hovered one: a later button made at the same address
    // must still play its hover sound, and with it take its random draw, as in a fresh run.
    ~cWindowButton() override;
    cWindowButton(const cWindowButton&) = delete;
    cWindowButton& operator=(const cWindowButton&) = delete;

    void Render() override;
    int GetWidth() override { return width; }
    int GetHeight() override { return height; }

    // Null removes the label.
    void SetText(const char* label);
    void SetTextW(const char16_t* label);
    void SetTextFormat(uint32_t format, int stateIndex);
    void SetTextColor(uint32_t colour, int stateIndex);
    void SetTextFont(uint8_t fontId, int stateIndex);
    // Ignored while Disabled.
    void SetState(int s);
    int GetState() const { return state; }
    // True when the pointer is over the button; clicked: the left button went down this frame.
    bool HandleMouse(int mx, int my, bool clicked);
    void Click();
    // Whether a mouse report can reach the button.
    bool TakesInput() const { return (flags & (Hidden | Disabled)) == 0; }
    // The pointer's last button forgets this one (it went out of sight), so that coming back under the
    // pointer plays the hover sound again.
    void ForgetHover() const;

    Callback callback = nullptr;
    uint8_t flags = 0;
    bool toggle = false;
    bool hoverHighlight = true;
    float x = 0.0f;
    float y = 0.0f;

private:
    template <typename Field, typename Value>
    void SetStyle(Field sTextStyle::*field, Value value, int stateIndex);

    cWindowQuads quads;
    std::array<plat::cTexture*, kStateCount> textures{};
    std::array<sTextStyle, kStateCount> textStyle{};
    int width = 0;
    int height = 0;
    int state = Normal;
    int latchedState = Normal;
    std::optional<std::string> text;
    std::optional<std::u16string> textW;
};

// The button the pointer was last reported over, shared by every screen: the hover sound plays once per
// entry.
extern cWindowButton* lastHoveredButton;

// Every button of a list forgets the pointer; null entries are skipped.
template <typename Buttons> void ForgetHoverOf(const Buttons& buttons)
{
    for (const auto& button : buttons)
    {
        if (button)
        {
            button->ForgetHover();
        }
    }
}

// One mouse report to buttons in order: the clicked button ends the visit (one click per report); otherwise
// every button sees the pointer, and the last one under it is answered. Null entries are skipped.
template <typename Buttons>
cWindowButton* HandleMouseInOrder(const Buttons& buttons, int mx, int my, bool clicked)
{
    cWindowButton* result = nullptr;
    for (const auto& button : buttons)
    {
        if (button && button->HandleMouse(mx, my, clicked))
        {
            result = &*button;
            if (clicked)
            {
                return result;
            }
        }
    }
    return result;
}
