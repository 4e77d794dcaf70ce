// Pictures as the renderer needs them. Each is drawn from a copy that is halved until it has at most twice
// the pixels that it is shown with, which keeps it smooth and its texture small. Beyond a budget, those that
// were drawn longest ago are dropped.
#pragma once

#include <map>
#include <memory>
#include <unordered_map>

#include "engine/render/atlas.h"
#include "engine/scene/pictures.h"

namespace engine {

class PictureCache {
public:
    PictureCache(Renderer& renderer, Atlas& atlas, Pictures& pictures)
        : renderer_(renderer), atlas_(atlas), pictures_(pictures) {}

    // Nothing for a broken picture.
    std::optional<Sprite> spriteFor(const Picture& picture, Size shownPixels);

    // To be called after each painting, when no batch refers to the textures any more.
    void endPainting();
    // Keeps only what the last painting showed.
    void releaseUnused() { trimTo(0); }
    std::size_t bytes() const;

private:
    struct Level {
        Bitmap bitmap;
        std::unique_ptr<Texture> texture;  // null while the level is not drawn, or is drawn from the atlas
    };

    struct Entry {
        Size fullSize;                // zero when the file is broken
        std::map<int, Level> levels;  // by the number of halvings
        std::uint64_t lastPainting = 0;
    };

    Level* levelFor(Entry& entry, const Picture& picture, int halvings, std::optional<Bitmap> full);
    void trimTo(std::size_t budget);

    Renderer& renderer_;
    Atlas& atlas_;
    Pictures& pictures_;
    std::unordered_map<std::uint64_t, Entry> entries_;
    std::uint64_t painting_ = 0;
};

}  // namespace engine
