// Frame cost of drawing a busy game picture through the game's layers, beside the same quads sent straight to
// SDL. Per frame: a full-screen background, 255 airplanes with a still body sprite and an animated light
// sprite, and 255 four-letter call signs.
#include "RendererName.h"
#include "gfx/FontManager.h"
#include "gfx/Renderer.h"
#include "gfx/Sprite.h"
#include "platform/ScreenGeometry.h"

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace
{
// Count of airplanes, light sprites and call signs in both the game-layer scene and the SDL
// baseline.
constexpr int kPlanes = 255;

// Sprites point at the textures through raw pointers from get(), so the shared textures must
// outlive the sprites; g_fontManager points at fonts.
struct sScene
{
    std::shared_ptr<plat::cTexture> backgroundTexture;
    std::shared_ptr<plat::cTexture> planeTexture;
    std::shared_ptr<plat::cTexture> lightTexture;
    std::unique_ptr<cSprite> background;
    std::vector<std::unique_ptr<cSprite>> bodies;
    std::vector<std::unique_ptr<cSprite>> lights;
    std::vector<std::string> callSigns;
    FontManager fonts;
};

std::vector<uint32_t> Pattern(int width, int height)
{
    std::vector<uint32_t> pixels(static_cast<size_t>(width) * height);
    for (size_t i = 0; i < pixels.size(); ++i)
    {
        // The index times an odd constant, truncated to 32 bits and shifted right by 8, leaves 24
        // varied colour bits; the alpha byte is forced to FF so every texel is opaque.
        pixels[i] = 0xFF000000u | static_cast<uint32_t>(i * 2654435761u) >> 8;
    }
    return pixels;
}

std::shared_ptr<plat::cTexture> Texture(int width, int height)
{
    std::shared_ptr<plat::cTexture> texture;
    cRenderer::GetInstance()->GetDevice()->CreateTexture(width, height, Pattern(width, height), texture);
    return texture;
}

// The scene lives until the process ends: its fonts and textures must not be torn down by static destruction
// after the libraries under them.
sScene& Scene()
{
    static sScene* scene = nullptr;
    if (scene != nullptr)
    {
        return *scene;
    }
    cRenderer* renderer = cRenderer::GetInstance();
    // Set before Create so the renderer sees a 1366×768 desktop and the window fits it.
    plat::OverrideDesktopSizeForTesting({1366, 768});
    if (!renderer->Create("draw bench", true, 1366, 768))
    {
        // Neither benchmark can run without a renderer, and this function has no benchmark state
        // to report the error to.
        std::abort();
    }
    // Frames are not held back to the display's retrace while measuring.
    renderer->GetDevice()->Reset({true, false, 1366, 768});
    // The globals are set before any sprite or font is created.
    g_spriteRegistry = new cSpriteRegistry();
    scene = new sScene();
    g_fontManager = &scene->fonts;
    // This is font 0, the one both benchmarks fetch with GetFont(0).
    scene->fonts.AddFont(nullptr, 0, "Tahoma", 14, 700);
    scene->backgroundTexture = Texture(1366, 768);
    scene->planeTexture = Texture(64, 64);
    scene->lightTexture = Texture(256, 256);
    scene->background = std::make_unique<cSprite>();
    scene->background->texture = scene->backgroundTexture.get();
    // The centre of a 1366×768 screen, the same centre that Baseline gives its background quad.
    scene->background->position = {683.0f, 384.0f};
    scene->background->CreateResources();
    for (int i = 0; i < kPlanes; ++i)
    {
        // Spreads the planes over x 40 to 1329 and y 40 to 729; for example, i = 14 gives (40 +
        // 1358 % 1290, 40 + 742 % 690) = (108, 92).
        const cVector2 position{static_cast<float>(40 + (i * 97) % 1290),
                                static_cast<float>(40 + (i * 53) % 690)};
        auto body = std::make_unique<cSprite>();
        body->texture = scene->planeTexture.get();
        body->position = position;
        body->angle = static_cast<float>((i * 37) % 360);
        body->CreateResources();
        auto light = std::make_unique<cSprite>();
        light->texture = scene->lightTexture.get();
        // The light texture is a 4×4 sheet of 64-pixel frames, 16 frames in all on the 256-pixel
        // texture.
        light->width = 64;
        light->height = 64;
        light->columns = 4;
        light->rows = 4;
        light->fps = 12.0f;
        light->position = position;
        light->angle = body->angle;
        light->CreateResources();
        light->PlayAnimation(true);
        // Set after PlayAnimation so that neighbouring lights start on different frames, i % 16.
        light->frame = static_cast<uint8_t>(i % 16);
        scene->bodies.push_back(std::move(body));
        scene->lights.push_back(std::move(light));
        // Letter i % 26, letter (i / 26) % 26, digit i % 10, digit (i / 10) % 10; for example, i =
        // 27 gives "BB72".
        scene->callSigns.push_back({static_cast<char>('A' + i % 26), static_cast<char>('A' + (i / 26) % 26),
                                    static_cast<char>('0' + i % 10), static_cast<char>('0' + (i / 10) % 10)});
    }
    return *scene;
}

void GameLayerFrame(benchmark::State& state)
{
    sScene& scene = Scene();
    cRenderer* renderer = cRenderer::GetInstance();
    plat::cFont* font = scene.fonts.GetFont(0);
    // Comparing the count before and after the loop shows glyphs that were rasterised during timed
    // frames rather than served from the cache.
    const int glyphsBefore = font->GetRasterisedGlyphCount();
    for (auto _ : state)
    {
        if (renderer->BeginFrame() != plat::kOk)
        {
            state.SkipWithError("device not ready");
            // Breaks out instead of retrying, so an unready device ends the benchmark with an
            // error.
            break;
        }
        renderer->SetDepthTest(false);
        renderer->DrawSprite(scene.background.get());
        for (int i = 0; i < kPlanes; ++i)
        {
            // Each frame advances the animation by a fixed sixtieth of a second, whatever the
            // frame really took.
            scene.lights[i]->UpdateAnimation(1.0f / 60.0f);
            renderer->DrawSprite(scene.bodies[i].get());
            renderer->DrawSprite(scene.lights[i].get());
        }
        for (int i = 0; i < kPlanes; ++i)
        {
            const cVector2& p = scene.bodies[i]->position;
            // 40 pixels above the plane, the same offset that Baseline uses for its text quads.
            DrawTextA(scene.callSigns[i].c_str(), 0, DT_CENTER | DT_VCENTER, 0xFFFFFFFFu,
                      static_cast<int>(p.x), static_cast<int>(p.y) - 40, 0, 0, false);
        }
        renderer->EndFrame();
    }
    state.counters["glyphsRasterisedWhileDrawing"] = font->GetRasterisedGlyphCount() - glyphsBefore;
    state.SetLabel(RendererName());
}

// The same quads as triangle lists, prepared once and sent straight to SDL with one call per quad or string.
struct sBaseline
{
    // Taken from the game's own window, so the baseline draws into the same SDL renderer.
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* background = nullptr;
    SDL_Texture* plane = nullptr;
    SDL_Texture* light = nullptr;
    SDL_Texture* atlas = nullptr;
    std::vector<SDL_Vertex> backgroundQuad;
    std::vector<std::vector<SDL_Vertex>> bodies;
    std::vector<std::vector<SDL_Vertex>> lights;
    std::vector<std::vector<SDL_Vertex>> texts;
};

SDL_Texture* SdlTexture(SDL_Renderer* renderer, int width, int height)
{
    // Static ARGB8888 textures filled from Pattern with a pitch of width × 4 bytes; blending and
    // linear scaling are switched on.
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
    const std::vector<uint32_t> pixels = Pattern(width, height);
    SDL_UpdateTexture(texture, nullptr, pixels.data(), width * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

// Cut and nudged once, here, the way the device does for every draw, so that SDL's software renderer can draw
// them (see ScreenGeometry.h).
std::vector<SDL_Vertex> Prepared(const std::vector<plat::sScreenVertex>& vertices, int textureSize)
{
    std::vector<plat::sScreenVertex> prepared;
    plat::PrepareScreenTriangles(vertices.data(), static_cast<int>(vertices.size()), textureSize, prepared);
    std::vector<SDL_Vertex> out;
    out.reserve(prepared.size());
    for (const plat::sScreenVertex& v : prepared)
    {
        // Every vertex is opaque white, so SDL applies no colour modulation.
        out.push_back({{v.x, v.y}, {255, 255, 255, 255}, {v.u, v.v}});
    }
    return out;
}

std::vector<SDL_Vertex> Quad(float cx, float cy, float w, float h, float degrees, float u0, float v0,
                             float u1, float v1, int textureSize)
{
    // Degrees to radians: 0.017453292 is π / 180.
    const float c = std::cos(degrees * 0.017453292f);
    const float s = std::sin(degrees * 0.017453292f);
    // Corners in the order top-left, top-right, bottom-left, bottom-right, each with its texture
    // coordinates.
    const float corners[4][4] = {
        {-w / 2, -h / 2, u0, v0}, {w / 2, -h / 2, u1, v0}, {-w / 2, h / 2, u0, v1}, {w / 2, h / 2, u1, v1}};
    plat::sScreenVertex v[4];
    for (int i = 0; i < 4; ++i)
    {
        // Rotates each corner offset about (cx, cy) by the angle, then adds the centre.
        v[i] = {cx + corners[i][0] * c - corners[i][1] * s, cy + corners[i][0] * s + corners[i][1] * c,
                corners[i][2], corners[i][3], 0xFFFFFFFFu};
    }
    // Two triangles, (0, 1, 2) and (2, 1, 3), cover the quad as a plain six-vertex list with no
    // index buffer.
    return Prepared({v[0], v[1], v[2], v[2], v[1], v[3]}, textureSize);
}

sBaseline& Baseline()
{
    static sBaseline* baseline = nullptr;
    if (baseline != nullptr)
    {
        return *baseline;
    }
    sScene& scene = Scene();
    baseline = new sBaseline();
    sBaseline& b = *baseline;
    b.renderer =
        SDL_GetRenderer(static_cast<SDL_Window*>(cRenderer::GetInstance()->GetWindow()->NativeHandle()));
    b.background = SdlTexture(b.renderer, 1366, 768);
    b.plane = SdlTexture(b.renderer, 64, 64);
    b.light = SdlTexture(b.renderer, 256, 256);
    // A 256×64 texture that the glyph coordinates from BuildText sample; Prepared is given 256 as
    // its texture size.
    b.atlas = SdlTexture(b.renderer, 256, 64);
    b.backgroundQuad = Quad(683, 384, 1366, 768, 0, 0, 0, 1, 1, 1366);
    plat::cFont* font = scene.fonts.GetFont(0);
    std::vector<plat::sScreenVertex> glyphs;
    for (int i = 0; i < kPlanes; ++i)
    {
        const cSprite& body = *scene.bodies[i];
        // A fixed frame, column i % 4 and row i / 4 % 4 of the 4×4 sheet; for example, i = 6 gives
        // u = 0.5 and v = 0.25.
        const float frameU = static_cast<float>(i % 4) * 0.25f;
        const float frameV = static_cast<float>(i / 4 % 4) * 0.25f;
        b.bodies.push_back(Quad(body.position.x, body.position.y, 64, 64, body.angle, 0, 0, 1, 1, 64));
        b.lights.push_back(Quad(body.position.x, body.position.y, 64, 64, body.angle, frameU, frameV,
                                frameU + 0.25f, frameV + 0.25f, 256));
        const std::string& text = scene.callSigns[i];
        // Widens each char to a char16_t, which is enough for these ASCII call signs.
        const std::u16string wide(text.begin(), text.end());
        const int x = static_cast<int>(body.position.x);
        const int y = static_cast<int>(body.position.y) - 40;
        // A zero-size rectangle at the anchor point with DT_NOCLIP, so the text is centred on that
        // point and is not clipped away.
        font->BuildText(wide, {x, y, x, y}, DT_CENTER | DT_VCENTER | DT_NOCLIP, 0xFFFFFFFFu, glyphs);
        b.texts.push_back(Prepared(glyphs, 256));
    }
    return b;
}

void SdlBaselineFrame(benchmark::State& state)
{
    sBaseline& b = Baseline();
    for (auto _ : state)
    {
        SDL_SetRenderDrawColor(b.renderer, 0, 0, 0, 255);
        // Each frame is cleared to opaque black first.
        SDL_RenderClear(b.renderer);
        SDL_RenderGeometry(b.renderer, b.background, b.backgroundQuad.data(),
                           static_cast<int>(b.backgroundQuad.size()), nullptr, 0);
        for (int i = 0; i < kPlanes; ++i)
        {
            SDL_RenderGeometry(b.renderer, b.plane, b.bodies[i].data(), static_cast<int>(b.bodies[i].size()),
                               nullptr, 0);
            SDL_RenderGeometry(b.renderer, b.light, b.lights[i].data(), static_cast<int>(b.lights[i].size()),
                               nullptr, 0);
        }
        for (int i = 0; i < kPlanes; ++i)
        {
            SDL_RenderGeometry(b.renderer, b.atlas, b.texts[i].data(), static_cast<int>(b.texts[i].size()),
                               nullptr, 0);
        }
        SDL_RenderPresent(b.renderer);
    }
    state.SetLabel(RendererName());
}
} // namespace

// Each benchmark runs for at least two seconds of measured time.
BENCHMARK(GameLayerFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(SdlBaselineFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);
