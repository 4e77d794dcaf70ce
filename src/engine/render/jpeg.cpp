/*
 * Wraps libjpeg so that its errors become empty results. Every call that may fail runs inside
 * `Errors::survives`, where an error jumps back and makes it return false. `Reader` keeps one
 * decoder between header and pixels, so `decodeJpeg` can check the size and allocate the bitmap in
 * between. Encoding goes to a buffer that the library allocates and `encodeJpeg` frees.
 */
#include "engine/render/jpeg.h"

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>

// Needs <cstdio> before it.
#include <jpeglib.h>

namespace engine {
namespace {

// The library reports an error by a call that must not return.
struct Errors : jpeg_error_mgr {
    Errors() {
        jpeg_std_error(this);
        // The jump needs a live `setjmp` frame, so a library call that can fail must not be made
        // outside `survives`.
        error_exit = [](j_common_ptr codec) { std::longjmp(static_cast<Errors*>(codec->err)->escape, 1); };
        // Warnings about damage that the library can work around are dropped, and such a picture
        // still decodes.
        output_message = [](j_common_ptr) {};
    }

    // An error jumps out of `steps`, which must therefore own nothing that has a destructor.
    template <typename Steps>
    [[gnu::noinline]] bool survives(const Steps& steps) {
        if (setjmp(escape) != 0) return false;
        steps();
        return true;
    }

    std::jmp_buf escape{};
};

// Call `readHeader` first and `readPixels` after it succeeds. The decoder reads from the caller's
// bytes throughout, so they must outlive both calls. Copying is ruled out because `codec_` points
// to `errors_` in the same object.
class Reader {
public:
    Reader() = default;
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;
    ~Reader() { jpeg_destroy_decompress(&codec_); }

    std::optional<Size> readHeader(std::string_view bytes) {
        const bool read = errors_.survives([&] {
            jpeg_create_decompress(&codec_);
            jpeg_mem_src(&codec_, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
            jpeg_read_header(&codec_, TRUE);
        });
        if (!read) return std::nullopt;
        return Size{static_cast<double>(codec_.image_width), static_cast<double>(codec_.image_height)};
    }

    bool readPixels(Bitmap& bitmap) {
        return errors_.survives([&] {
            // Reading the header sets a default colour space, so this has to come after it and
            // before decompression starts. The library fills alpha with 255, which leaves nothing
            // to premultiply.
            codec_.out_color_space = JCS_EXT_RGBA;
            jpeg_start_decompress(&codec_);
            // The library writes rows of the header's width, so the bitmap must have exactly the
            // header's size.
            for (int y = 0; y < bitmap.height; ++y) {
                auto* row = reinterpret_cast<JSAMPROW>(&bitmap.at(0, y));
                jpeg_read_scanlines(&codec_, &row, 1);
            }
        });
    }

private:
    Errors errors_;
    jpeg_decompress_struct codec_{.err = &errors_};
};

}  // namespace

std::optional<Size> jpegSize(std::string_view bytes) { return Reader().readHeader(bytes); }

std::optional<Bitmap> decodeJpeg(std::string_view bytes) {
    Reader reader;
    const auto size = reader.readHeader(bytes);
    if (!size || !isSensibleSize(*size)) return std::nullopt;
    // Allocated out here because a jump out of `survives` would skip its destructor.
    Bitmap bitmap(static_cast<int>(size->width), static_cast<int>(size->height));
    if (!reader.readPixels(bitmap)) return std::nullopt;
    return bitmap;
}

// JPEG has no alpha and the fourth byte is ignored, so transparent parts come out darkened towards
// black.
std::optional<std::string> encodeJpeg(const Bitmap& bitmap, double quality) {
    Errors errors;
    jpeg_compress_struct codec{.err = &errors};
    unsigned char* bytes = nullptr;
    unsigned long length = 0;
    const bool written = errors.survives([&] {
        jpeg_create_compress(&codec);
        codec.image_width = bitmap.width;
        codec.image_height = bitmap.height;
        codec.input_components = sizeof(Pixel);
        codec.in_color_space = JCS_EXT_RGBA;
        // The defaults depend on the input colour space set above, and they would overwrite a
        // quality set earlier.
        jpeg_set_defaults(&codec);
        jpeg_set_quality(&codec, static_cast<int>(std::lround(100 * std::clamp(quality, 0.0, 1.0))), TRUE);
        jpeg_mem_dest(&codec, &bytes, &length);
        jpeg_start_compress(&codec, TRUE);
        for (int y = 0; y < bitmap.height; ++y) {
            auto* row = reinterpret_cast<JSAMPROW>(const_cast<Pixel*>(&bitmap.at(0, y)));
            jpeg_write_scanlines(&codec, &row, 1);
        }
        jpeg_finish_compress(&codec);
    });
    // The library may have moved to a larger buffer, which it names only when the destination is closed.
    if (!written && bytes) codec.dest->term_destination(&codec);
    // The bytes are copied before the buffer is freed; after an error the partial output is
    // discarded.
    auto jpeg = written ? std::optional(std::string(bytes, bytes + length)) : std::nullopt;
    jpeg_destroy_compress(&codec);
    std::free(bytes);
    return jpeg;
}

}  // namespace engine
