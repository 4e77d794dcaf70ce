// What all the measurements share.
#pragma once

#include "engine/geometry.h"

namespace bench {

inline constexpr engine::Size screen{450, 800};
inline constexpr const char* backdropFile = "images/bg-color1.jpg";

}  // namespace bench
