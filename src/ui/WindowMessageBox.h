#pragma once

#include "ui/WindowButton.h"
#include "ui/WindowObject.h"
#include "ui/WindowQuads.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace plat
{
class cTexture;
}

// A fixed confirmation box with yes and no buttons, or one OK button. Every button calls the one callback;
// the callback tells the confirming button by comparing its argument with yesButton.
class cWindowMessageBox : public IWindowObject
{
public:
    static constexpr int kX = 465;
    static constexpr int kY = 300;
    static constexpr int kWidth = 425;
    static constexpr int kHeight = 220;

    explicit cWindowMessageBox(bool yesNo);

    void SetTextW(const char16_t* message);
    void SetCallback(cWindowButton::Callback callback);
    cWindowButton* HandleMouse(int mx, int my, bool clicked);
    // A shown box answers Escape with its no button, or its OK button when it has only that; false when the
    // box is hidden or disabled.
    bool HandleEscape();
    void ForgetHover() const;

    void Render() override;
    int GetWidth() override { return kWidth; }
    int GetHeight() override { return kHeight; }

    std::unique_ptr<cWindowButton> yesButton;
    std::unique_ptr<cWindowButton> noButton;
    std::unique_ptr<cWindowButton> okButton;
    cWindowButton::sTextStyle textStyle;
    uint8_t flags = 0;
    float x = static_cast<float>(kX);
    float y = static_cast<float>(kY);

private:
    cWindowQuads quad;
    plat::cTexture* background = nullptr;
    std::optional<std::u16string> textW;
};
