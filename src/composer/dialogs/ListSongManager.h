#pragma once

#include "composer/dialogs/ComposerDialog.h"
#include "engine/widgets/RecycledList.h"

namespace Tovrenix::Melodrift {

/// One file of the list. The button is named after the file.
class SongInfoItem : public Button {
public:
    SongInfoItem();

    void Setup(const std::string& file);
    const std::string& FileName() const { return name; }

private:
    Label& fileName;
};

/// The MIDI files of the writable folder.
class ListSongManager : public ComposerDialog {
public:
    ListSongManager();

    /// Lists the folder anew.
    void Setup();

    Signal<const std::string&> OnSelectSong;

private:
    RecycledList<SongInfoItem>& list;
    Node& empty;
    std::vector<std::string> listSongFiles;
};

}  // namespace Tovrenix::Melodrift
