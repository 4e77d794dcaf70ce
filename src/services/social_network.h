// The social network: login, the player's profile, and the dialog that posts a link. Every outcome arrives
// at the one listener given to start().
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace services {

struct SocialEvent {
    enum class Type { session, request, dialog };

    Type type = Type::session;
    std::string phase;  // of a session event: "login" on success
    bool isError = false;
    std::string response;  // a request's JSON; a dialog's holds "success" when the post was made
};

struct LinkShare {
    std::string name;
    std::string link;
    std::string description;
    std::string picture;
};

class SocialNetwork {
public:
    virtual ~SocialNetwork() = default;

    virtual void start(std::function<void(const SocialEvent&)> listener) = 0;
    virtual bool isReady() const = 0;
    virtual std::optional<std::string> accessToken() const = 0;
    virtual void login(const std::vector<std::string>& permissions) = 0;
    virtual void get(const std::string& path, const std::string& fields) = 0;
    virtual void showLinkDialog(const LinkShare& share) = 0;
};

}  // namespace services
