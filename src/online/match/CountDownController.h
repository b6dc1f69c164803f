#pragma once

#include "engine/base/Signal.h"
#include "engine/draw/Panel.h"
#include "engine/text/Label.h"
#include "engine/widgets/ProgressBar.h"

namespace Tovrenix::Melodrift {

/// 3, 2, 1 and the start sign, for a second each. Hiding it stops it.
class CountDownController : public Node {
public:
    CountDownController();

    void StartCountDown();

    Signal<> countDownCompleted;

private:
    Routine CountDown();

    Panel& disc;
    ProgressRing& ring;
    Label& number;
    Label& start;
};

}  // namespace Tovrenix::Melodrift
