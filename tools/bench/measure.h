// Timing, and what is made of many timings.
#pragma once

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

namespace bench {

template <typename Work>
double millisecondsFor(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The smallest sample that at least this share of the samples do not exceed.
inline double percentile(std::vector<double> samples, double share) {
    std::ranges::sort(samples);
    return samples.at(static_cast<std::size_t>(std::ceil(share * static_cast<double>(samples.size()))) - 1);
}

inline double median(std::vector<double> samples) { return percentile(std::move(samples), 0.5); }

template <typename TakeSample>
double medianOf(int count, TakeSample takeSample) {
    std::vector<double> samples(count);
    std::ranges::generate(samples, takeSample);
    return median(std::move(samples));
}

}  // namespace bench
