// The song, achievement, text and level tables.

#include <algorithm>

#include "core/UltilityExtensions.h"
#include "core/data/GameManager.h"
#include "core/data/SavedCopies.h"
#include "core/data/StoreTable.h"
#include "core/data/loading/GameDataLoader.h"
#include "core/downloads/AssetDownloader.h"
#include "engine/base/CSVReader.h"
#include "platform/http/Network.h"

namespace Tovrenix::Melodrift {
namespace {

using UltilityExtensions::Print;

/// A header of any width and at least one row of several cells. A captive portal's page or an empty
/// answer is not.
bool LooksLikeTable(const std::string& csv) {
    const std::vector<CSVReader::Record> records = CSVReader::LoadFromString(csv);
    // The size check comes first because begin() + 1 is not valid on an empty vector. A header and
    // a second row of two cells pass; a header alone fails, and so does a text whose later rows
    // hold one cell each.
    return records.size() > 1 && !Strings::Trim(csv).starts_with('<') &&
           std::any_of(records.begin() + 1, records.end(), [](const auto& row) { return row.size() > 1; });
}

/// A cached download of which anything but a table counts as a failure.
void FetchTable(const std::string& url, int version, GameDataLoader::OnText onTable,
                GameDataLoader::OnError onError) {
    // Everything is captured by value because the answer arrives in a later frame, after this
    // function has returned.
    const auto finished = [url, onTable, onError](const std::string& csv) {
        if (LooksLikeTable(csv)) return onTable(csv);
        // The downloader stores the bytes before it calls this, so without the drop the same bad
        // answer would come from the cache for as long as this version is wanted.
        AssetDownloader::Instance().DropCachedAsset(url);
        onError("The answer is not a table");
    };
    AssetDownloader::Instance().DownloadAndCacheAsset(url, version, {finished, onError});
}

// The two tables travel as a pair, so that properties from one source are not handed over with
// definitions from another. An empty string stands for a missing table.
struct AchievementTexts {
    std::string properties;
    std::string definitions;

    static AchievementTexts Builtin() {
        return {App().LoadResource("AchievementPropertyData").value_or(""),
                App().LoadResource("AchievementData").value_or("")};
    }
    static AchievementTexts Saved() {
        return {SavedCopies::LoadText(SavedCopies::ACHIEVEMENT_PROPERTY_DATA_FILE),
                SavedCopies::LoadText(SavedCopies::ACHIEVEMENT_DATA_FILE)};
    }

