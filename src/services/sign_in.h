// The providers through which a player proves who they are. Each answers once, in a later frame.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace services {

// A provider leaves out what the player did not share, or shared at an earlier sign-in.
struct SignInReply {
    bool isError = false;
    std::string error;
    std::optional<std::string> givenName;
    std::optional<std::string> familyName;
    std::optional<std::string> email;
};

using SignInListener = std::function<void(const SignInReply&)>;

class AppleSignIn {
public:
    virtual ~AppleSignIn() = default;
    virtual void requestNameAndEmail(SignInListener listener) = 0;
};

class GoogleSignIn {
public:
    virtual ~GoogleSignIn() = default;
    virtual void setUp(const std::string& iOSClientId, const std::string& androidClientId) = 0;
    virtual void signIn(SignInListener listener) = 0;
};

struct GameCenterReply {
    std::string status;  // "signed in" on success
    std::optional<std::string> playerId;
    std::optional<std::string> playerName;
};

class GameCenter {
public:
    virtual ~GameCenter() = default;
    virtual void signIn(std::function<void(const GameCenterReply&)> listener) = 0;
};

}  // namespace services
