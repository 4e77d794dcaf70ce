/*
 * Draws whole numbers from the current engine's generator, so they depend on its seed.
 */
#include "engine/random.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/core/engine.h"

namespace engine {
namespace {

int wholePart(double value) {
    // Casting NaN or a value beyond int is undefined, hence the test and the clamp. Fractions are
    // cut toward zero: 2.9 gives 2.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, INT_MIN, INT_MAX));
}

}  // namespace

int randomInt(double low, double high) {
    const int first = wholePart(low);
    const int last = wholePart(high);
    // Both ends can come up. An empty or reversed range gives its low end and leaves the generator
    // untouched.
    return first >= last ? first : std::uniform_int_distribution(first, last)(Engine::current().random);
}

}  // namespace engine
