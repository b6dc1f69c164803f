#pragma once

#include "engine/widgets/ScrollView.h"
#include "engine/widgets/TextInput.h"
#include "engine/widgets/Toggle.h"
#include "kit/Chip.h"

namespace Tovrenix::Melodrift {

/// The tools are for testers, so their words are not translated.
struct GMPanelLayout {
    Node& objShowGM;
    Button& close;
    Button& clear;
    Toggle& showFull;
    /// By `LogInfoFilter`.
    std::vector<Chip*> filters;
    ScrollView& list;
    TextInput& inputField;
    Button& run;
    Button& addExp;
    Button& addDiamonds;
    Button& autoplay;

    static GMPanelLayout Build(Node& root);
    /// Replaces the list's rows.
    void ShowRows(const std::vector<std::string>& rows) const;
};

}  // namespace Tovrenix::Melodrift
