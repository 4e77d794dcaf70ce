/*
 * Packs small bitmaps into one texture, side by side on shelves that are stacked from the top
 * down. A key that `stamp` does not know comes to `add`, which finds room through `shelfFor`,
 * uploads the padded pixels and records where they went. When no further shelf fits, every stamp
 * is forgotten and packing begins again at the top.
 */
#include "engine/render/atlas.h"

namespace engine {
namespace {

// Filtering reads one pixel beyond the edge, which must not be a neighbour's.
Bitmap withRepeatedEdge(const Bitmap& bitmap) {
    Bitmap padded(bitmap.width + 2, bitmap.height + 2);
    for (int y = 0; y < padded.height; ++y) {
        for (int x = 0; x < padded.width; ++x) {
            padded.at(x, y) =
                bitmap.at(std::clamp(x - 1, 0, bitmap.width - 1), std::clamp(y - 1, 0, bitmap.height - 1));
        }
    }
    return padded;
}

}  // namespace

const Sprite& Atlas::solidWhite() {
    const auto make = [] { return StampImage{whiteShape(2, 2, [](int, int) { return 1.0; })}; };
    return stamp({StampKind::solid}, make).sprite;
}

const Stamp& Atlas::add(const StampKey& key, const StampImage& image) {
    const Bitmap& bitmap = image.bitmap;
    // An empty or oversized image, counting its border, gets an empty area, so it covers nothing.
    // It is stored all the same, which spares making the image again at the next request.
    if (bitmap.pixels.empty() || bitmap.width + 2 > width || bitmap.height + 2 > height) {
        return stamps_[key] = {{texture_.get()}, {}};
    }

    const Bitmap padded = withRepeatedEdge(bitmap);
    Shelf& shelf = shelfFor(padded.width, padded.height);
    texture_->upload(padded, shelf.used, shelf.top);
    const auto u = [&](int x) { return static_cast<float>(shelf.used + 1 + x) / width; };
    const auto v = [&](int y) { return static_cast<float>(shelf.top + 1 + y) / height; };
    const Sprite sprite{texture_.get(), u(0), v(0), u(bitmap.width), v(bitmap.height)};
    // This waits until the sprite is made, because `u` reads `shelf.used` by reference.
    shelf.used += padded.width;
    return stamps_[key] = {sprite,
                           {image.corner.x, image.corner.y, bitmap.size().width, bitmap.size().height}};
}

Atlas::Shelf& Atlas::shelfFor(int columns, int rows) {
    const int step = rows <= 64 ? 8 : 32;
    // Rounding up lets similar heights share a shelf: 21 rows take 24, and 70 take 96.
    const int shelfHeight = (rows + step - 1) / step * step;
    for (Shelf& shelf : shelves_) {
        if (shelf.height == shelfHeight && shelf.used + columns <= width) return shelf;
    }

    int top = shelves_.empty() ? 0 : shelves_.back().top + shelves_.back().height;
    if (top + shelfHeight > height) {
        // Gathered quads still refer to the old pixels, so they are drawn before new ones
        // overwrite them. `recent_` points into `stamps_` and must be emptied with it.
        batch_.flush();
        stamps_.clear();
        recent_ = {};
        shelves_.clear();
        top = 0;
    }
    return shelves_.emplace_back(Shelf{top, shelfHeight, 0});
}

}  // namespace engine
