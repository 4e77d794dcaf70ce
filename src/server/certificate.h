// The certificate that the server presents, and the one it makes for itself when it is given none.
#pragma once

#include <filesystem>
#include <string>

namespace server {

// Both as PEM text.
struct Certificate {
    std::string chain;
    std::string key;
};

// Reads cert.pem and key.pem in the folder, after making them if they are missing. A certificate made here
// is self-signed and holds for localhost, 127.0.0.1, ::1 and the host given.
Certificate ownCertificate(const std::filesystem::path& folder, const std::string& host);

}  // namespace server
