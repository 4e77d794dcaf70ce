// Ownership of an object that a C library hands out, together with the function that gives it back.
#pragma once

#include <memory>

namespace server {

template <auto release>
struct Releaser {
    void operator()(auto* object) const { release(object); }
};

template <typename T, auto release>
using Owned = std::unique_ptr<T, Releaser<release>>;

}  // namespace server
