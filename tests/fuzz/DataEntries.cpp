/*
 * Feeds raw bytes to the readers of tables, saved profiles, configuration and console commands,
 * then runs the game on whatever came out of them. An entry builds a Stage, puts the input where
 * the game looks for it, in a singleton, a file or a command, and calls StartManagers before
 * UseProfile or Play. SaveFile and Configuration turn unreadable input away before they build a
 * Stage, which keeps fruitless runs short.
 */
#include "analytics/ABTestManager.h"
#include "core/data/GameManager.h"
#include "core/data/SavedCopies.h"
#include "core/data/StoreTable.h"
#include "core/data/loading/GameDataLoader.h"
#include "devtools/commands/ConsoleCommands.h"
#include "devtools/commands/GMCommand.h"
#include "devtools/remote/GMCommands.h"
#include "engine/base/Strings.h"
#include "engine/text/Label.h"
#include "engine/text/Localization.h"
#include "fuzz/FuzzEntries.h"
#include "fuzz/FuzzStage.h"
#include "online/BattleManager.h"
#include "online/messages/RoomServerData.h"
#include "online/result/BattleSettlement.h"
#include "platform/Encryption.h"
#include "platform/http/Network.h"
#include "profile/ProfileHelper.h"
#include "profile/achievements/AchievementHelper.h"
#include "services/notifications/PushLocalNotification.h"
#include "songs/tiles/TileBuilder.h"
#include "support/MadeUpSong.h"

namespace Tovrenix::Melodrift::Fuzz {
namespace {

constexpr std::string_view Rows = "n2dd.n";

void ShowTexts(Stage& stage, std::string_view csv) {
    Localization& texts = Localization::Instance();
    texts.LoadCSV(csv);
    // back() and front() below are undefined on an empty container, so a table without a language
    // or without a key shows nothing.
    if (texts.Languages().empty() || texts.Keys().empty()) return;
    texts.SetLanguage(texts.Languages().back());
    stage.Canvas()
        .Add<Label>(Place::Centre({400, 100}), Text::Key(texts.Keys().front()).With(7), TextStyle{})
        .Block();
}

}  // namespace

/// The same text as every table: a reader that it was not written for mostly refuses it.
void Tables(std::string_view bytes) {
    Stage stage;
    GameManager& game = GameManager::Instance();
    const auto store = ParseStoreData(bytes);
    // The store goes out as JSON and comes back in, so writer and reader are held against each
    // other; value() throws if the reader refuses what was written.
    if (store) game.storeData = FromJsonText<StoreDataModel>(ToJson(*store).Dump()).value();
    // Filled apart and assigned only on success, so a refused table leaves the current levels as
    // they were.
    if (ConfigUserLevel levels; levels.AppendConfigFromData(bytes)) game.configUserLevel = levels;
    game.configUserLevel.GetLevelMax();
    AchievementHelper::Instance().InitializeWithCSV(bytes, bytes);
    ShowTexts(stage, bytes);
    stage.StartManagers();
    stage.UseProfile();

    if (!store) return;
    MadeUpSong song(Rows);
    song.level.songData = *store->listAllSongs.front();
    // Only the song's data comes from the input, while the tiles come from the made-up rows. Play
    // throws if the song does not start, so a speed that cannot be played must be kept from it.
    if (HasPlayableSpeed(song.level)) stage.Play(song.level, song.tiles);
}

/// The file as it lies on the disk, or the JSON inside it.
void SaveFile(std::string_view bytes) {
    const bool isDeciphered = UserDataModel::FromJson(bytes).has_value();
    if (!isDeciphered && !Encryption::FromBase64(bytes)) return;
    Stage stage;
    // SaveText takes the readable JSON; input already in its stored form is written byte for byte.
    // Either way the file must lie there before StartManagers sets up the profile.
    if (isDeciphered)
        SavedCopies::SaveText(bytes, ProfileHelper::USER_DATA_FILE);
    else
        FileUtilities::SaveFile(bytes, ProfileHelper::USER_DATA_FILE);
    stage.StartManagers();
    stage.UseProfile();
}

/// The configuration and the data versions, which share no key.
void Configuration(std::string_view bytes) {
    if (!Json::Parse(bytes)) return;
    Stage stage;
    // The input names servers.
    Network::Instance().switchedOff = true;
    SavedCopies::SaveText(bytes, SavedCopies::GAME_VERSION_DATA_FILE);
    SavedCopies::SaveText(bytes, SavedCopies::GAME_CONFIG_FILE);
    GameDataLoader loader;
    loader.LoadLocalGameVersions();
    loader.LoadGameConfigDataFromLocal();
    ABTestManager::Instance().ApplyOverrides(GameConfigs());
    stage.StartManagers();
    stage.UseProfile();

    // The result is dropped, since only a crash, a hang or an exception counts here.
    BattleManager::CalculateVictoryReward({.list_player_view = {{}, {}, {}, {}}});
    BattleManager::Instance().ClaimDailyReward();
    BattleSettlement().AddExp(0);
    PushLocalNotification::Instance();
    const MadeUpSong song(Rows);
    stage.Play(song.level, song.tiles);
    stage.PauseFor(60);
}

/// Each line goes to the debug console and to the remote one, while a song is playing.
void ConsoleLines(std::string_view bytes) {
    Stage stage;
    stage.StartManagers();
    const MadeUpSong song(Rows);
    stage.Play(song.level, song.tiles);
    auto& console = Framework::ConsoleCommands::Instance();
    console.AddCommandProvider(GMCommand::Provider());
    // The lines run in order on one stage, so an earlier command can prepare the ground for a
    // later one: "a\nb" runs a on both consoles, then b.
    for (const std::string& line : Strings::Split(bytes, '\n')) {
        console.ExecuteCommand(line);
        GMCommands::Run(line);
    }
    stage.Step(3);
}

}  // namespace Tovrenix::Melodrift::Fuzz
