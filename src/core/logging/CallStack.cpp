/*
 * Marks up call stacks in log text and builds such lines from source locations. FindFrames locates
 * the frames with a POSIX regular expression; FormatCallstack then puts "$@" before each frame and
 * "$" before the text ahead of it. FrameLine writes its lines with the same "$@" mark. If the
 * pattern does not compile, no frames are found and text passes through unchanged.
 */
#include "core/logging/CallStack.h"

#include <string_view>
#include <vector>

#include <fmt/core.h>
#include <regex.h>

#include "engine/base/CHandle.h"

namespace Tovrenix::Framework {
namespace {

constexpr const char* FramePattern =
    "([[:space:]]{2}at[[:space:]])?"
    "([[:alnum:]_.]+:)?[[:alnum:]_.]+[[:space:]]?"         // class and function
    "(\\([][[:alnum:]_&,.[:space:]]*\\))?[[:space:]]"      // parameters
    "(\\[0x[[:alnum:]_]+\\][[:space:]])?"                  // address
    "\\(?(at|in)[[:space:]][[:alnum:]_/.\\:]+:[0-9]+\\)?"  // file and line
    "[[:space:]]?\r?\n?";

struct Span {
    std::size_t begin;
    std::size_t end;
};

std::vector<Span> FindFrames(const std::string& text) {
    regex_t pattern;
    if (regcomp(&pattern, FramePattern, REG_EXTENDED) != 0) return {};
    const CHandle<regex_t, regfree> release(&pattern);

    std::vector<Span> frames;
    regmatch_t match;
    // Offsets in match count from the place where the search began, so at is added to get
    // positions in the whole text. A match is never empty, as the pattern requires a name and a
    // line number, so the loop always moves on.
    for (std::size_t at = 0; regexec(&pattern, text.c_str() + at, 1, &match, 0) == 0; at = frames.back().end)
        frames.push_back({at + match.rm_so, at + match.rm_eo});
    return frames;
}

/// Takes the last name off "void Outer::Class::Method".
std::string_view PopName(std::string_view& qualified) {
    // With no separator, npos + 1 is 0 and the whole text is the name. "void Outer::Class" gives
    // "Class" and leaves "void Outer"; the next call gives "Outer" and leaves nothing, since a
    // space precedes it.
    const std::size_t start = qualified.find_last_of(": ") + 1;
    const std::string_view name = qualified.substr(start);
    qualified = start >= 2 && qualified[start - 1] == ':' ? qualified.substr(0, start - 2) : "";
    return name;
}

std::string_view QualifiedName(const std::source_location& where) {
    const std::string_view signature = where.function_name();
    return signature.substr(0, signature.find('('));
}

}  // namespace

std::string FormatCallstack(const std::string& text) {
    const std::vector<Span> frames = FindFrames(text);
    if (frames.empty()) return text;
    std::string marked;
    std::size_t at = 0;
    for (const Span& frame : frames) {
        if (frame.begin > at) marked += "$" + text.substr(at, frame.begin - at);
        marked += "$@" + text.substr(frame.begin, frame.end - frame.begin);
        at = frame.end;
    }
    return marked;
}

MessageAndCallstack BreakMessageAndFormatCallstack(const std::string& text) {
    const std::vector<Span> frames = FindFrames(text);
    if (frames.empty()) return {text, ""};
    return {text.substr(0, frames[0].begin), FormatCallstack(text.substr(frames[0].begin))};
}

std::string ClassOf(const std::source_location& where) {
    std::string_view qualified = QualifiedName(where);
    // The method name is taken off first, so that the next name is the class, or the namespace of
    // a free function.
    PopName(qualified);
    return std::string(PopName(qualified));
}

std::string FrameLine(const std::source_location& where) {
    std::string_view qualified = QualifiedName(where);
    std::string_view file = where.file_name();
    if (const std::size_t sources = file.rfind("src/"); sources != file.npos) file.remove_prefix(sources);
    return fmt::format("$@{}:{} (at {}:{})\n", ClassOf(where), PopName(qualified), file, where.line());
}

}  // namespace Tovrenix::Framework
