/*
 * Keeps a window object's textured quads in one vertex buffer. The constructor sizes the buffer
 * for count quads, Build writes one quad's four vertices into its slot, and Draw sets the device
 * state and draws that slot at a given position. When there is no device or buffer creation fails,
 * the buffer stays empty and Build and Draw do nothing.
 */
#include "ui/WindowQuads.h"

#include "gfx/Renderer.h"
#include "gfx/TexturedQuad.h"

#include <cstring>

namespace
{
// Each quad is four vertices, so quad i starts at byte i * kQuadBytes, which is vertex 4 * i.
constexpr uint32_t kQuadBytes = 4 * sizeof(plat::sTexturedVertex);
}

cWindowQuads::cWindowQuads(int count)
{
    plat::cGraphicsDevice* device = cRenderer::GetInstance()->GetDevice();
    if (device == nullptr || plat::Failed(device->CreateVertexBuffer(
                                 kQuadBytes * static_cast<uint32_t>(count), plat::ePool::Managed, buffer)))
    {
        buffer.reset();
    }
}

void cWindowQuads::Build(int index, float width, float height, float sourceX, float sourceY,
                         const plat::cTexture& texture)
{
    if (!buffer)
    {
        return;
    }
    plat::sTexturedVertex quad[4];
    BuildTexturedQuad(quad, 0.0f, 0.0f, width, height, sourceX, sourceY, texture);
    // The quad is laid out from (0, 0), and Draw places it by world translation, so one built quad
    // can be drawn anywhere. Index 2 writes at byte 2 * kQuadBytes.
    std::memcpy(buffer->Lock() + size_t{kQuadBytes} * static_cast<uint32_t>(index), quad, sizeof quad);
    buffer->Unlock();
}

void cWindowQuads::Draw(int index, float x, float y, plat::cTexture* texture, bool depthOff) const
{
    if (!buffer)
    {
        return;
    }
    plat::cGraphicsDevice* device = cRenderer::GetInstance()->GetDevice();
    device->SetWorldTransform(cMatrix4::Translation(x, y, 0.0f));
    device->SetTexture(texture);
    device->SetTextureFactor(0xFFFFFFFFu);
    device->SetStreamSource(buffer.get(), sizeof(plat::sTexturedVertex));
    device->SetVertexFormat(plat::kFvfTextured);
    if (depthOff)
    {
        device->SetDepthEnable(false);
    }
    device->DrawQuadStrip(4 * static_cast<uint32_t>(index));
    if (depthOff)
    {
        // Depth testing is switched back on here rather than restored to its earlier state.
        device->SetDepthEnable(true);
    }
}
