#pragma once

#include <functional>
#include <string_view>
#include <vector>

namespace Tovrenix::Melodrift {

/// One line of ./bench. Define one at namespace scope, beside the code that measures it.
struct Figure {
    Figure(std::string_view name, std::string_view unit, double atMost, std::function<double()> measure);

    static std::vector<const Figure*>& All();

    std::string_view name;
    std::string_view unit;
    double atMost;
    std::function<double()> measure;
};

/// Seconds of the real clock that `work` takes.
double TimeOf(const std::function<void()>& work);
/// The value that this share of the samples does not exceed: 0.5 gives the median.
double Percentile(std::vector<double> samples, double share);

}  // namespace Tovrenix::Melodrift
