/*
 * Runs the bake_songs program on song sources written to a temporary folder, and judges it by its
 * exit code, its output and the SongData it leaves behind. Source supplies a valid header, so that
 * a complaint can only come from what the test varies.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/base/Files.h"
#include "support/ChildProcess.h"
#include "support/Paths.h"

namespace Tovrenix::Melodrift {
namespace {

std::string Source(const std::string& format, const std::string& lines, int id = 1, int level = 1) {
    return fmt::format(
        "title: T{}\nauthor: A\nid: {}\ncategory: Kid\nlevel: {}\nspeed: 180\nbar: 2\nplay: a\n"
        "format: {}\n[a]\n{}",
        id, id, level, format, lines);
}

TEST(SongBaker, AMistakeFailsWithItsFileAndPlace) {
    struct Case {
        std::string format;
        /// From line 11 on.
        std::string lines;
        std::string complaint;
    };
    const Case cases[] = {
        {"midi", "tune: C5 D5 | E5 -", ""},
        {"midi", "tune: C5 D5 | E5 H5", ":11:18: error: `H5` is no note"},
        {"midi", "tune: C5 D5\n  E5 | C5 -", ":12:3: error: 1 rows, but this bar has room for 2"},
        {"midi", "tune: C5 D5\nchords: C Gx", ":12:11: error: `Gx` is no chord"},
        {"midi", "tune: C5 D5 | E5 -\nchords: C", ":12:9: error: 1 bars, but the tune has 2"},
        {"midi", "tnue: C5 D5", ":11:1: error: `tnue` is no key here"},
        {"midi", "tune: *C5 D5", ":11:7: error: the game would drop this tile"},
        {"midi", "tune: =C5,-,-,E5 D5", ":11:7: error: the game would not sound this note on time"},
        {"score 2", "tune: C5 D5\nbass: C2 .", ":12:7: error: `C2` is out of the instrument's range"},
        {"score 1", "tune: C5 D5 | E5 .", ""}};
    for (const Case& c : cases) {
        const TempFolder folder;
        const std::string source = folder.Write("test.song", Source(c.format, c.lines));
        ChildProcess baker({Paths::Build() + "/bake_songs", folder.Path(), folder.Path(), source});
        EXPECT_EQ(baker.Wait(), c.complaint.empty() ? 0 : 1) << c.lines;
        // A failed run must leave no SongData at all, not even a partial one.
        EXPECT_EQ(Files::Exists(folder / "SongData"), c.complaint.empty()) << c.lines;
        EXPECT_TRUE(c.complaint.empty() || baker.Output().starts_with(source + c.complaint))
            << baker.Output();
    }
}

TEST(SongBaker, ALevelAfterTheFirstBringsThreeSongsAtMost) {
    for (const int level : {1, 2}) {
        const TempFolder folder;
        std::vector<std::string> command{Paths::Build() + "/bake_songs", folder.Path(), folder.Path()};
        for (int id = 1; id <= 4; ++id)
            command.push_back(
                folder.Write(fmt::format("s{}.song", id), Source("midi", "tune: C5 D5", id, level)));
        ChildProcess baker(command);
        EXPECT_EQ(baker.Wait(), level == 1 ? 0 : 1);
        // Three songs of level 2 pass and the fourth is refused, so the complaint names the last
        // source, at the value of its level line.
        EXPECT_EQ(baker.Output(),
                  level == 1 ? "" : command.back() + ":5:8: error: level 2 unlocks 3 songs already\n");
    }
}

}  // namespace
}  // namespace Tovrenix::Melodrift
