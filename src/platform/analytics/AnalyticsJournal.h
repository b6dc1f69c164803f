#pragma once

#include <memory>
#include <string_view>

#include "platform/analytics/EventParameters.h"

namespace Tovrenix {

/// Where the stand-ins for analytics and attribution put what they are sent: lines of JSON in the data
/// folder, written by a thread of its own. Nothing leaves the machine.
class AnalyticsJournal {
public:
    static constexpr std::string_view FileName = "analytics.jsonl";
    /// A file that would outgrow this becomes "analytics.jsonl.1", and a new one begins.
    static constexpr std::size_t MaxFileBytes = 1 << 20;

    AnalyticsJournal();
    /// Writes what still waits.
    ~AnalyticsJournal();
    static AnalyticsJournal& Instance();

    /// Never waits for the disk. Records are dropped while it is far behind.
    void Append(std::string sink, std::string name, EventParameters params);
    /// Waits until all that was appended is in the file.
    void Flush();

private:
    class Writer;
    std::unique_ptr<Writer> writer;
};

}  // namespace Tovrenix
