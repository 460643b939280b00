// Any bytes as a .tga texture.
#include "ImageFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzImageFile("texture.tga", data, size);
    return 0;
}
