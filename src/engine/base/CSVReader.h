#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Tovrenix::CSVReader {

using Record = std::vector<std::string>;

/// Splits comma-separated text into records. Quotes may open in mid-field, carriage returns are dropped
/// everywhere, an empty line is one empty field, and a record with an unclosed quote is lost.
std::vector<Record> LoadFromString(std::string_view text);

}  // namespace Tovrenix::CSVReader
