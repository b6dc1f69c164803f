#pragma once

#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"

namespace Tovrenix::Melodrift {

/// The parts of the survey that its controller works with.
struct SurveyLayout {
    /// Its pages are as wide as it is.
    ScrollView& pages;
    /// One child for each page.
    Node& dots;
    Button& yes;
    Button& soso;
    Button& no;

    static SurveyLayout Build(Node& root);
};

}  // namespace Tovrenix::Melodrift
