#pragma once

#include "platform/Font.h"
#include "platform/TextFormat.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// A small table of fonts addressed by an 8-bit id. Each id names a face, a height in virtual units and a
// weight; its font is made at the renderer's current scale so text keeps its size relative to the picture.
class FontManager
{
public:
    FontManager() = default;
    ~FontManager();
    FontManager(const FontManager&) = delete;
    FontManager& operator=(const FontManager&) = delete;

    // Defines or redefines an id and creates its font; fontFile (or null) is a private font file that makes
    // `face` available.
    void AddFont(const char* fontFile, uint8_t id, const char* face, int height, int weight);
    // Null when the id has no font.
    plat::cFont* GetFont(uint8_t id) const;
    void OnDeviceLost();
    // Fonts are made again when the scale changed (windowed / full-screen); otherwise they are kept.
    void OnDeviceReset();

    int GetCount() const { return static_cast<int>(entries.size()); }

private:
    struct sEntry
    {
        std::string face;
        int height = 0;
        int weight = 0;
        std::unique_ptr<plat::cFont> font;
    };

    void CreateFont(sEntry& entry);

    std::vector<sEntry> entries;
    float lostScale = 0.0f;
};

// Created and deleted by the entry function.
extern FontManager* g_fontManager;

// Draw a string with a font id in the rectangle (x, y, width, height) of the virtual screen; without clip the
// text may spill out of it. Returns the height of the drawn text in back-buffer pixels, 0 without a font.
int DrawTextW(const char16_t* text, uint8_t fontId, uint32_t format, uint32_t colour, int x, int y, int width,
              int height, bool clip);
int DrawTextA(const char* text, uint8_t fontId, uint32_t format, uint32_t colour, int x, int y, int width,
              int height, bool clip);
