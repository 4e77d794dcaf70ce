// The players' pictures from the social network. Each is downloaded once and kept among the documents, in a
// file named by the social id.
#include "engine/network.h"
#include "game/frame/framework.h"
#include "game/frame/online.h"
#include "game/state/text.h"
#include "game/state/zprint.h"

namespace game {
namespace {

// Other players' ids come from the server, so only a positive whole number may name a file.
std::optional<File> photoFile(const std::string& FBid) {
    if (!isDigits(FBid) || FBid.find_first_not_of('0') == std::string::npos) return std::nullopt;
    return File{FBid, Folder::documents};
}

void saveFBphoto(const std::string& url, const File& file) {
    download(url, file, [url](bool succeeded) {
        if (!succeeded) zprint('s', "could not download " + url);
    });
}

}  // namespace

void getFBphoto(const std::string& FBid) {
    const auto file = photoFile(FBid);
    if (!file || fileExists(*file)) return;
    saveFBphoto("https://" + V.socialGraphHost + "/v3.2/" + FBid + "/picture", *file);
}

void showFBphoto(const std::string& FBid, Group group, Point topLeftCorner, double side) {
    const auto file = photoFile(FBid);
    const bool canBeShown = file && fileExists(*file) && imageSize(*file);
    newImage(group, canBeShown ? *file : File("images/defaultprofile.png"),
             {topLeftCorner.x, topLeftCorner.y, side, side});
}

}  // namespace game
