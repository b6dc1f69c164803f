/*
 * Parses a line of text, finds its command in a fixed table and runs it. The first two words
 * select the entry in Run, and the remaining words go to its handler as arguments. Handlers check
 * their own arguments and report a wrong format as an ordinary answer. Greeting lists the same
 * table, so a new entry there is both runnable and announced.
 */
#include "devtools/remote/GMCommands.h"

#include <span>

#include <fmt/core.h>

#include "devtools/commands/GMCommand.h"
#include "devtools/fps/FPS.h"
#include "engine/base/Strings.h"
#include "gameplay/session/Gameplay.h"
#include "profile/achievements/AchievementHelper.h"

namespace Tovrenix::Melodrift::GMCommands {
namespace {

using Words = std::span<const std::string>;

// Answers with the word as typed rather than the parsed number. This function sets no range of its
// own.
std::string SetGameSpeed(Words words) {
    if (words.size() != 1) return "Wrong command format, ONE float argument is expected in this command";
    float speed = 0;
    if (!Framework::ConsoleTypeConversion::Convert({.text = words[0]}, speed))
        return "Wrong float format, some example: 0.01, 0.005, 1.5, 2.8";
    Gameplay::GMSetGameSpeed(speed);
    return "Setting game speed to " + words[0];
}

std::string SetGameAutoPlay(Words words) {
    if (words.size() != 1) return "Wrong command format, ONE integer argument is expected in this command";
    const std::optional<int> value = Strings::ParseInt(words[0]);
    if (!value) return "Wrong argument format, use 0 for false, any other value for true";
    // Zero switches autoplay off and every other integer, negative ones included, switches it on.
    // Success is silent.
    Gameplay::GMSetAutoPlay(*value != 0);
    return "";
}

std::string ShowFPS(Words) {
    FPS::SetVisible(true);
    return "FPS is shown";
}

std::string HideFPS(Words) {
    FPS::SetVisible(false);
    return "FPS is hidden";
}

std::string LogoutParse(Words) {
    GMCommand::Unsync();
    return "";
}

std::string IncreaseAchievementProperty(Words words) {
    if (words.size() != 2) return "Wrong command format, need 1 id and 1 value as integer";
    const std::optional<int> value = Strings::ParseInt(words[1]);
    // A value that is no integer changes nothing and gives no message, unlike a wrong number of
    // arguments.
    if (!value) return "";
    AchievementHelper::Instance().GMIncreaseAchievementProperty(words[0], *value);
    return "Increasing achievement property by " + words[1];
}

// Run compares `text` with two words joined by one space, so an entry needs exactly that form and
// the same letter case.
struct RemoteCommand {
    /// Always two words.
    std::string_view text;
    std::string_view help;
    /// Answers with one line, or with none.
    std::string (*run)(Words);
};

constexpr RemoteCommand Commands[] = {
    {"set gamespeed", "Set tiles running speed, received only 1 float argument ", SetGameSpeed},
    {"set gameautoplay", "", SetGameAutoPlay},
    {"show fps", "Display current FPS", ShowFPS},
    {"hide fps", "Hide current FPS", HideFPS},
    {"logout parse", "Logout from Parse", LogoutParse},
    {"increase achievementproperty", "Increase achievement property", IncreaseAchievementProperty},
};

}  // namespace

std::string Greeting() {
    std::string lines;
    // A command without help is listed without the separator: "set gameautoplay" stands alone,
    // while "show fps" gives "show fps : Display current FPS".
    for (const RemoteCommand& command : Commands)
        lines += fmt::format("{}{}{}\n", command.text, command.help.empty() ? "" : " : ", command.help);
    return lines;
}

std::optional<std::string> Run(const std::string& line) {
    std::vector<std::string> words = Strings::Split(line, ' ');
    // Repeated spaces leave empty words, which would otherwise shift the arguments: "set
    // gamespeed 1.5" has to yield three words.
    std::erase(words, "");
    // Protects the access to the first two words below, and lets subspan(2) be at worst empty.
    if (words.size() < 2) return std::nullopt;
    for (const RemoteCommand& command : Commands) {
        if (command.text != words[0] + " " + words[1]) continue;
        const std::string answer = command.run(Words(words).subspan(2));
        // An empty string means that the command ran and has nothing to say, whereas nullopt means
        // that no command matched. Only a real answer gets a line break.
        return answer.empty() ? "" : answer + "\n";
    }
    return std::nullopt;
}

}  // namespace Tovrenix::Melodrift::GMCommands
