/*
 * Covers the stored files and the tables the game reads. Enciphered files are exchanged with the
 * openssl program in both directions, and damaged ones must count as absent. The CSV reader is
 * tested by itself and then through the song store, where a bad row is dropped but a bad header
 * rejects the whole table; the level table instead rejects all its rows for one bad one. A few
 * formatting helpers follow at the end.
 */
#include <gtest/gtest.h>

#include "core/StringExtensions.h"
#include "core/TimeHelper.h"
#include "core/Utils.h"
#include "core/data/ConfigUserLevel.h"
#include "core/data/StoreTable.h"
#include "core/files/FileUtilities.h"
#include "engine/base/CSVReader.h"
#include "engine/base/Files.h"
#include "support/ChildProcess.h"
#include "support/Sandbox.h"

namespace Tovrenix::Melodrift {
namespace {

TEST(EncipheredFiles, AreWhatOpenSslReadsAndWrites) {
    const std::string content = "{\"name\":\"Nguyễn\",\"padding\":\"a text that runs over several blocks\"}";
    // Each password is paired with its key in hex: the password's bytes, cut at 16 or filled up
    // with zeros. Seven characters thus give seven bytes and nine zeros.
    const std::pair<std::string, std::string> passwords[] = {
        {"quietbirchesgatherovermidland", "71756965746269726368657367617468"},
        {"pwk5817", "70776b35383137000000000000000000"}};
    for (const auto& [password, key] : passwords) {
        Sandbox sandbox;
        // The key serves as the initialisation vector too, and "-a -A" writes base64 on one line.
        ChildProcess openssl({"openssl", "enc", "-aes-128-cbc", "-a", "-A", "-K", key, "-iv", key, "-in",
                              sandbox.dataFolder.Write("plain", content), "-out",
                              sandbox.dataFolder / "theirs"});
        ASSERT_EQ(openssl.Wait(), 0) << openssl.Output();
        EXPECT_EQ(FileUtilities::LoadFileWithPassword("theirs", password), content);
        ASSERT_TRUE(FileUtilities::SaveFileWithPassword(content, "ours", password));
        // With a fixed key and vector, equal content gives equal output, so the two files can be
        // compared as text. Trimming keeps white space at the ends from counting.
        EXPECT_EQ(FileUtilities::LoadFile("ours"), Strings::Trim(*FileUtilities::LoadFile("theirs")));
    }
}

TEST(EncipheredFiles, CountAsAbsentWhenDamaged) {
    Sandbox sandbox;
    // Each case fails at a different point. "QUJD" is proper base64 but holds 3 bytes, less than a
    // cipher block of 16; the last holds exactly 16, so its damage shows only in deciphering.
    for (const char* damaged : {"", "====", "not base64!", "QUJD", "QUJDREVGR0hJSktMTU5PUA=="}) {
        sandbox.dataFolder.Write("file", damaged);
        EXPECT_FALSE(FileUtilities::DeserializeObjectFromFile<SongDataModel>("file", "secret")) << damaged;
    }
    EXPECT_TRUE(sandbox.Logged("Can't decrypt file "));
    // This file deciphers well, but a list is no song, so the other message must be logged.
    FileUtilities::SaveFileWithPassword("[1]", "file", "secret");
    EXPECT_FALSE(FileUtilities::DeserializeObjectFromFile<SongDataModel>("file", "secret"));
    EXPECT_TRUE(sandbox.Logged("Failed to de-serialize object for file "));

    EXPECT_EQ(FileUtilities::DecodeData(FileUtilities::EncodeData("words")), "words");
    // Text that was never encoded comes back as it is.
    EXPECT_EQ(FileUtilities::DecodeData("plain words"), "plain words");
}

TEST(FileUtilities, RefusesNamesThatLeaveTheFolder) {
    Sandbox sandbox;
    Files::MakeFolders(sandbox.dataFolder / "inner");
    // The file really exists, so "inner/file" is refused for its name and not for being absent.
    sandbox.dataFolder.Write("inner/file", "x");
    for (const char* name : {"", "..", "../escaped", "inner/file", "/etc/hostname"}) {
        EXPECT_FALSE(FileUtilities::LoadFile(name)) << name;
        EXPECT_FALSE(FileUtilities::SaveFile("x", name)) << name;
        EXPECT_FALSE(FileUtilities::IsFileExist(name)) << name;
    }
}

TEST(CSVReader, SplitsRecords) {
    // The rules these cases fix: a final line break adds no record, while a blank line is a record
    // with one empty field. A doubled quote inside quotes stands for one quote. A quote in
    // mid-field opens a quoted stretch, so the comma in the fourth case is text. A trailing comma
    // adds an empty field, and a record whose quote never closes is dropped.
    const std::pair<std::string, std::vector<CSVReader::Record>> cases[] = {
        {"", {}},
        {"a\r\nb\r\n", {{"a"}, {"b"}}},
        {"\"x,\ny\"\"z\",w", {{"x,\ny\"z", "w"}}},
        {"mid\"dle,\"quote", {{"middle,quote"}}},
        {"a\n\n\"\"", {{"a"}, {""}, {""}}},
        {"a,b\r", {{"a", "b"}}},
        {"a,b,", {{"a", "b", ""}}},
        {"a\n\"never closed", {{"a"}}},
    };
    for (const auto& [text, records] : cases) EXPECT_EQ(CSVReader::LoadFromString(text), records) << text;
}

const std::string StoreHeader =
    "ID,name,author,songURL,fileVersion,storeID,price,starsToUnlock,LvToUnlock,maxBPM,tickPerTile,"
    "speedModifier,"
    "category,speedPerStar,type,isRiredEraze,BattleSpeedChange\n";
// The title and the list of speeds contain commas, so they are quoted to remain single cells among
// the 17.
const std::string StoreRow = "1,\"Air, on G\",Bach,u,2,air,0,3,4,120,240,1.5,3,\"[1,1.25]\",1,0,0.5\n";

TEST(StoreTable, ReadsSongsAndSkipsBadRows) {
    // Song 2 has 16 cells instead of 17, song 3 a price that is no number and song 4 speeds that
    // can't be read, so songs 1 and 5 remain. The last cell of song 5 is empty, which gives the
    // battle speed factor 1.
    const auto store = ParseStoreData(StoreHeader + StoreRow +
                                      "2,Short,x,u,1,short,0,0,0,120,240,1,0,,0,0\n"
                                      "3,Word,x,u,1,word,free,0,0,120,240,1,0,,0,0,1\n"
                                      "4,Speeds,x,u,1,speeds,0,0,0,120,240,1,0,[oops],0,0,1\n"
                                      "5,Dear,x,u,1,dear,-1,0,4,120,240,1,0,,2,0,");
    ASSERT_TRUE(store);
    ASSERT_EQ(store->listAllSongs.size(), 2u);
    const SongDataModel air{
        1,          "Air, on G",       "Bach", "u", "air", 2, 0, 3, 4, 120, 240, 1.5f, 0.5f,
        {1, 1.25f}, SongItemType::Hot, 0,      3};
    EXPECT_EQ(*store->listAllSongs[0], air);
    EXPECT_EQ(store->GetSongDataModelById(5)->battleSpeedFactor, 1);

    // The lists share their songs again after a trip through the saved copy.
    const auto saved = FromJson<StoreDataModel>(ToJson(*store));
    ASSERT_TRUE(saved);
    const SongList& all = saved->listAllSongs;
    EXPECT_EQ(*all.at(0), air);
    // The lists hold pointers, so equality here means the same object and not an equal song. Song
    // 1, with price 0 and type 1, is both hot and normal; song 5, with price -1 and type 2, is
    // both new and premium.
    EXPECT_EQ(saved->listHotSongs, SongList{all.at(0)});
    EXPECT_EQ(saved->listNormalSongs, SongList{all.at(0)});
    EXPECT_EQ(saved->listNewSongs, SongList{all.at(1)});
    EXPECT_EQ(saved->listPremiumSongs, SongList{all.at(1)});
}

TEST(StoreTable, GivesNothingWithoutSongs) {
    // Besides missing rows, a column name that occurs twice and a missing price column reject the
    // table.
    for (const std::string& text : {std::string(), StoreHeader,
                                    Strings::ReplaceAll(StoreHeader, "BattleSpeedChange", "name") + StoreRow,
                                    Strings::ReplaceAll(StoreHeader, "price", "cost") + StoreRow})
        EXPECT_FALSE(ParseStoreData(text)) << text;
    // Here the same column has an unknown name that clashes with nothing, and the table is
    // accepted, so BattleSpeedChange may be missing.
    EXPECT_TRUE(ParseStoreData(Strings::ReplaceAll(StoreHeader, "BattleSpeedChange", "notes") + StoreRow));
}

TEST(LevelTable, ReadsRowsOrNothing) {
    ConfigUserLevel table;
    // The header, the comment and the blank line are skipped. Level 2 occurs twice and the first
    // row wins, so the reward is 5 and not 99.
    ASSERT_TRUE(table.AppendConfigFromData(
        "header\r\n1\t0\t10\t0\t1\r\n// note\n\n2\t10\t20\t5\t1.5\n2\t0\t0\t99\t1\n3\t30\t0\t9\t2"));
    EXPECT_EQ(table.GetConfigUserByLevel(2)->RewardRuby, 5);
    EXPECT_EQ(table.GetLevelMax(), 3);
    // In the last text the row for level 4 is good and the one for level 5 is not. Level 4 must
    // still be unknown afterwards, so rows are not added one by one.
    for (const char* bad : {"", "header only", "h\n4\t1\t1\t1\t1\n5\tx\t1\t1\t1"})
        EXPECT_FALSE(table.AppendConfigFromData(bad)) << bad;
    EXPECT_FALSE(table.GetConfigUserByLevel(4));
}

TEST(Utils, FormatsAndStrips) {
    EXPECT_EQ(Utils::FormatHHMMSS(3599), "00:59:59");
    // Hours run on past a day: 360061 is 100 times 3600 plus 61.
    EXPECT_EQ(Utils::FormatHHMMSS(360061), "100:01:01");
    EXPECT_EQ(Utils::Format2Digit(-5), "0-5");
    // Milliseconds, cut down to whole seconds, so 1999 gives second 1.
    EXPECT_EQ(GameUtils::UnixTimeToDateTime(1999).ToText(), "1970-01-01 00:00:01");
    EXPECT_EQ(StringExtensions::Sanitize("Đường ñ 夜"), "Duong ñ 夜");
}

}  // namespace
}  // namespace Tovrenix::Melodrift
