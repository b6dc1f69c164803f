/*
 * Defines the testers' commands and lists them in the table that Provider returns. Each row binds
 * a name to a small function, whose signature decides how typed arguments are converted. Most
 * functions pass the call on to a shared manager. A returned string becomes the console's answer,
 * and a thrown exception is logged by the console instead. Requests to the backend return at once
 * without a result; their replies are written to the log by callbacks.
 */
#include "devtools/commands/GMCommand.h"

#include <algorithm>
#include <stdexcept>

#include "analytics/ABTestManager.h"
#include "composer/covers/UploadUserContentManager.h"
#include "core/Utils.h"
#include "core/data/GameManager.h"
#include "core/files/FileUtilities.h"
#include "devtools/commands/ConsoleCommands.h"
#include "devtools/commands/QualitySettings.h"
#include "engine/base/Strings.h"
#include "gameplay/session/Gameplay.h"
#include "platform/Encryption.h"
#include "platform/backend/ParseClient.h"
#include "profile/ProfileHelper.h"
#include "profile/achievements/AchievementHelper.h"

namespace Tovrenix::Melodrift::GMCommand {
namespace {

using Framework::Bytes;
using Framework::CmdMethodInfo;
using Framework::ConsoleCommands;
using Word = const std::string&;

// Help and graphics

std::string AlsoLogged(std::string text) {
    Log::Error("{}", text);
    return text;
}

std::string Help() {
    // Reads the table that this command is itself registered in, so the list covers the commands
    // of all providers added so far.
    return AlsoLogged(ConsoleCommands::Instance().GetAllCommandHelps());
}

std::string HelpFor(Word command) {
    return AlsoLogged(ConsoleCommands::Instance().GetCommandHelp(command));
}

std::string CheckQuality() {
    return QualitySettings::Instance().Describe();
}

std::string Quality(int value) {
    QualitySettings::Instance().SetQualityLevel(value);
    // Described after the change, so the answer shows the level now in force and not just the
    // number typed.
    return "Quality now set to: " + CheckQuality();
}

// Play and profile

std::string Auto(int value) {
    // Any number above 0 switches it on, while 0 and negative numbers switch it off. The answer
    // repeats the number as typed, so 5 reads "Is AutoPlay:5".
    GameManager::Instance().SessionData().autoplay = value > 0;
    return fmt::format("Is AutoPlay:{}", value);
}

std::string PauseGame(int pause) {
    pause > 0 ? Gameplay::GMPauseGame() : Gameplay::GMContinueGame();
    return pause > 0 ? "Pausing game" : "Continuing game";
}

void UnlockAchievement(Word id) {
    AchievementHelper::Instance().GMUnlockAchievement(id);
}

void RaiseProperty(Word id, int value) {
    AchievementHelper::Instance().GMIncreaseAchievementProperty(id, value);
}

void AddDiamonds(int diamonds) {
    ProfileHelper::Instance().AddDiamonds(diamonds);
}

void AddExp(int exp) {
    ProfileHelper::Instance().AddExpForUser(exp, GameManager::Instance().configUserLevel);
}

// The option and its highest value are template arguments, so each option gets a plain function
// that a table row can point to. Input is clamped rather than refused: with a highest value of 4,
// 9 becomes 4 and -1 becomes 0.
template <int ABTestManager::*Option, int Highest>
void SetOption(int type) {
    ABTestManager::Instance().*Option = std::clamp(type, 0, Highest);
}

// Covers and the backend

std::string Base64Encode(const Bytes& bytes) {
    // Built from a range and not from a C string, so zero bytes are kept.
    return Encryption::ToBase64(std::string(bytes.begin(), bytes.end()));
}

std::string Base64Decode(Word text) {
    const std::optional<std::string> bytes = Encryption::FromBase64(text);
    // The console catches this, logs it and gives no answer.
    if (!bytes) throw std::runtime_error("The input is not a valid Base64 text");
    // Base64 can hold any bytes, not only text, so the result is made valid UTF-8 before it is
    // returned as an answer.
    return Strings::MakeValidUtf8(*bytes);
}

/// Logs the call, and gives the callback that logs its reply.
auto Logged(std::string_view call, std::string finish) {
    // Runs while the arguments of the request are being evaluated, so this line is logged before
    // the request starts.
    Log::Error("{}", call);
    return
        [finish = std::move(finish)](const auto& reply) { Log::Error("{}{}", finish, ToJson(reply).Dump()); };
}

UploadUserContentManager& Covers() {
    return UploadUserContentManager::Instance();
}

void UploadUserContent(const Bytes& mid) {
    // Only the data changes between calls; the other fields are fixed test values. The bytes
    // travel as Base64 text.
    const EachCoverData cover{.user_id = "userId_901283",
                              .user_name = "userName_Tov",
                              .country_code = "VN",
                              .song = "Test Song1",
                              .artist = "Tovrenix",
                              .data = Base64Encode(mid),
                              .max_bpm = 128,
                              .tick_per_tile = 50};
    Covers().UploadUserContent(cover, Logged("GM UploadUserContent", "UploadUserContent finish: "));
}

void UploadMidiTest() {
    Log::Error("UploadMidiTest");
    const std::optional<std::string> file = FileUtilities::LoadFile("Composer.mid");
    // Stops before anything is sent when the file cannot be loaded.
    if (!file) throw std::runtime_error("Could not open Composer.mid");
    Log::Error("numBytesToRead: {}", file->size());
    // Takes the same path as the typed UploadUserContent command. Each char becomes an unsigned
    // byte, so a char of -1 turns into 255, and Base64Encode turns it back.
    UploadUserContent(Bytes(file->begin(), file->end()));
}

void GetCoverData(Word songId) {
    Covers().GetCoverData(songId, Logged("GM GetCoverData", "GetCoverData finish: "));
}

void GetListCoverDataByName(Word name) {
    Covers().GetListCoverDataByName(name,
                                    Logged("GM GetListCoverDataByName", "GetListCoverDataByName finish: "));
}

void GetListCoverDataByRanking() {
    Covers().GetListCoverDataByRanking(
        Logged("GetListCoverDataByRanking", "GetListCoverDataByRanking finish: "));
}

void UserCoverLike(Word songId) {
    // Of the three numbers, the first is set for a like, the second for an unlike and the third
    // for a report. The two commands below differ only in which one is 1.
    Covers().RatingCover(songId, 1, 0, 0, Logged("UserCoverLike", "UserCoverLike finish: "));
}

void UserCoverUnLike(Word songId) {
    Covers().RatingCover(songId, 0, 1, 0, Logged("UserCoverUnLike", "UserCoverUnLike finish: "));
}

void UserCoverReport(Word songId) {
    Covers().RatingCover(songId, 0, 0, 1, Logged("UserCoverReport", "UserCoverReport finish:"));
}

void TestParse() {
    Log::Error("TestParse");
    Utils::CallParseFunction("GetTimeServer", Json::Object(), [](const Json& reply) {
        // A null reply leaves no line in the log, so "TestParse" alone there means that no usable
        // reply has come.
        if (!reply.IsNull()) Log::Error("XXX: {}", reply.Dump());
    });
}

}  // namespace

// Lies outside the unnamed namespace, unlike the other commands, so it can also be called from
// outside this console table.
void Unsync() {
    ParseClient::Instance().LogOut();
    Log::Info("Logging out from Parse...");
}

Framework::CommandProvider Provider() {
    // Every parameter needs a name in its row: too many names do not compile, but a missing one
    // leaves a null pointer that the constructor would append to a string. Lambdas need the
    // leading plus, because the constructor's template only matches a real function pointer. Rows
    // with the same name are overloads, told apart here by their argument count: "Auto" switches
    // autoplay on, while "Auto 0" switches it off.
    std::vector<CmdMethodInfo> commands{
        CmdMethodInfo("Help", Help, {}, "Display all available command").ClassLevel(),
        CmdMethodInfo("Help", HelpFor, {"command"}, "Display a specific command").ClassLevel(),
        {"Quality",
         Quality,
         {"value"},
         "Change current quality settings.",
         "Params> 0: Fastest, 1: Fast, 2: Simple, 3: Good, 4: Beautiful, 5: Fantastic."},
        {"CheckQuality", CheckQuality, {}, "Get current quality settings."},
        {"Auto", Auto, {"value"}},
        {"Auto", +[] { return Auto(1); }},
        {"NotAuto", +[] { return Auto(0); }},
        {"PauseGame", PauseGame, {"pause"}},
        CmdMethodInfo("Unsync", Unsync).ClassLevel(),
        {"UA", UnlockAchievement, {"ach"}},
        {"UP", RaiseProperty, {"p", "value"}},
        {"gem", AddDiamonds, {"diamonds"}},
        {"exp", AddExp, {"exp"}},
        {"ab", +[] { ABTestManager::Instance().LogInfo(); }},
        {"ag", SetOption<&ABTestManager::InGameAchievementOption, 1>, {"type"}},
        {"sc", SetOption<&ABTestManager::SongConfigOption, 4>, {"type"}},
        {"lc", SetOption<&ABTestManager::LevelConfigOption, 2>, {"type"}},
        CmdMethodInfo("Base64Encode", Base64Encode, {"mid"}).ClassLevel(),
        CmdMethodInfo("Base64Decode", Base64Decode, {"base64EncodedData"}).ClassLevel(),
        {"UploadMidiTest", UploadMidiTest},
        {"UploadUserContent", UploadUserContent, {"mid"}},
        {"GetCoverData", GetCoverData, {"songId"}},
        {"GetListCoverDataByName", GetListCoverDataByName, {"name"}},
        {"GetListCoverDataByRanking", GetListCoverDataByRanking},
        {"UserCoverLike", UserCoverLike, {"songId"}},
        {"UserCoverUnLike", UserCoverUnLike, {"songId"}},
        {"UserCoverReport", UserCoverReport, {"songId"}},
        {"TestParse", TestParse},
    };
    // This name is the part before the dot for class-level rows, as in "GMCommand.Unsync";
    // changing it changes what testers must type.
    return {"GMCommand", std::move(commands)};
}

}  // namespace Tovrenix::Melodrift::GMCommand
