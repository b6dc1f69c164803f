#pragma once

#include "core/Helpers.h"
#include "engine/text/Text.h"

namespace Tovrenix::Melodrift {

/// What `Scenes::DialogInput` is opened with, by value. The actions close the dialog themselves.
struct DialogInputDataModel {
    Text message;
    Text messageYes;
    /// Takes the typed text, which may be empty.
    std::function<void(const std::string&)> OnYesButtonClicked;
    Text messageNo;
    NoParamCallback OnNoButtonClicked;
};

}  // namespace Tovrenix::Melodrift
