// What the game holds in place of a pointer. A slot is used again after its thing has gone, but under a new
// generation, so an old handle never reaches the newcomer.
#pragma once

#include <cstdint>

namespace engine {

struct Handle {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;  // 0 names nothing

    bool operator==(const Handle&) const = default;
};

}  // namespace engine
