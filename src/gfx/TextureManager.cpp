/*
 * Turns image files into cached textures. Entry 0 is the generated error texture, and GetTexture
 * finds a name by linear search over the entries. Load reads the file from the textures folder,
 * .dds first and then .tga. A failed load stores the error texture under the requested name, so
 * later calls return that fallback until the name is reloaded or removed.
 */
#include "gfx/TextureManager.h"

#include "gfx/Renderer.h"
#include "platform/ImageLoader.h"

namespace
{
constexpr int kErrorTextureSide = 128;
constexpr uint32_t kStripe = 0xFFFF8000u;
constexpr uint32_t kGap = 0xFF000000u;
const char* const kErrorTextureName = "errorTexture";

// The path with its extension (the part from the last '.' of the file name) replaced, or appended when the
// file name has none. Dots in folder names are not extensions.
std::string WithExtension(const std::string& path, const char* extension)
{
    const size_t separator = path.find_last_of("\\/");
    const size_t dot = path.find_last_of('.');
    // For example, textures\hud gets .dds appended and textures\hud.tga becomes textures\hud.dds.
    // In a.b\c the dot lies before the separator, so .dds is appended.
    const bool hasExtension = dot != std::string::npos && (separator == std::string::npos || dot > separator);
    return (hasExtension ? path.substr(0, dot) : path) + extension;
}
} // namespace

cTextureManager* g_textureManager = nullptr;

std::vector<uint32_t> MakeErrorTexturePixels()
{
    std::vector<uint32_t> pixels(size_t{kErrorTextureSide} * kErrorTextureSide);
    for (size_t i = 0; i < pixels.size(); ++i)
    {
        // 14 of every 26 pixels (remainders 0 to 13) are stripe. Because 128 is not a multiple of
        // 26, each row starts at a different phase, which slants the stripes.
        pixels[i] = i % 26 <= 13 ? kStripe : kGap;
    }
    return pixels;
}

cTextureManager::cTextureManager() : folder("textures")
{
    CreateErrorTexture();
}

cTextureManager::~cTextureManager() = default;

void cTextureManager::CreateErrorTexture()
{
    std::shared_ptr<plat::cTexture> texture;
    plat::cGraphicsDevice* device = cRenderer::GetInstance()->GetDevice();
    // Without a device the entry is still added, with a null texture, so index 0 exists for
    // GetTexture's fallback.
    if (device != nullptr)
    {
        device->CreateTexture(kErrorTextureSide, kErrorTextureSide, MakeErrorTexturePixels(), texture);
    }
    entries.push_back({kErrorTextureName, std::move(texture)});
}

plat::cTexture* cTextureManager::GetTexture(const char* name, bool reload)
{
    size_t found = 0;
    while (found < entries.size() && entries[found].name != name)
    {
        ++found;
    }
    if (found < entries.size() && !reload)
    {
        return entries[found].texture.get();
    }
    std::shared_ptr<plat::cTexture> texture = Load(name);
    if (texture == nullptr)
    {
        // The fallback is shared: this name's entry holds another reference to the error texture.
        texture = entries[0].texture;
    }
    if (found < entries.size())
    {
        entries[found] = {name, std::move(texture)};
        return entries[found].texture.get();
    }
    entries.push_back({name, std::move(texture)});
    return entries.back().texture.get();
}

// The .dds file first; the .tga file only when there is no .dds at all (a broken .dds is not retried).
std::shared_ptr<plat::cTexture> cTextureManager::Load(const std::string& name) const
{
    const std::string path = folder + "\\" + name;
    plat::sImage image;
    plat::Result result = plat::LoadImageFile(WithExtension(path, ".dds"), image);
    // Only kErrInvalidData from the .dds load leads to the .tga; any other failure returns a null
    // texture.
    if (result == plat::kErrInvalidData)
    {
        result = plat::LoadImageFile(WithExtension(path, ".tga"), image);
    }
    plat::cGraphicsDevice* device = cRenderer::GetInstance()->GetDevice();
    std::shared_ptr<plat::cTexture> texture;
    if (!plat::Failed(result) && device != nullptr)
    {
        device->CreateTexture(image.width, image.height, std::move(image.argb), texture);
    }
    return texture;
}

void cTextureManager::RemoveTexture(const char* name)
{
    // Starting at 1 keeps the error texture at index 0 for GetTexture's fallback.
    for (size_t i = 1; i < entries.size(); ++i)
    {
        if (entries[i].name == name)
        {
            entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
    }
}
