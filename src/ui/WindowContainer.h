#pragma once

#include "ui/WindowObject.h"
#include "ui/WindowQuads.h"

#include <cstdint>
#include <memory>
#include <vector>

class cSprite;
class cWindowButton;
namespace atlas
{
struct cTexRect;
}
namespace plat
{
class cTexture;
}

// A panel, normally a whole screen: a background picture, decorative sprites and child buttons, all owned.
class cWindowContainer : public IWindowObject
{
public:
    // No background, at (0, 0), size 0 x 0.
    cWindowContainer();
    // A width or height of 0 takes the background's; without a background nothing is built.
    cWindowContainer(int x, int y, int width, int height, plat::cTexture* background);
    ~cWindowContainer() override;
    cWindowContainer(const cWindowContainer&) = delete;
    cWindowContainer& operator=(const cWindowContainer&) = delete;

    // Takes ownership; a pointer already in the list is not added twice.
    void AddButton(cWindowButton* button);
    void AddSprite(cSprite* sprite);
    // The button clicked (visiting stops there), else the last button under the pointer, else null.
    cWindowButton* HandleMouse(int mx, int my, bool clicked);
    // Clicks escapeButton when the screen and the button take input; false when nothing was clicked.
    bool HandleEscape();
    void ForgetHover() const;

    void Render() override;
    int GetWidth() override { return width; }
    int GetHeight() override { return height; }

    uint8_t flags = 0;
    float x = 0.0f;
    float y = 0.0f;
    // The child button Escape stands for (the screen's Back, Cancel or No); null when it has none.
    cWindowButton* escapeButton = nullptr;
    const std::vector<std::unique_ptr<cWindowButton>>& Buttons() const { return buttons; }

private:
    std::vector<std::unique_ptr<cWindowButton>> buttons;
    std::vector<std::unique_ptr<cSprite>> sprites;
    std::unique_ptr<cWindowQuads> quad;
    plat::cTexture* background = nullptr;
    int width = 0;
    int height = 0;
};

// Adds to the screen a picture button at an offset from its top-left corner (taken to whole units), sized by
// its normal image, with normal and hover images from the texture and no further states.
cWindowButton* AddPictureButton(cWindowContainer& screen, int offsetX, int offsetY,
                                const atlas::cTexRect& normal, const atlas::cTexRect& hover,
                                plat::cTexture* texture, void (*action)(cWindowButton*));
