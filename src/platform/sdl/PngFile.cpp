/*
 * Reads PNGs into RGBA32 surfaces and writes such surfaces out through libpng, turning failures
 * into null or false with an SDL error. Load and Save own the file, the libpng structs and the row
 * pointers, while ReadInto and WriteFrom hold the setjmp and the calls that can jump. A jump lands
 * in the helper, which returns false, and the outer function then cleans up on the same path as
 * after success.
 */
#include "platform/sdl/PngFile.h"

#include <SDL.h>
#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <vector>

namespace wenlo::engine::sdl {

namespace {

// libpng reports a fault by a long jump; nothing with a destructor may live between the
// setjmp and the calls that can jump, so each step keeps its own plain locals.
bool ReadInto(png_structp png, png_infop info, std::FILE* file, SDL_Surface** out) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_init_io(png, file);
    png_read_info(png, info);
    const png_byte type = png_get_color_type(png, info);
    // Every kind of PNG becomes 8-bit RGBA.
    png_set_strip_16(png);
    png_set_packing(png);
    // A 4-bit grey picture without tRNS is widened to 8 bits, turned into RGB, then given an
    // opaque fourth byte; with tRNS, its alpha comes from that instead.
    if (type == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if (type == PNG_COLOR_TYPE_GRAY && png_get_bit_depth(png, info) < 8) png_set_expand_gray_1_2_4_to_8(png);
    if (png_get_valid(png, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
    if (type == PNG_COLOR_TYPE_GRAY || type == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
    if (!(type & PNG_COLOR_MASK_ALPHA) && !png_get_valid(png, info, PNG_INFO_tRNS))
        png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    // Applies the conversions above to the row layout, so they must be requested before it.
    png_read_update_info(png, info);
    const png_uint_32 width = png_get_image_width(png, info), height = png_get_image_height(png, info);
    // Sides stop at 32767, so both fit the int casts below.
    if (width > 0x7FFF || height > 0x7FFF) png_error(png, "picture too large");
    *out = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(width), static_cast<int>(height), 32,
                                          SDL_PIXELFORMAT_RGBA32);
    if (!*out) png_error(png, "no memory for the picture");
    png_bytep* rows = static_cast<png_bytep*>(SDL_malloc(sizeof(png_bytep) * height));
    if (!rows) png_error(png, "no memory for the rows");
    for (png_uint_32 y = 0; y < height; ++y) rows[y] = static_cast<png_bytep>((*out)->pixels) + y * (*out)->pitch;
    // The rows are freed whether or not the reading jumps out.
    png_set_rows(png, info, rows);
    png_read_image(png, rows);
    png_read_end(png, nullptr);
    return true;
}

bool WriteFrom(png_structp png, png_infop info, std::FILE* file, SDL_Surface* surface, png_bytep* rows) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_init_io(png, file);
    png_set_IHDR(png, info, static_cast<png_uint_32>(surface->w), static_cast<png_uint_32>(surface->h), 8,
                 PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_write_image(png, rows);
    png_write_end(png, nullptr);
    return true;
}

}  // namespace

SDL_Surface* PngFile::Load(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        SDL_SetError("Couldn't open %s", path.c_str());
        return nullptr;
    }
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    SDL_Surface* surface = nullptr;
    png_bytep* rows = nullptr;
    bool ok = info && ReadInto(png, info, file, &surface);
    // ReadInto leaves the row array in info, where it can be found after a jump; it is null if the
    // jump came earlier. It must be fetched before info is destroyed.
    if (info) rows = png_get_rows(png, info);
    png_destroy_read_struct(&png, &info, nullptr);
    SDL_free(rows);
    std::fclose(file);
    if (!ok) {
        // A jump midway leaves a partly filled surface, or null, which SDL_FreeSurface accepts.
        SDL_FreeSurface(surface);
        SDL_SetError("Couldn't read the PNG %s", path.c_str());
        return nullptr;
    }
    return surface;
}

bool PngFile::Save(SDL_Surface* surface, const std::string& path) {
    // Checked before opening, because mode "wb" empties an existing file.
    if (!surface || surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        SDL_SetError("Only RGBA32 pictures are written as PNG");
        return false;
    }
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        SDL_SetError("Couldn't open %s for writing", path.c_str());
        return false;
    }
    // Lives here and not in WriteFrom, so a jump does not skip its destructor.
    std::vector<png_bytep> rows(static_cast<size_t>(surface->h));
    for (int y = 0; y < surface->h; ++y) rows[y] = static_cast<png_bytep>(surface->pixels) + y * surface->pitch;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    bool ok = info && WriteFrom(png, info, file, surface, rows.data());
    png_destroy_write_struct(&png, &info);
    // The close comes first in the test so it runs even after a failed write; it flushes buffered
    // bytes, so its own failure also means an incomplete file.
    ok = std::fclose(file) == 0 && ok;
    if (!ok) SDL_SetError("Couldn't write the PNG %s", path.c_str());
    return ok;
}

}  // namespace wenlo::engine::sdl
