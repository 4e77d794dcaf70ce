/*
 * Turns a picture and the size it is shown with into a sprite. The first request decodes the file;
 * levelFor then supplies the halved copy, which goes into the atlas when small and into a texture
 * of its own otherwise. Such a texture belongs to the cache, so the batch must be flushed before
 * endPainting may drop it. The counter painting_ marks each entry with its last use, which decides
 * what trimTo drops first.
 */
#include "engine/render/picture_cache.h"

#include <algorithm>

namespace engine {
namespace {

constexpr std::size_t budgetBytes = std::size_t{40} * 1024 * 1024;
constexpr int largestInAtlas = 190;
constexpr double largestTexture = 4096;

int halvingsFor(Size full, Size shown) {
    // The side with less surplus decides. A 1000 by 800 picture shown at 200 by 200 has min(5, 4)
    // = 4, so it is halved twice, to 250 by 200. A side beyond largestTexture forces further
    // halvings.
    double surplus =
        std::min(full.width / std::max(1.0, shown.width), full.height / std::max(1.0, shown.height));
    double side = std::max(full.width, full.height);
    int halvings = 0;
    for (; surplus >= 2 || side > largestTexture; surplus /= 2, side /= 2) ++halvings;
    return halvings;
}

}  // namespace

std::optional<Sprite> PictureCache::spriteFor(const Picture& picture, Size shownPixels) {
    const auto [place, isNew] = entries_.try_emplace(picture.id);
    Entry& entry = place->second;
    entry.lastPainting = painting_;
    std::optional<Bitmap> full = isNew ? pictures_.decode(picture) : std::nullopt;
    if (full) entry.fullSize = full->size();
    // An entry whose size stayed zero records a failed decode, so a broken file is not read again
    // while the entry lasts.
    if (entry.fullSize.width == 0) return std::nullopt;

    const int halvings = halvingsFor(entry.fullSize, shownPixels);
    Level* level = levelFor(entry, picture, halvings, std::move(full));
    if (!level) return std::nullopt;

    const Bitmap& bitmap = level->bitmap;
    if (std::max(bitmap.width, bitmap.height) <= largestInAtlas) {
        return atlas_.stamp({StampKind::picture, picture.id, halvings}, [&] { return StampImage{bitmap}; })
            .sprite;
    }
    if (!level->texture) {
        level->texture = renderer_.newTexture(bitmap.width, bitmap.height);
        level->texture->upload(bitmap, 0, 0);
    }
    return Sprite{level->texture.get()};
}

// The levels are kept from the first halving on, so that a picture that grows is not decoded at each size.
PictureCache::Level* PictureCache::levelFor(Entry& entry, const Picture& picture, int halvings,
                                            std::optional<Bitmap> full) {
    auto& levels = entry.levels;
    // The kept levels have no gaps and start at 0 or 1. Only a request below the first one needs
    // the file again.
    if (levels.empty() || halvings < levels.begin()->first) {
        if (!full) full = pictures_.decode(picture);
        if (!full) {
            entry.fullSize = {};
            return nullptr;
        }
        // For three halvings this stores level 1, and the loop below adds 2 and 3.
        levels[std::min(halvings, 1)].bitmap = halvings == 0 ? std::move(*full) : halved(*full);
    }
    for (int count = levels.rbegin()->first; count < halvings; ++count) {
        levels[count + 1].bitmap = halved(levels[count].bitmap);
    }
    return &levels[halvings];
}

void PictureCache::endPainting() {
    // After this step, an entry used in the painting just ended has lastPainting + 1 == painting_,
    // which trimTo relies on.
    ++painting_;
    trimTo(budgetBytes);
}

std::size_t PictureCache::bytes() const {
    std::size_t total = 0;
    for (const auto& [id, entry] : entries_) {
        // A level with its own texture counts twice, once for the bitmap and once for the texture.
        for (const auto& [halvings, level] : entry.levels)
            total += level.bitmap.bytes() * (level.texture ? 2 : 1);
    }
    return total;
}

void PictureCache::trimTo(std::size_t budget) {
    while (bytes() > budget) {
        const auto oldest = std::ranges::min_element(
            entries_, {}, [](const auto& entry) { return entry.second.lastPainting; });
        // Even the oldest entry was used in the last painting, so the cache stays over budget
        // rather than drop what is on show.
        if (oldest->second.lastPainting + 1 >= painting_) return;
        entries_.erase(oldest);
    }
}

}  // namespace engine
