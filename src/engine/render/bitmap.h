// Pixels in memory, and the file formats that they come from and go to.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/geometry.h"

namespace engine {

// The colours are multiplied by the alpha, so that filtering draws no dark rim around a shape.
struct Pixel {
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;
    std::uint8_t alpha;
};

struct Bitmap {
    Bitmap() = default;
    Bitmap(int columns, int rows);

    Pixel& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Pixel& at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    Size size() const { return {static_cast<double>(width), static_cast<double>(height)}; }
    std::size_t bytes() const { return pixels.size() * sizeof(Pixel); }
    int rowBytes() const { return width * static_cast<int>(sizeof(Pixel)); }

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
};

// `coverage` gives the share of each pixel that the shape fills.
Bitmap whiteShape(int width, int height, const std::function<double(int x, int y)>& coverage);
Bitmap halved(const Bitmap& bitmap);

// A small file can claim a size that would take all the memory there is.
inline bool isSensibleSize(Size pixels) { return pixels.width * pixels.height <= 50e6; }

// Both take PNG or JPEG; the size is read from the header alone.
std::optional<Bitmap> decodeBitmap(std::string_view bytes);
std::optional<Size> bitmapSize(std::string_view bytes);

// For an opaque bitmap.
[[nodiscard]] bool savePng(const Bitmap& bitmap, const std::filesystem::path& path);

}  // namespace engine
