/*
 * Holds references to the settings page's controls; the nodes belong to the tree under `root`, so
 * the struct must not be used after that tree.
 */
#pragma once

#include "engine/text/Label.h"
#include "engine/widgets/Toggle.h"

namespace Tovrenix::Melodrift {

struct SettingsLayout {
    Button& back;
    Button& composerTool;
    Toggle& sound;
    Toggle& hd;
    Button& language;
    Label& currentLanguage;
    Button& feedback;
    Button& requestSong;
    Button& rate;
    Button& fanpage;
    /// Kept hidden.
    Button& crossPromotionItem;
    Label& lbIPAddress;

    static SettingsLayout Build(Node& root);
};

}  // namespace Tovrenix::Melodrift
