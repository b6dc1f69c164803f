/*
 * Follows the settings store from memory to prefs.json and back, with a new application in the
 * same sandbox as the proof of what reached the file. Saving happens at a pause or by an explicit
 * call. A file that cannot be read is moved aside, and a save that fails leaves the former file as
 * it was.
 */
#include <gtest/gtest.h>

#include "engine/base/Files.h"
#include "platform/PlayerPrefs.h"
#include "support/Sandbox.h"

namespace Tovrenix::Melodrift {
namespace {

TEST(PlayerPrefs, AreWrittenAtAPauseWithWhatItsHandlersStore) {
    Sandbox box;
    const Owner owner;
    PlayerPrefs::Instance().SetString("name", "Zoë");
    PlayerPrefs::Instance().SetFloat("volume", 1);
    // The handler stores its value during the pause itself, so the file has to be written after
    // the handlers have run.
    App().onPause.Connect(owner, [](bool) { PlayerPrefs::Instance().SetInt("count", -3); });
    App().SetPaused(true);

    box.NewApplication();
    const PlayerPrefs& prefs = PlayerPrefs::Instance();
    EXPECT_EQ(prefs.GetString("name"), "Zoë");
    EXPECT_EQ(prefs.GetFloat("volume"), 1);
    EXPECT_EQ(prefs.GetInt("count"), -3);
    EXPECT_EQ(prefs.GetInt("name", 7), 7);
}

TEST(PlayerPrefs, ADamagedFileIsSetAside) {
    // An empty file, a text cut short, and valid JSON that is an array instead of an object.
    for (const char* damaged : {"", "{\"a\": 1", "[1]"}) {
        Sandbox box;
        box.dataFolder.Write("prefs.json", damaged);
        EXPECT_FALSE(PlayerPrefs::Instance().HasKey("a"));
        EXPECT_EQ(Files::Read(box.dataFolder / "prefs.json.damaged"), damaged);
        EXPECT_TRUE(box.Logged("The settings store is damaged"));
    }
}

TEST(PlayerPrefs, AFailedSaveKeepsTheOldFileAndIsTriedAgain) {
    Sandbox box;
    PlayerPrefs& prefs = PlayerPrefs::Instance();
    prefs.SetInt("a", 1);
    ASSERT_TRUE(prefs.Save());
    const auto before = Files::Read(box.dataFolder / "prefs.json");

    prefs.SetInt("a", 2);
    // The fault strikes at the sync of the new data, before that data may take the old file's
    // place.
    Files::SetWriteFault(
        [](Files::WriteStep step, const std::string&) { return step == Files::WriteStep::Sync; });
    EXPECT_FALSE(prefs.Save());
    Files::SetWriteFault({});
    EXPECT_EQ(Files::Read(box.dataFolder / "prefs.json"), before);
    // Nothing was set since the failure, so the store must still count its value as unsaved.
    EXPECT_TRUE(prefs.Save());
    box.NewApplication();
    EXPECT_EQ(PlayerPrefs::Instance().GetInt("a"), 2);
}

}  // namespace
}  // namespace Tovrenix::Melodrift
