// The picture files that images show. Nothing is decoded until an image is drawn.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/warnings.h"
#include "engine/render/bitmap.h"
#include "engine/storage/file_store.h"

namespace engine {

struct Picture {
    File file;
    std::uint64_t id;
    std::string bytes;  // of a document, which may be replaced or removed while an image shows it
};

class Pictures {
public:
    Pictures(const FileStore& files, Warnings& warnings) : files_(files), warnings_(warnings) {}

    std::shared_ptr<const Picture> open(const File& file);
    std::optional<Bitmap> decode(const Picture& picture);
    std::optional<Size> sizeOf(const File& file);

private:
    const FileStore& files_;
    Warnings& warnings_;
    std::map<std::string, std::shared_ptr<const Picture>> resources_;
    std::map<std::string, std::optional<Size>> resourceSizes_;
    std::uint64_t lastId_ = 0;
};

}  // namespace engine
