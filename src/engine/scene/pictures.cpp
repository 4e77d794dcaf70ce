/*
 * Hands out shared records of picture files, and decodes or measures them on request. A resource
 * has one record per name and is read again at each decode. A document gets a new record and id at
 * each open, and is decoded from the bytes read then.
 */
#include "engine/scene/pictures.h"

namespace engine {

std::shared_ptr<const Picture> Pictures::open(const File& file) {
    const bool isResource = file.folder == Folder::resources;
    if (const auto known = resources_.find(file.name); isResource && known != resources_.end()) {
        return known->second;
    }
    // A missing file only causes a warning; the caller still gets a record, and decode then has no
    // bytes to work on.
    if (!files_.exists(file)) warnings_.cannotLoad("picture", file.name);
    auto picture =
        std::make_shared<Picture>(Picture{file, ++lastId_, isResource ? "" : files_.read(file).value_or("")});
    if (isResource) resources_[file.name] = picture;
    return picture;
}

std::optional<Bitmap> Pictures::decode(const Picture& picture) {
    const bool isResource = picture.file.folder == Folder::resources;
    auto bitmap = decodeBitmap(isResource ? files_.read(picture.file).value_or("") : picture.bytes);
    if (!bitmap) warnings_.cannotLoad("picture", picture.file.name);
    return bitmap;
}

std::optional<Size> Pictures::sizeOf(const File& file) {
    // A document may be a damaged download, so its header is not taken on trust.
    if (file.folder == Folder::documents) {
        const auto bitmap = decodeBitmap(files_.read(file).value_or(""));
        return bitmap ? std::optional(bitmap->size()) : std::nullopt;
    }

    const auto [entry, isNew] = resourceSizes_.try_emplace(file.name);
    // A failure is remembered too, so a resource is read here at most once.
    if (isNew) entry->second = bitmapSize(files_.read(file).value_or(""));
    return entry->second;
}

}  // namespace engine
