/*
 * Looks for words that stay in English, or no longer fit, once another language is in use. The
 * suite picks each of four languages in the settings and then visits several screens, comparing
 * the visible labels with the localization table. The other tests give AuditScreen one label and a
 * small table of their own, to show that it finds faults in a language that is not on the screen.
 */
#include <gtest/gtest.h>

#include "core/data/GameManager.h"
#include "core/scenes/SceneManager.h"
#include "core/session/Counter.h"
#include "engine/scene/Stage.h"
#include "engine/text/Label.h"
#include "engine/text/Localization.h"
#include "songs/catalogue/SongManager.h"
#include "support/HomeGame.h"
#include "support/ScreenAudit.h"

namespace Tovrenix::Melodrift {
namespace {

/// The words of visible labels that are some key's English, though the language in force has its own.
std::vector<std::string> WordsLeftInEnglish() {
    const Localization& table = Localization::Instance();
    const std::vector<std::string> keys = table.Keys();
    std::vector<std::string> left;
    // Used as a walk over the whole tree: the callback returns false for each node, so the search
    // does not stop early.
    App().stage.Root().FindIf([&](Node& node) {
        const auto* label = dynamic_cast<Label*>(&node);
        if (!label || !IsVisible(node)) return false;
        const std::string words = label->GetText().Resolve();
        // Words that are the same in both languages are not reported. Words shared by several keys
        // can be listed more than once.
        for (const std::string& key : keys)
            if (words == table.Get(key, "English") && words != table.Get(key)) left.push_back(words);
        return false;
    });
    return left;
}

class LanguageScreens : public testing::TestWithParam<const char*>, public HomeGame {
protected:
    void Look(const std::string& screen) {
        Wait(1);
        Shoot(screen + "-" + GetParam());
        EXPECT_EQ(WordsLeftInEnglish(), std::vector<std::string>()) << screen;
    }
};

TEST_P(LanguageScreens, FollowTheChosenLanguage) {
    frameTime = 1.0 / 20;
    Start();
    // The battle screen is visited before the language changes, so coming back to it later shows
    // whether a screen already seen in the old language follows the new one.
    Press("battleTab");
    Wait(1);
    Press("settingsTab");
    Wait(1);
    Press("language");
    Press(GetParam());
    Wait(0.5);
    Back();
    Look("SettingUI");
    Back();
    Look("BattleHome");
    Press("songsTab");
    Look("HomeUI");

    GameManager& game = GameManager::Instance();
    // No song is played here, so the song, score and stars that the result screen shows are set by
    // hand.
    game.SessionData().song = SongManager::FindSong("Canon", game.storeData.listAllSongs);
    Counter::Count(Counter::KeyScore, 214);
    Counter::Count(Counter::KeyStar, 2);
    SceneManager::Instance().OnProgressChangeScene(Scenes::ResultUI);
    Wait(3);
    Look("ResultUI");
}

INSTANTIATE_TEST_SUITE_P(Four, LanguageScreens, testing::Values("Arabic", "Japanese", "German", "Vietnamese"),
                         [](const auto& info) { return std::string(info.param); });

TEST(ScreenAudit, FindsALabelThatIsCutOnlyInAnotherLanguage) {
    Sandbox sandbox;
    Localization::Instance().LoadCSV("KEY,English,German\nbest,Best,Allerbeste Punktzahl aller Zeiten\n");
    const Text words = Text("{0} {1}").With(Text::Key("best")).With(7);
    auto& label = sandbox.Canvas().Add<Label>(Place::Centre({0, 40}), words, TextStyle{.size = 30});
    // At 200 the long German words do not fit and give one fault; at 600 they do. The English is a
    // single short word and the number 7, so the fault comes from the other language.
    for (const auto& [limit, faults] : {std::pair{200.f, 1u}, std::pair{600.f, 0u}}) {
        label.HugWidth(limit);
        sandbox.Step();
        EXPECT_EQ(AuditScreen().size(), faults) << limit;
    }
}

TEST(ScreenAudit, FindsAShrinkingLabelThatBreaksIntoLinesOnlyInAnotherLanguage) {
    Sandbox sandbox;
    Localization::Instance().LoadCSV("KEY,English,German\nbest,Best,Allerbeste Punktzahl aller Zeiten\n");
    // Unlike the label above, this one shows the key's words directly, not through a pattern with
    // a number.
    auto& label =
        sandbox.Canvas().Add<Label>(Place::Centre({0, 120}), Text::Key("best"), TextStyle{.size = 30});
    // The same two limits: 200 makes the German break into lines, while 600 leaves it whole.
    for (const auto& [limit, faults] : {std::pair{200.f, 1u}, std::pair{600.f, 0u}}) {
        label.HugWidth(limit);
        sandbox.Step();
        EXPECT_EQ(AuditScreen().size(), faults) << limit;
    }
}

}  // namespace
}  // namespace Tovrenix::Melodrift
