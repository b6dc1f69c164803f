#pragma once

#include "core/Helpers.h"
#include "engine/text/Text.h"

namespace Tovrenix::Melodrift {

enum class PopUpStyle { NONE = 0, YES_NO = 1, OK = 2 };

/// What `Scenes::MessageBoxPopup` and `Scenes::MessageInviteFriends` are opened with, by value.
struct MessageBoxDataModel {
    MessageBoxDataModel() = default;
    /// A notice with a plain OK button.
    MessageBoxDataModel(Text mess, NoParamCallback onOk)
        : MessageBoxDataModel(std::move(mess), Text::Key("pu_rewardloadfailed_btn_ok"), std::move(onOk)) {
        backActsAsOk = true;
    }
    /// An offer with one button of its own.
    MessageBoxDataModel(Text mess, Text okText, NoParamCallback onOk)
        : message(std::move(mess)), messageYes(std::move(okText)), OnYesButtonClicked(std::move(onOk)) {}
    MessageBoxDataModel(Text mess, Text msY, NoParamCallback onY, Text meN, NoParamCallback onN)
        : message(std::move(mess)),
          messageYes(std::move(msY)),
          OnYesButtonClicked(std::move(onY)),
          messageNo(std::move(meN)),
          OnNoButtonClicked(std::move(onN)),
          style(PopUpStyle::YES_NO) {}

    Text message;
    Text messageYes;
    NoParamCallback OnYesButtonClicked;
    Text messageNo;
    NoParamCallback OnNoButtonClicked;
    PopUpStyle style = PopUpStyle::OK;
    /// For `MessageInviteFriends`: the OK action is the way out of a failed battle, so back runs it too.
    bool backActsAsOk = false;
};

}  // namespace Tovrenix::Melodrift
