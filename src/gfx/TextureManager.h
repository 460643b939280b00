#pragma once

#include "platform/GraphicsDevice.h"

#include <memory>
#include <string>
#include <vector>

// The one place where image files become textures. Each name is loaded once from the textures folder and
// kept for the life of the process; a missing or unreadable file yields the built-in striped error texture.
class cTextureManager
{
public:
    cTextureManager();
    ~cTextureManager();
    cTextureManager(const cTextureManager&) = delete;
    cTextureManager& operator=(const cTextureManager&) = delete;

    // The cached or freshly loaded texture; never null once the error texture exists. The pointer is borrowed
    // and stays valid until the name is removed or reloaded, or the manager is destroyed.
    plat::cTexture* GetTexture(const char* name, bool reload);
    // Forgets one name; the error texture cannot be removed.
    void RemoveTexture(const char* name);
    // Textures survive device resets, so there is nothing to do; the main loop calls these for symmetry.
    void OnDeviceLost() {}
    void OnDeviceReset() {}

    int GetCount() const { return static_cast<int>(entries.size()); }

private:
    struct sEntry
    {
        std::string name;
        std::shared_ptr<plat::cTexture> texture;
    };

    void CreateErrorTexture();
    std::shared_ptr<plat::cTexture> Load(const std::string& name) const;

    std::vector<sEntry> entries;
    std::string folder;
};

// The error texture's pixels: 128 x 128, row by row, orange where the pixel number mod 26 is 13 or less,
// black elsewhere (the stripes run diagonally).
std::vector<uint32_t> MakeErrorTexturePixels();

// Created and deleted by the entry function.
extern cTextureManager* g_textureManager;
