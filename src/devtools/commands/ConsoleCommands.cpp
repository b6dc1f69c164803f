/*
 * Holds the table of console commands and runs typed lines against it. Providers fill the table
 * first; a line is then split into tokens, its nested commands are replaced by their answers, and
 * the overloads under its first word are tried in the order they were added. The help texts are
 * built from the same table. Errors in the line come back as text, while exceptions travel up
 * through all nesting levels to ExecuteCommand.
 */
#include "devtools/commands/ConsoleCommands.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"

namespace Tovrenix::Framework {
namespace {

/// Keeps a line of nothing but brackets from overflowing the stack.
constexpr int MaxNesting = 32;

std::optional<std::string> RunFirstMatch(const std::vector<CmdMethodInfo>& overloads,
                                         std::span<const Token> arguments) {
    // An overload that does not fit has not run, so trying the next is harmless. A command without
    // a result gives an empty string, which still counts as an answer and ends the search.
    for (const CmdMethodInfo& overload : overloads)
        if (auto answer = overload.tryRun(arguments)) return answer;
    return std::nullopt;
}

std::string NoMatch(const std::string& name, std::span<const Token> arguments) {
    std::vector<std::string> texts;
    for (const Token& argument : arguments) texts.push_back(argument.text);
    return fmt::format(
        "ERROR: Could not find matching parameter list for command \"{}\" with parameters [{}].", name,
        Strings::Join(texts, " "));
}

std::string HelpBlock(const CmdMethodInfo& command, bool withDetail) {
    const std::string parameters =
        command.parameters.empty() ? "()" : " (" + Strings::Join(command.parameters, ", ") + ")";
    // Gives "> Auto (Int32 value)" and then the brief on its own line, which is there even when
    // the brief is empty.
    std::string block = fmt::format("> {}{}\n> {}\n", command.name, parameters, command.briefDescription);
    if (withDetail && !command.detailDescription.empty())
        block += fmt::format("> {}\n", command.detailDescription);
    return block;
}

std::string Rule(std::size_t dashes) {
    return std::string(dashes, '-') + "\n";
}

}  // namespace

void ConsoleCommands::AddCommandProvider(const CommandProvider& provider) {
    for (const CmdMethodInfo& command : provider.commands) {
        consoleMethods[Strings::ToLower(command.name)].push_back(command);
        // Class-level commands are stored a second time, so Help from GMCommand also answers to
        // "gmcommand.help".
        if (command.isClassLevel)
            classMethods[Strings::ToLower(provider.className + "." + command.name)].push_back(command);
    }
}

std::optional<std::string> ConsoleCommands::ExecuteCommand(const std::string& line) const {
    Log::Info("Execute:{}", line);
    try {
        // A failure in a nested command abandons the whole line, because nothing below this
        // catches it.
        return Run(line, 0);
    } catch (const std::exception& failure) {
        Log::Write(Tovrenix::LogType::Exception, failure.what(), "ConsoleCommands::ExecuteCommand: " + line);
        return std::nullopt;
    }
}

std::string ConsoleCommands::Run(std::string_view line, int depth) const {
    // The typed line is depth 0, so 32 levels may lie inside it. The message takes the place of
    // the nested command's answer, and the outer levels carry on with it.
    if (depth > MaxNesting) return "ERROR: Commands are nested too deeply";
    std::vector<Token> tokens = SplitCommandLine(line);
    if (tokens.empty()) return "";
    // Nested commands run before the outer name is looked up, so they take effect even if that
    // name is unknown. An answer becomes one token and is not split again, even if it has spaces.
    // Brackets inside a list are not run.
    for (Token& token : tokens)
        if (token.kind == Token::Kind::NestedCommand) token = {Token::Kind::Text, Run(token.text, depth + 1)};

    const std::string& name = tokens.front().text;
    const Overloads* overloads = Find(name);
    if (!overloads) return fmt::format("ERROR: Unknown command \"{}\"", name);

    const std::span<const Token> arguments = std::span(tokens).subspan(1);
    std::optional<std::string> answer = RunFirstMatch(*overloads, arguments);
    // The second try spreads a leading list into separate arguments: "UP (p 5)" fits no overload
    // as one list, then runs as p and 5. The list must be tried whole first, for commands that
    // take one, such as "Base64Encode (1 2 3)".
    if (!answer && !arguments.empty() && arguments[0].kind == Token::Kind::List)
        answer = RunFirstMatch(*overloads, arguments[0].items);
    return answer ? *answer : NoMatch(name, arguments);
}

const ConsoleCommands::Overloads* ConsoleCommands::Find(const std::string& name) const {
    // Plain names are searched first and win over an equal dotted name.
    for (const auto* table : {&consoleMethods, &classMethods})
        if (const auto found = table->find(Strings::ToLower(name)); found != table->end())
            return &found->second;
    return nullptr;
}

std::string ConsoleCommands::GetAllCommandHelps() const {
    std::vector<std::string> blocks;
    // The map's order lists the commands alphabetically by lower-case name. Leaving out
    // classMethods keeps class-level commands from appearing twice.
    for (const auto& [name, overloads] : consoleMethods)
        for (const CmdMethodInfo& overload : overloads) blocks.push_back(HelpBlock(overload, false));
    return Rule(23) + Strings::Join(blocks, "\n") + Rule(22);
}

std::string ConsoleCommands::GetCommandHelp(const std::string& name) const {
    const auto found = consoleMethods.find(Strings::ToLower(name));
    if (found == consoleMethods.end()) return fmt::format("Command \"{}\" not found.", name);
    std::vector<std::string> blocks;
    for (const CmdMethodInfo& overload : found->second) blocks.push_back(HelpBlock(overload, true));
    return Rule(89) + Strings::Join(blocks, "\n") + Rule(89);
}

}  // namespace Tovrenix::Framework
