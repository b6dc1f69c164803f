#pragma once

#include "engine/text/Label.h"
#include "engine/widgets/Button.h"

namespace Tovrenix::Melodrift {

/// A notice inside a screen, above its other children; it fits a landscape canvas. Add it with
/// `Place::Fill()`. Showing and hiding it is the screen's job.
class NoticeDialogController : public Panel {
public:
    NoticeDialogController();

    void Setup(Text title, Text content);

private:
    void OnEnable() override;

    Panel& sheet;
    Label& lblTitle;
    Label& lblContent;

public:
    /// Named "noticeOk".
    Button& ok;
};

}  // namespace Tovrenix::Melodrift