    bool IsComplete() const { return !properties.empty() && !definitions.empty(); }
    /// False, and nothing happens, unless both tables are there.
    bool SaveAndHandTo(const GameDataLoader::OnAchievementTables& onComplete) const {
        if (!IsComplete()) return false;
        // The pair is saved before it is handed over, so that Saved() can offer it when a later
        // refresh has to fall back.
        SavedCopies::SaveText(properties, SavedCopies::ACHIEVEMENT_PROPERTY_DATA_FILE);
        SavedCopies::SaveText(definitions, SavedCopies::ACHIEVEMENT_DATA_FILE);
        onComplete(properties, definitions);
        return true;
    }
};

}  // namespace

void GameDataLoader::RefreshStoreData(std::string builtinStoreDataName, NoParamCallback onComplete,
                                      OnError onError) {
    const std::string url = game.configs.storeDataURL;
    const int wanted = game.versionsData.store;
    // When the cache holds the wanted version, the copy saved by TakeDownloadedStoreData is loaded
    // and the csv need not be parsed again. If that copy cannot be read, the empty model leaves
    // listAllSongs empty and the code goes on to the download, where the cached csv can still
    // serve.
    if (AssetDownloader::Instance().GetAssetVersion(url) == wanted)
        game.storeData =
            SavedCopies::Load<StoreDataModel>(SavedCopies::STORE_DATA_FILE).value_or(StoreDataModel());
    else if (wanted == BUILTIN_STORE)
        game.LoadBuiltinStoreData(builtinStoreDataName);

    if (!game.storeData.listAllSongs.empty()) {
        Print("No changes to store data, skipping updates...");
        SavedCopies::Save(game.storeData, SavedCopies::STORE_DATA_FILE);
        return onComplete();
    }

    // Shared by the failures below: onError is reached only when the built-in table cannot be
    // loaded either, and the note is printed only when it can.
    const auto fallBack = [=, this](const std::string& error, std::string_view note) {
        if (!game.LoadBuiltinStoreData(builtinStoreDataName)) return onError(error);
        Print(note);
        onComplete();
    };
    if (!Network::IsReachable(url))
        return fallBack("Fail to load store data file",
                        "Can not connect to the Internet, using local game store data");

    const auto failed = [fallBack](const std::string& error) {
        fallBack("Error trying to download store data: " + error,
                 "Failed to download game data from the Internet, using local game store data");
    };
    const auto finished = [this, url, fallBack, onComplete](const std::string& csv) {
        if (TakeDownloadedStoreData(csv)) return onComplete();
        // The csv is in the cache by now, so it has to go before the fallback or a later refresh
        // would parse the same text and fail again.
        AssetDownloader::Instance().DropCachedAsset(url);
        fallBack("Could not de-serialize game data downloaded from server",
                 "Failed to download game data from the Internet, using local store data");
    };
    // Both callbacks reach the game data through this loader, so Guard covers the case that the
    // loader ends before the download does.
    AssetDownloader::Instance().DownloadAndCacheAsset(url, wanted, {Guard(finished), Guard(failed)});
}

bool GameDataLoader::TakeDownloadedStoreData(const std::string& csv) {
    Print("Successfully download store data csv");
    auto store = ParseStoreData(csv);
    if (!store) return false;
    game.storeData = std::move(*store);
    game.storeData.version = game.versionsData.store;
    SavedCopies::Save(game.storeData, SavedCopies::STORE_DATA_FILE);
    Print(fmt::format("New game store data loaded, version: {}", game.storeData.version));
    return true;
}

void GameDataLoader::RefreshAchievementData(OnAchievementTables onComplete, OnError onError) {
    const int wanted = game.versionsData.achievement;
    // The condition does the work: with both built-in tables present, SaveAndHandTo has already
    // called onComplete. With one missing it returns false without calling anything, and the code
    // goes on as for a downloaded version.
    if (wanted == BUILTIN_ACHIEVEMENT && AchievementTexts::Builtin().SaveAndHandTo(onComplete)) return;

    const auto fallBack = [onComplete, onError](const std::string& error, std::string_view note) {
        // The saved pair is preferred to the built-in one. The caller gets the error only when
        // both are incomplete, so exactly one callback runs.
        if (const auto saved = AchievementTexts::Saved(); saved.IsComplete()) {
            onComplete(saved.properties, saved.definitions);
            Print(note);
        } else if (!AchievementTexts::Builtin().SaveAndHandTo(onComplete)) {
            onError(error);
        }
    };
    if (!Network::IsReachable(game.configs.achievementPropertiesURL))
        return fallBack("Fail to initialize game achievement properties",
                        "Can not connect to the Internet, using local achievement properties");

    const auto propertiesFailed = [fallBack](const std::string& error) {
        fallBack("Failed to download Achievement properties with error: " + error,
                 "Failed to download new achievement properties from the Internet, using local one");
    };
    const auto definitionsFailed = [fallBack](const std::string& error) {
        fallBack("Failed to download Achievement data with error: " + error,
                 "Failed to download new achievement data from the Internet, using local one");
    };
    // Definitions are asked for only after the properties have proved to be a table, and nothing
    // is saved until both are there. If the second download fails, the fresh properties are left
    // out and fallBack looks for a complete older pair.
    const auto fetchDefinitions = [=, url = game.configs.achievementURL](const std::string& properties) {
        const auto finished = [properties, onComplete](const std::string& definitions) {
            // The result can be ignored: both texts have passed LooksLikeTable, so neither is
            // empty and onComplete is called.
            AchievementTexts{properties, definitions}.SaveAndHandTo(onComplete);
        };
        FetchTable(url, wanted, finished, definitionsFailed);
    };
    FetchTable(game.configs.achievementPropertiesURL, wanted, fetchDefinitions, propertiesFailed);
}

void GameDataLoader::RefreshLocalizationData(OnText onComplete, OnError onError) {
    const int wanted = game.versionsData.localization;
    if (wanted == BUILTIN_LOCALIZATION)
        if (const auto builtin = App().LoadResource("Localization")) return onComplete(*builtin);

    FetchTable(game.configs.localizationURL, wanted, onComplete,
               [onComplete, onError](const std::string& error) {
                   const auto builtin = App().LoadResource("Localization");
                   if (!builtin) return onError("Error trying to download game localization data: " + error);
                   onComplete(*builtin);
                   Print("Failed to download game localization data from the Internet, using local one");
               });
}

void GameDataLoader::RefreshLevelConfig(NoParamCallback onComplete, OnError onError) {
    if (game.versionsData.configLevel == BUILTIN_LEVEL_CONFIG && !game.configUserLevel.records.empty())
        return onComplete();

    const auto finished = [this, onComplete, onError](const std::string& text) {
        // AppendConfigFromData adds to the rows a table already has, so a fresh one is filled and
        // then moved in. With 50 rows in use and 60 downloaded the result is 60, not 110, and a
        // damaged text leaves the 50 untouched.
        ConfigUserLevel table;
        if (!table.AppendConfigFromData(text)) return onError("Level data corrupted!");
        game.configUserLevel = std::move(table);
        onComplete();
    };
    AssetDownloader::Instance().DownloadAsset(game.configs.ConfigUserLevel_Link, {Guard(finished), onError});
}

}  // namespace Tovrenix::Melodrift
