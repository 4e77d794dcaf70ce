// Sends mail through SMTP or, where none is set up, leaves it as files in a folder.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace server {

// Whether a text is one plain address, with nothing that could add a recipient or a header.
bool isMailAddress(std::string_view text);

struct Mail {
    std::string from;
    std::string to;
    std::string subject;
    std::string body;  // lines end in CR LF
};

class Mailer {
public:
    virtual ~Mailer() = default;

    // Never waits for the network. A mail that cannot be delivered is logged and dropped.
    virtual void send(Mail mail) = 0;
};

std::unique_ptr<Mailer> mailToFolder(std::filesystem::path folder);

// The URL is smtp://[USER@]HOST[:PORT] or smtps://…; TLS is required unless the host is this machine.
std::unique_ptr<Mailer> mailThroughSmtp(const std::string& url, std::string password);

}  // namespace server
