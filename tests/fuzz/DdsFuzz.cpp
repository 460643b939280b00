// Any bytes as a .dds texture: uncompressed with channel masks, or DXT1, DXT3 and DXT5 blocks.
#include "ImageFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzImageFile("texture.dds", data, size);
    return 0;
}
