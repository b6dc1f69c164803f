/*
 * Holds references to the page's scroll bar, arrows and tabs, each tab pairing a button with its
 * list, for SongListSceneController to drive.
 */
#pragma once

#include "engine/widgets/ScrollView.h"
#include "kit/Chip.h"
#include "screens/songlist/SongListView.h"

namespace Tovrenix::Melodrift {

struct SongListLayout {
    struct Tab {
        SongTab songs;
        Chip& button;
        SongListView& content;
    };

    ScrollView& tabScroll;
    Button& scrollLeft;
    Button& scrollRight;
    /// In the order of the bar.
    std::vector<Tab> tabs;

    static SongListLayout Build(Node& root);
};

}  // namespace Tovrenix::Melodrift
