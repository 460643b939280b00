/*
 * Paints land in files through cOutput. Write looks the file up in the texture table, rejects a
 * canvas whose size differs from the table's, writes a TGA into the texture folder and, when a
 * preview folder is set, a PNG preview plus a second PNG that frames each named rectangle.
 * WriteExtra writes files that are not in the table, with no size check and no rectangle overlay.
 * A failed write sets failed and writing goes on with the next call.
 */
#include "Output.h"

#include "Tga.h"

#include <cstdio>
#include <cstdlib>

namespace texgen
{

const cTextureEntry& TextureEntry(const char* file)
{
    // A name missing from the table ends the program with status 2, so callers never receive a
    // null entry.
    const cTextureEntry* texture = FindTexture(file);
    if (texture == nullptr)
    {
        std::fprintf(stderr, "texgen: %s is not in the texture table\n", file);
        std::exit(2);
    }
    return *texture;
}

cOutput::cOutput(std::string textureFolder_, std::string previewFolder_)
    : textureFolder(std::move(textureFolder_)), previewFolder(std::move(previewFolder_))
{
}

void cOutput::Write(const char* file, const cCanvas& canvas)
{
    const cTextureEntry& texture = TextureEntry(file);
    // A size mismatch sets failed and skips both the TGA and the preview.
    if (canvas.Width() != texture.width || canvas.Height() != texture.height)
    {
        std::fprintf(stderr, "texgen: %s painted %dx%d, table says %dx%d\n", file, canvas.Width(),
                     canvas.Height(), texture.width, texture.height);
        failed = true;
        return;
    }
    if (!WriteTga(textureFolder + "/" + file, canvas.Width(), canvas.Height(), canvas.ToBgra()))
    {
        std::fprintf(stderr, "texgen: cannot write %s/%s\n", textureFolder.c_str(), file);
        failed = true;
    }
    // The preview stem drops the extension: "map.tga" gives "map". A name with no dot is kept
    // whole because substr(0, npos) takes everything. The preview is written even when the TGA
    // write fails.
    WritePreview(std::string(file).substr(0, std::string(file).rfind('.')), canvas, &texture);
}

void cOutput::WriteExtra(const std::string& file, const cCanvas& canvas)
{
    if (!WriteTga(textureFolder + "/" + file, canvas.Width(), canvas.Height(), canvas.ToBgra()))
    {
        std::fprintf(stderr, "texgen: cannot write %s/%s\n", textureFolder.c_str(), file.c_str());
        failed = true;
    }
    WritePreview(file.substr(0, file.rfind('.')), canvas, nullptr);
}

void cOutput::WritePreview(const std::string& stem, const cCanvas& canvas, const cTextureEntry* texture)
{
    if (previewFolder.empty())
        return;
    cairo_surface_write_to_png(canvas.Surface(), (previewFolder + "/" + stem + ".png").c_str());
    // The rectangle overlay is made only for textures with at least two rectangles.
    if (texture == nullptr || texture->rects.size() < 2)
        return;
    // A checkerboard under the picture shows transparency; each rectangle gets a frame and its name.
    cCanvas outlined(canvas.Width(), canvas.Height());
    cairo_t* cr = outlined.Cr();
    for (int y = 0; y < canvas.Height(); y += 8)
        for (int x = 0; x < canvas.Width(); x += 8)
        {
            // x and y step by 8, so (x + y) / 8 changes parity between neighbouring squares, which
            // gives the checkerboard.
            const bool dark = ((x + y) / 8) % 2 == 0;
            cairo_set_source_rgb(cr, dark ? 0.55 : 0.7, dark ? 0.55 : 0.7, dark ? 0.6 : 0.75);
            cairo_rectangle(cr, x, y, 8, 8);
            cairo_fill(cr);
        }
    cairo_set_source_surface(cr, canvas.Surface(), 0, 0);
    cairo_paint(cr);
    int colour = 0;
    for (const cTexRect& r : texture->rects)
    {
        const double hue[][3] = {{1, 0, 1}, {0, 1, 1}, {1, 1, 0}, {1, 0.3, 0.3}, {0.3, 1, 0.3}};
        // Frame colours cycle through five hues.
        const double* c = hue[colour++ % 5];
        cairo_set_source_rgba(cr, c[0], c[1], c[2], 0.9);
        cairo_set_line_width(cr, 1);
        cairo_rectangle(cr, r.x + 0.5, r.y + 0.5, r.w - 1, r.h - 1);
        cairo_stroke(cr);
        cairo_select_font_face(cr, "Liberation Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
        cairo_set_font_size(cr, 8);
        const std::string use = r.use;
        cairo_move_to(cr, r.x + 2, r.y + 9);
        // The label is the text after the first dot, so a use written "a.b" shows "b". With no
        // dot, find returns npos, npos + 1 wraps to 0, and the whole name shows.
        cairo_show_text(cr, use.substr(use.find('.') + 1).c_str());
    }
    cairo_surface_write_to_png(outlined.Surface(), (previewFolder + "/" + stem + ".rects.png").c_str());
}

} // namespace texgen
