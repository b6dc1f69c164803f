#pragma once

#include <string_view>

#include "engine/widgets/Table.h"

namespace Tovrenix::Melodrift {

/// A row of up to three stars or crowns that fades in and out. It takes the width that it needs.
class RecordView : public Table {
public:
    static constexpr int Markers = 3;

    RecordView(std::string_view artName, float markerSize);

    /// A view that fades out stays active until the fade ends. With 0 seconds it switches at once.
    void SetVisible(bool visible, float fadeDuration);
    /// Shows the first `num` markers. More than there are changes nothing.
    void ShowNumRecord(int num);
    Node& Marker(int index) const { return *Children()[index]; }
};

}  // namespace Tovrenix::Melodrift
