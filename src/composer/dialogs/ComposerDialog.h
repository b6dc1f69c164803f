#pragma once

#include "engine/Application.h"
#include "engine/input/Input.h"
#include "kit/Motion.h"
#include "kit/PopupFrame.h"

namespace Tovrenix::Melodrift {

/// A wide popup frame inside the composer's scene. Its close button, a tap beside it and the back key
/// all raise `onClose`; showing and hiding it is the screen's job.
class ComposerDialog : public PopupFrame {
public:
    static constexpr float SheetWidth = 1280;

    ComposerDialog(std::string controlName, Text heading, float bodyHeight)
        : PopupFrame(std::move(heading), bodyHeight), outerBtn(scrim.Add<Button>(Place::Fill(), "outside")) {
        name = std::move(controlName);
        sheet.place.size.x = SheetWidth;
        sheet.touchable = true;
        for (Button* button : {&close, &outerBtn}) button->onClick.Connect(*this, [this] { onClose.Emit(); });
    }

    Signal<> onClose;

protected:
    void OnEnable() override {
        Motion::PopIn(sheet);
        App().input.GrabBack(WhileActive(), [this] {
            if (outerBtn.IsEnabled()) onClose.Emit();
        });
    }

    Button& outerBtn;
};

}  // namespace Tovrenix::Melodrift
