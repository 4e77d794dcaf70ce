// JPEG, read and written row by row, since every further copy of a certificate's pixels costs 30 MB.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/render/bitmap.h"

namespace engine {

// From the header alone.
std::optional<Size> jpegSize(std::string_view bytes);
std::optional<Bitmap> decodeJpeg(std::string_view bytes);
// Quality runs from 0 to 1.
std::optional<std::string> encodeJpeg(const Bitmap& bitmap, double quality);

}  // namespace engine
