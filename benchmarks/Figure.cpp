/*
 * Gathers figures as their constructors run into one list that a caller can walk and measure, and
 * supplies the timer and percentile that measurements use.
 */
#include "Figure.h"

#include <algorithm>
#include <chrono>

namespace Tovrenix::Melodrift {

Figure::Figure(std::string_view name, std::string_view unit, double atMost, std::function<double()> measure)
    : name(name), unit(unit), atMost(atMost), measure(std::move(measure)) {
    All().push_back(this);
}

// The function-local static exists before the first figure registers, whatever order the files'
// globals are initialised in.
std::vector<const Figure*>& Figure::All() {
    static std::vector<const Figure*> figures;
    return figures;
}

double TimeOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Rounds the position down: 0.5 of 21 samples takes index 10.
double Percentile(std::vector<double> samples, double share) {
    std::ranges::sort(samples);
    return samples.at(static_cast<std::size_t>(share * (samples.size() - 1)));
}

}  // namespace Tovrenix::Melodrift
