/*
 * Replays the stored inputs of each fuzz entry as ordinary tests, one test to an entry.
 */
#include <gtest/gtest.h>

#include "engine/base/Files.h"
#include "fuzz/FuzzEntries.h"
#include "support/Paths.h"

namespace Tovrenix::Melodrift {
namespace {

using FuzzInputs = testing::TestWithParam<Fuzz::Entry>;

TEST_P(FuzzInputs, DoNoHarm) {
    const std::string folder = Paths::Source() + "/tests/fuzz/inputs/" + GetParam().name + "/";
    const std::vector<std::string> files = Files::List(folder);
    // With no files the loop would not run, and the test would pass without having tried anything.
    ASSERT_FALSE(files.empty());
    for (const std::string& file : files) {
        // A sanitizer ends the program, and does not say on which input.
        std::fprintf(stderr, "%s/%s\n", GetParam().name, file.c_str());
        EXPECT_NO_THROW(GetParam().run(Files::Read(folder + file).value())) << file;
    }
}

// The entry's name becomes part of the test's name, where googletest accepts only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Fuzz, FuzzInputs, testing::ValuesIn(Fuzz::Entries),
                         [](const auto& entry) { return entry.param.name; });

}  // namespace
}  // namespace Tovrenix::Melodrift
