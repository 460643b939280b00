#pragma once

#include "FuzzFolder.h"
#include "platform/ImageLoader.h"

#include <cstdlib>
#include <string>

// Any bytes as a texture file of the given name, through the image loader as the texture manager calls it;
// a decoded image must hold exactly its width times its height pixels.
inline void FuzzImageFile(const char* fileName, const uint8_t* data, size_t size)
{
    const std::string name = FuzzFolder() + "/" + fileName;
    WriteFuzzFile(name, data, size);
    plat::sImage image;
    if (plat::LoadImageFile(name, image) == plat::kOk &&
        (image.width <= 0 || image.height <= 0 ||
         image.argb.size() != static_cast<size_t>(image.width) * static_cast<size_t>(image.height)))
    {
        std::abort();
    }
}
