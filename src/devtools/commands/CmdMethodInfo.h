#pragma once

#include <array>
#include <functional>
#include <span>
#include <tuple>
#include <utility>

#include "devtools/commands/ConsoleTypeConversion.h"

namespace Tovrenix::Framework {

/// One overload of a command: a row of a provider's table.
struct CmdMethodInfo {
    /// Conversion and help follow from the function's signature. It answers with a text or with nothing.
    template <class Result, class... Parameters>
    CmdMethodInfo(std::string name, Result (*function)(Parameters...),
                  const std::array<const char*, sizeof...(Parameters)>& parameterNames = {},
                  std::string brief = {}, std::string detail = {})
        : name(std::move(name)), briefDescription(std::move(brief)), detailDescription(std::move(detail)) {
        (parameters.push_back(std::string(ConsoleTypeConversion::Name<std::remove_cvref_t<Parameters>>) +
                              " " + parameterNames[parameters.size()]),
         ...);
        tryRun = [function](std::span<const Token> arguments) {
            return Run(function, arguments, std::index_sequence_for<Parameters...>());
        };
    }

    /// Lets "Class.Operation" reach it too.
    CmdMethodInfo ClassLevel() && {
        isClassLevel = true;
        return std::move(*this);
    }

    std::string name;
    /// Each as "Int32 value".
    std::vector<std::string> parameters;
    std::string briefDescription;
    std::string detailDescription;
    bool isClassLevel = false;
    /// The answer, or nothing when the arguments do not fit.
    std::function<std::optional<std::string>(std::span<const Token> arguments)> tryRun;

private:
    template <class Result, class... Parameters, std::size_t... Index>
    static std::optional<std::string> Run(Result (*function)(Parameters...), std::span<const Token> arguments,
                                          std::index_sequence<Index...>) {
        if (arguments.size() != sizeof...(Parameters)) return std::nullopt;
        [[maybe_unused]] std::tuple<std::remove_cvref_t<Parameters>...> values;
        if (!(ConsoleTypeConversion::Convert(arguments[Index], std::get<Index>(values)) && ...))
            return std::nullopt;
        if constexpr (std::is_void_v<Result>) {
            function(std::get<Index>(values)...);
            return "";
        } else {
            return function(std::get<Index>(values)...);
        }
    }
};

struct CommandProvider {
    std::string className;
    std::vector<CmdMethodInfo> commands;
};

}  // namespace Tovrenix::Framework
