#include <gtest/gtest.h>

#include "engine/base/Strings.h"

namespace Tovrenix {
namespace {

// Tile caches and the names of downloaded files hold this hash, so it must never change.
TEST(Strings, Fnv1aGivesThePublishedValues) {
    EXPECT_EQ(Strings::Fnv1a(""), 0x811c9dc5u);
    EXPECT_EQ(Strings::Fnv1a("a"), 0xe40c292cu);
    EXPECT_EQ(Strings::Fnv1a("foobar"), 0xbf9cf968u);
    // Bytes count as unsigned.
    EXPECT_EQ(Strings::Fnv1a("\xff\x80"), 0xee1eea4au);
}

}  // namespace
}  // namespace Tovrenix
