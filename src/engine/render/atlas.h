// One texture that holds every glyph, small shape and small picture, so that they are all drawn together.
// When it is full it starts afresh, which bounds its memory; so a stamp holds only until the next is asked
// for.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/render/batch.h"

namespace engine {

enum class StampKind : std::uint8_t { solid, circle, line, polygon, glyph, picture };

struct StampKey {
    StampKind kind;
    std::uint64_t subject = 0;
    int variant = 0;

    bool operator==(const StampKey&) const = default;
};

struct Stamp {
    Sprite sprite;
    Rect area;  // where its pixels lie from the origin of what it shows
};

struct StampImage {
    Bitmap bitmap;
    Point corner;
};

class Atlas {
public:
    static constexpr int width = 2048;
    static constexpr int height = 1024;
    static constexpr std::size_t bytes = sizeof(Pixel) * width * height;

    Atlas(Renderer& renderer, Batch& batch) : texture_(renderer.newTexture(width, height)), batch_(batch) {}

    // `make` gives the StampImage when the atlas lacks it.
    template <typename Make>
    const Stamp& stamp(const StampKey& key, Make make) {
        // Effects ask for a few stamps thousands of times a frame, so the last ones found are kept at hand.
        Recent& recent = recent_[recentSlot(key)];
        if (recent.stamp && recent.key == key) return *recent.stamp;
        const auto known = stamps_.find(key);
        const Stamp& found = known != stamps_.end() ? known->second : add(key, make());
        recent = {key, &found};
        return found;
    }

    const Sprite& solidWhite();

private:
    struct Hash {
        std::size_t operator()(const StampKey& key) const {
            return (key.subject * 8191 + key.variant) * 8 + static_cast<std::size_t>(key.kind);
        }
    };

    struct Shelf {
        int top;
        int height;
        int used;
    };

    const Stamp& add(const StampKey& key, const StampImage& image);
    Shelf& shelfFor(int columns, int rows);

    struct Recent {
        StampKey key;
        const Stamp* stamp = nullptr;  // in stamps_, which keeps its elements in place until it is cleared
    };

    static constexpr unsigned recentBits = 6;

    // The top bits of the hash, scrambled, because its low bits are mostly the kind.
    static std::size_t recentSlot(const StampKey& key) {
        constexpr std::uint64_t scramble = 0x9E3779B97F4A7C15;
        const std::uint64_t hash = Hash{}(key);
        return (hash * scramble) >> (64 - recentBits);
    }

    std::unique_ptr<Texture> texture_;
    Batch& batch_;
    std::unordered_map<StampKey, Stamp, Hash> stamps_;
    std::array<Recent, std::size_t{1} << recentBits> recent_{};
    std::vector<Shelf> shelves_;
};

}  // namespace engine
