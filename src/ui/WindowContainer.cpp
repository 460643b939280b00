/*
 * A screen panel that owns its buttons and sprites and draws the background, then the sprites,
 * then the buttons. It passes mouse and Escape reports to its buttons unless it is hidden or
 * disabled. AddPictureButton places a new button relative to a panel and hands it to that panel.
 */
#include "ui/WindowContainer.h"

#include "gfx/Renderer.h"
#include "gfx/Sprite.h"
#include "gfx/TextureTable.h"
#include "platform/GraphicsDevice.h"
#include "ui/WindowButton.h"

#include <algorithm>

namespace
{
template <typename T> void AddOnce(std::vector<std::unique_ptr<T>>& list, T* item)
{
    // Null and a pointer that is already owned are dropped, so no item is owned twice.
    if (item == nullptr ||
        std::any_of(list.begin(), list.end(),
                    [item](const std::unique_ptr<T>& entry) { return entry.get() == item; }))
    {
        return;
    }
    list.emplace_back(item);
}
} // namespace

cWindowContainer::cWindowContainer() = default;

cWindowContainer::cWindowContainer(int x_, int y_, int width_, int height_, plat::cTexture* background_)
    : x(static_cast<float>(x_)), y(static_cast<float>(y_)), background(background_), width(width_),
      height(height_)
{
    // Without a background no quad is built, and a width or height of 0 stays 0.
    if (background == nullptr)
    {
        return;
    }
    // Example: size 0 x 0 with a 640 x 480 background gives a 640 x 480 panel.
    if (width == 0)
    {
        width = background->Width();
    }
    if (height == 0)
    {
        height = background->Height();
    }
    quad = std::make_unique<cWindowQuads>(1);
    quad->Build(0, static_cast<float>(width), static_cast<float>(height), 0.0f, 0.0f, *background);
}

cWindowContainer::~cWindowContainer() = default;

void cWindowContainer::AddButton(cWindowButton* button)
{
    AddOnce(buttons, button);
}

void cWindowContainer::AddSprite(cSprite* sprite)
{
    AddOnce(sprites, sprite);
}

cWindowButton* cWindowContainer::HandleMouse(int mx, int my, bool clicked)
{
    // A hidden or disabled panel passes nothing on, so its buttons keep the state they last
    // showed.
    if ((flags & (Hidden | Disabled)) != 0)
    {
        return nullptr;
    }
    return HandleMouseInOrder(buttons, mx, my, clicked);
}

bool cWindowContainer::HandleEscape()
{
    if ((flags & (Hidden | Disabled)) != 0 || escapeButton == nullptr || !escapeButton->TakesInput())
    {
        return false;
    }
    escapeButton->Click();
    return true;
}

void cWindowContainer::ForgetHover() const
{
    ForgetHoverOf(buttons);
}

void cWindowContainer::Render()
{
    if ((flags & Hidden) != 0)
    {
        return;
    }
    if (quad)
    {
        quad->Draw(0, x, y, background);
    }
    cRenderer* renderer = cRenderer::GetInstance();
    for (const auto& sprite : sprites)
    {
        renderer->DrawSprite(sprite.get());
    }
    // Buttons draw after the sprites and in the order they were added, so later ones lie on top;
    // each button skips itself when hidden.
    for (const auto& button : buttons)
    {
        button->Render();
    }
}

cWindowButton* AddPictureButton(cWindowContainer& screen, int offsetX, int offsetY,
                                const atlas::cTexRect& normal, const atlas::cTexRect& hover,
                                plat::cTexture* texture, void (*action)(cWindowButton*))
{
    // Selected has no texture and draws only its label, which is null here; Unavailable reuses the
    // texture from origin (0, 0).
    auto* button =
        new cWindowButton(static_cast<int>(screen.x) + offsetX, static_cast<int>(screen.y) + offsetY,
                          static_cast<int>(normal.w), static_cast<int>(normal.h), nullptr, texture, texture,
                          nullptr, normal.x, normal.y, hover.x, hover.y, 0.0f, 0.0f, 0.0f, 0.0f);
    button->callback = action;
    screen.AddButton(button);
    return button;
}
