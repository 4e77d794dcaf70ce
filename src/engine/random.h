// Chance. The engine is given its seed when it starts: the current time, or a fixed number for a run that
// must repeat.
#pragma once

namespace engine {

// A whole number drawn uniformly, both ends included. A fractional end counts as its whole part, and an empty
// range gives `low`.
int randomInt(double low, double high);

}  // namespace engine
