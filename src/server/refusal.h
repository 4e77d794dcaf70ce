// A request that the server will not carry out. The message is for the caller and repeats nothing it sent.
#pragma once

#include <stdexcept>

namespace server {

class Refusal : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

}  // namespace server
