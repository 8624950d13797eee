/*
 * Turns a PixelImage into PNG bytes in memory and then saves them, or decodes a PNG into a new
 * PixelImage. Writing uses libpng's low-level interface, with callbacks that collect the output
 * and the error text in one shared EncodeContext. Reading uses the simplified png_image interface,
 * which reports failure through return values and needs no jump.
 */
#include "tools/pixelart/PngFile.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <memory>
#include <vector>

namespace pixelart {

namespace {

struct FileCloser {
    void operator()(std::FILE* f) const { if (f) std::fclose(f); }
};

}  // namespace

namespace {

struct EncodeContext {
    std::vector<unsigned char>* out;
    const char* message;
};

// libpng requires that an error handler does not return. The text is stored first, then the jump
// lands at the setjmp in encode.
void onPngError(png_structp png, png_const_charp text) {
    auto* ctx = static_cast<EncodeContext*>(png_get_error_ptr(png));
    ctx->message = text ? text : "unknown libpng error";
    png_longjmp(png, 1);
}

void onPngWarning(png_structp, png_const_charp) {}

void appendBytes(png_structp png, png_bytep data, png_size_t length) {
    auto* ctx = static_cast<EncodeContext*>(png_get_io_ptr(png));
    ctx->out->insert(ctx->out->end(), data, data + length);
}

void noFlush(png_structp) {}

// libpng reports errors by longjmp, so this function keeps no C++ objects with
// destructors of its own: everything it touches is owned by the caller.
bool encode(png_bytepp rows, png_uint_32 width, png_uint_32 height, EncodeContext* ctx) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, ctx, onPngError, onPngWarning);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    // setjmp gives 0 on the first pass. An error in a later libpng call comes back here with a
    // nonzero value, so this one block frees both structs for every failure.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, ctx, appendBytes, noFlush);
    png_set_compression_level(png, 9);
    png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_write_image(png, rows);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

std::string PngFile::write(const std::string& path, const PixelImage& image) {
    if (image.empty()) return path + ": refusing to write an empty picture";
    std::vector<png_bytep> rows(static_cast<std::size_t>(image.height()));
    // libpng takes non-const row pointers, although encoding only reads the pixels.
    auto* base = const_cast<png_bytep>(image.bytes().data());
    for (int y = 0; y < image.height(); ++y)
        rows[static_cast<std::size_t>(y)] = base + static_cast<std::size_t>(y) * image.width() * 4;
    std::vector<unsigned char> encoded;
    // This message stays in place when encode fails before onPngError has run.
    EncodeContext ctx{&encoded, "libpng could not start"};
    if (!encode(rows.data(), static_cast<png_uint_32>(image.width()), static_cast<png_uint_32>(image.height()), &ctx))
        return path + ": " + ctx.message;
    // Opening with "wb" empties an existing file, so it waits until encoding has succeeded.
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
    if (!file) return path + ": cannot open for writing";
    // The flush makes buffered data reach the system now, so a late write error is still reported.
    if (std::fwrite(encoded.data(), 1, encoded.size(), file.get()) != encoded.size() || std::fflush(file.get()) != 0)
        return path + ": write failed";
    return "";
}

PixelImage PngFile::read(const std::string& path, std::string& error) {
    png_image img{};
    img.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&img, path.c_str())) {
        error = path + ": " + img.message;
        return {};
    }
    // Must be set between the two read calls: it makes libpng convert to four bytes per pixel, the
    // layout of the buffer in out. The row stride of 0 below means rows without padding.
    img.format = PNG_FORMAT_RGBA;
    PixelImage out(static_cast<int>(img.width), static_cast<int>(img.height));
    if (!png_image_finish_read(&img, nullptr, out.bytes().data(), 0, nullptr)) {
        error = path + ": " + img.message;
        png_image_free(&img);
        return {};
    }
    error.clear();
    return out;
}

}  // namespace pixelart
