#pragma once

#include "engine/widgets/TextInput.h"
#include "kit/EmptyState.h"
#include "screens/songlist/SongListView.h"

namespace Tovrenix::Melodrift {

struct EachCoverData;

/// The Search tab: players' covers, found by name through the backend.
class CoverSearchView : public SongListView {
public:
    CoverSearchView();

private:
    void OnSearchSong();
    void ShowCovers(const std::vector<EachCoverData>& covers);

    TextInput& songNameInput;
    EmptyState& message;
    Node& waiting;
    /// Owns the answer to the latest search only.
    Owner search;
};

}  // namespace Tovrenix::Melodrift
