/*
 * Answers what the engine asks about the machine it runs on: a device profile, a lasting id, and
 * the folders for data and resources. The answers come from the environment, a small kept file and
 * the path of the running program.
 */
#include "engine/platform/device.h"

#include <fmt/core.h>

#include <cstdlib>
#include <random>
#include <stdexcept>

#include "engine/storage/file_store.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

std::string environmentValue(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// From a name such as "en_US.UTF-8".
void readLocale(DeviceInfo& device) {
    std::string locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        // An empty variable counts as unset, so the next one is asked.
        if (locale.empty()) locale = environmentValue(name);
    }
    // "en_US.UTF-8" is cut to "en_US" and gives "en" and "US"; "C.UTF-8" is cut to "C" and leaves
    // the profile as it was.
    locale = locale.substr(0, locale.find_first_of(".@"));
    if (locale == "C" || locale == "POSIX") return;
    const std::size_t separator = locale.find('_');
    device.localeLanguage = locale.substr(0, separator);
    if (separator != std::string::npos) device.localeCountry = locale.substr(separator + 1);
}

}  // namespace

DeviceInfo deviceProfile(const std::string& name) {
    // Any name but the two below keeps this profile.
    DeviceInfo device{"simulator", "macos", "1.0", "Desktop", "Simulator", "x86_64", "none"};
    if (name == "ios") device = {"device", "ios", "17.4.1", "Apple", "iPhone", "iPhone15,2", "apple"};
    if (name == "android")
        device = {"device", "android", "14", "Google", "Pixel 8", "arm64-v8a", "google", 34};
    readLocale(device);
    return device;
}

std::string keptDeviceId(const fs::path& folder) {
    const FileStore store{.documents = folder};
    const File file("device-id", Folder::documents);
    std::string id = store.read(file).value_or("");
    id = id.substr(0, id.find('\n'));
    if (!id.empty()) return id;

    std::random_device random;
    // Four numbers of eight hex digits each make 32 characters.
    id = fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random());
    // If this fails, the caller still gets the id, but the next call makes another.
    if (!store.replace(file, id + "\n"))
        fmt::print(stderr, "Cannot keep the device id in {}\n", folder.string());
    return id;
}

bool isWebAddress(const std::string& url) {
    return url.starts_with("https://") || url.starts_with("http://") || url.starts_with("mailto:");
}

fs::path userDataFolder() {
    const fs::path chosen = environmentValue("XDG_DATA_HOME");
    return chosen.is_absolute() ? chosen : fs::path(environmentValue("HOME")) / ".local/share";
}

fs::path resourceFolder() {
    // For a program at /opt/game/bin/game this gives /opt/game/resources.
    fs::path folder = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "resources";
    if (!fs::is_directory(folder))
        throw std::runtime_error("There is no resource folder at " + folder.string());
    return folder;
}

}  // namespace engine
