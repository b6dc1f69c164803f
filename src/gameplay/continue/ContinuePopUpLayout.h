#pragma once

#include "engine/text/Label.h"
#include "engine/widgets/Button.h"

namespace Tovrenix::Melodrift {

class CountdownView;
class PopupFrame;
class RecordView;

/// The parts of the continue popup that its controller works with. The sheet closes up around those
/// that are hidden.
struct ContinuePopUpLayout {
    PopupFrame& frame;
    Node& rows;
    CountdownView& countdown;
    RecordView& starView;
    RecordView& crownView;
    Label& lbMessage;
    Button& continueButton;
    Label& lbPriceToContinue;
    Node& insufficientDiamonds;
    Button& videoButton;
    Button& giveUpButton;

    static ContinuePopUpLayout Build(Node& root);
};

}  // namespace Tovrenix::Melodrift
