/*
 * Makes, shrinks, decodes and saves bitmaps whose colours are premultiplied. Encoded bytes are
 * first tried as PNG by their header, and whatever does not pass goes to the JPEG functions. PNG
 * pixels pass through an SDL surface into a `Bitmap` and are premultiplied there. The claimed size
 * is checked before any pixels are decoded.
 */
#include "engine/render/bitmap.h"

#include <SDL_image.h>
#include <sys/mman.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/render/jpeg.h"

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// SDL asks for writable pixels even where it only reads them.
Surface surfaceOver(const Bitmap& bitmap) {
    // The surface borrows the bitmap's pixels without copying them, so the bitmap must outlive it.
    return {SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(bitmap.pixels.data()), bitmap.width,
                                               bitmap.height, 32, bitmap.rowBytes(), SDL_PIXELFORMAT_RGBA32),
            SDL_FreeSurface};
}

// Adding 127 rounds to the nearest level: 200 at alpha 128 is 25727 / 255, which gives 100.
void premultiply(Pixel& pixel) {
    if (pixel.alpha == 255) return;
    for (std::uint8_t* part : {&pixel.red, &pixel.green, &pixel.blue})
        *part = (*part * pixel.alpha + 127) / 255;
}

std::optional<Size> pngSize(std::string_view bytes) {
    constexpr std::size_t widthAt = 16;
    constexpr std::size_t heightAt = 20;
    // A PNG begins with its signature and then the header chunk, which puts width and height at
    // bytes 16 and 20. A file cut off before byte 24 counts as no PNG.
    if (!bytes.starts_with("\x89PNG") || bytes.size() < heightAt + 4) return std::nullopt;
    const auto numberAt = [&](std::size_t offset) {
        double number = 0;
        // The most significant byte comes first: 0, 0, 2, 128 is 2 * 256 + 128 = 640.
        for (const unsigned char byte : bytes.substr(offset, 4)) number = number * 256 + byte;
        return number;
    };
    return Size{numberAt(widthAt), numberAt(heightAt)};
}

std::optional<Bitmap> decodePng(std::string_view bytes) {
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // SDL_TRUE makes the loader close the stream, whether or not it succeeds.
    Surface surface(IMG_LoadTyped_RW(stream, SDL_TRUE, "PNG"), SDL_FreeSurface);
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface) return std::nullopt;

    Bitmap bitmap(surface->w, surface->h);
    // The formats are equal, so this only copies, but it allows for surface rows that are longer
    // than the bitmap's.
    SDL_ConvertPixels(bitmap.width, bitmap.height, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), bitmap.rowBytes());
    for (Pixel& pixel : bitmap.pixels) premultiply(pixel);
    return bitmap;
}

// Touching fresh memory in small pages takes longer than decoding a large picture into it.
void preferHugePages(void* memory, std::size_t bytes) {
    constexpr std::size_t hugePage = std::size_t{2} * 1024 * 1024;
    // `std::align` moves `memory` up to a 2 MiB boundary and reduces `bytes` to match, or returns
    // null when no whole huge page fits. The advice is only a hint, so its result does not matter.
    if (std::align(hugePage, hugePage, memory, bytes))
        madvise(memory, bytes - bytes % hugePage, MADV_HUGEPAGE);
}

}  // namespace

Bitmap::Bitmap(int columns, int rows) : width(columns), height(rows) {
    const std::size_t count = static_cast<std::size_t>(columns) * rows;
    // The order matters: `reserve` obtains the memory without touching it, the advice follows, and
    // `resize` then touches it by filling it with transparent pixels.
    pixels.reserve(count);
    preferHugePages(pixels.data(), count * sizeof(Pixel));
    pixels.resize(count);
}

Bitmap whiteShape(int width, int height, const std::function<double(int, int)>& coverage) {
    Bitmap bitmap(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const auto level =
                static_cast<std::uint8_t>(std::lround(255 * std::clamp(coverage(x, y), 0.0, 1.0)));
            // Premultiplied white has the same level in all four parts; half coverage gives 128.
            bitmap.at(x, y) = {level, level, level, level};
        }
    }
    return bitmap;
}

// Each pixel is the rounded mean of a 2 x 2 block. An odd last row or column is paired with
// itself: width 5 becomes 3, and the last pixel reads column 4 twice. As the colours are
// premultiplied, transparent pixels add no colour of their own.
Bitmap halved(const Bitmap& bitmap) {
    Bitmap half((bitmap.width + 1) / 2, (bitmap.height + 1) / 2);
    for (int y = 0; y < half.height; ++y) {
        const Pixel* upper = &bitmap.at(0, 2 * y);
        const Pixel* lower = &bitmap.at(0, std::min(2 * y + 1, bitmap.height - 1));
        for (int x = 0; x < half.width; ++x) {
            const int left = 2 * x;
            const int right = std::min(left + 1, bitmap.width - 1);
            const auto mean = [&](std::uint8_t Pixel::*part) -> std::uint8_t {
                return (upper[left].*part + upper[right].*part + lower[left].*part + lower[right].*part + 2) /
                       4;
            };
            half.at(x, y) = {mean(&Pixel::red), mean(&Pixel::green), mean(&Pixel::blue), mean(&Pixel::alpha)};
        }
    }
    return half;
}

std::optional<Bitmap> decodeBitmap(std::string_view bytes) {
    const auto size = pngSize(bytes);
    if (!size) return decodeJpeg(bytes);
    // `decodeJpeg` makes the same check of the size for itself.
    return isSensibleSize(*size) ? decodePng(bytes) : std::nullopt;
}

std::optional<Size> bitmapSize(std::string_view bytes) {
    const auto size = pngSize(bytes);
    return size ? size : jpegSize(bytes);
}

bool savePng(const Bitmap& bitmap, const std::filesystem::path& path) {
    // The pixels are written as they are, and premultiplied colours equal the plain ones that PNG
    // expects only where alpha is 255.
    const Surface surface = surfaceOver(bitmap);
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

}  // namespace engine
