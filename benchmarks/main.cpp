// melodrift_bench [NAME...]: measures the named figures, or all. Exits with 1 when one misses its target.

#include <algorithm>
#include <cstdio>

#include "Figure.h"
#include "engine/base/Log.h"

using namespace Tovrenix::Melodrift;

int main(int argc, char** argv) {
    Tovrenix::Log::SetEcho(false);
    // Without names this is empty, and the filter below then lets each figure through.
    const std::vector<std::string_view> wanted(argv + 1, argv + argc);
    bool allMet = true;
    for (const Figure* figure : Figure::All()) {
        if (!wanted.empty() && std::ranges::count(wanted, figure->name) == 0) continue;
        const double value = figure->measure();
        // Reaching the target exactly counts as met, which a target of 0 relies on. A NaN fails
        // the comparison and counts as missed.
        const bool met = value <= figure->atMost;
        fmt::print("{:<24} {:>9.3f} {:<6} target at most {}{}\n", figure->name, value, figure->unit,
                   figure->atMost, met ? "" : "  MISSED");
        // Shows each row at once even through a pipe, and keeps it if a later measurement throws.
        std::fflush(stdout);
        allMet = allMet && met;
    }
    return allMet ? 0 : 1;
}
