/*
 * Turns a text, a filled pattern or an exception into a LogEntry and passes it with its call site
 * to the shared LogDispatcher. The level switch is tested here, because the dispatcher hands on
 * whatever it gets; Exception skips that test.
 */
#include "core/logging/GMLogger.h"

#include <cstdlib>
#include <typeinfo>

#include <cxxabi.h>

#include "core/logging/CallStack.h"
#include "core/logging/LogDispatcher.h"
#include "engine/base/CHandle.h"

namespace Tovrenix::Framework {

GMLogger::GMLogger(std::string sender) : dispatcher(LogDispatcher::Instance()), sender(std::move(sender)) {}

GMLogger::Line GMLogger::Fill(const Line& format, fmt::format_args args) {
    try {
        return {fmt::vformat(format.text, args), format.caller};
    } catch (const std::exception&) {
        return format;
    }
}

void GMLogger::Log(LogType type, const Line& message, std::string_view group) const {
    if (dispatcher.Settings().logTypes.Allows(type))
        dispatcher.Log({type, sender, std::string(group), message.text}, message.caller);
}

void GMLogger::Exception(const Line& message, const std::exception& error, const std::string& stack) const {
    const char* mangled = typeid(error).name();
    // __cxa_demangle returns a malloc'ed buffer, hence std::free. It gives null on failure, and
    // the text then shows the mangled name.
    const CHandle<char, std::free> type(abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr));
    const std::string text = fmt::format("{0}\n{1}: {2}\n{3}", message.text, type ? type.get() : mangled,
                                         error.what(), FormatCallstack(stack));
    dispatcher.Log({LogType::Error, sender, "", text}, message.caller);
}

}  // namespace Tovrenix::Framework
