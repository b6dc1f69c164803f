/*
 * Lists the song files of the data folder and reports the one that is tapped. Setup reads the
 * folder into a vector, and each row takes its file by index when it is shown, so the vector and
 * the list's count must change together. A tap emits OnSelectSong and leaves the dialog open;
 * closing it is up to the listener.
 */
#include "composer/dialogs/ListSongManager.h"

#include "composer/song/SongFile.h"
#include "engine/base/Files.h"
#include "engine/base/Strings.h"
#include "kit/Kit.h"

namespace Tovrenix::Melodrift {

SongInfoItem::SongInfoItem()
    : Button("", Theme::Glass, 32),
      fileName(Add<Label>(Place::Inset(140, 0, 110, 0), "", Theme::Heading.Left().Plain())) {
    pressedScale = 0.98f;
    Add<Panel>(Place::Left({92, 92}, {20, 0}), Theme::Accents[0], 22)
        .Add<Icon>(Place::Centre({56, 56}), "music_note");
    Add<Icon>(Place::Right({60, 60}, {28, 0}), "chevron_right", Theme::Muted);
}

void SongInfoItem::Setup(const std::string& file) {
    // The node's name keeps the exact file name for FileName to return, and only the label gets
    // the text repaired to valid UTF-8. The repaired text may differ from the name on disk, so it
    // must not be used to open the file.
    name = file;
    fileName.SetText(Strings::MakeValidUtf8(file));
}

ListSongManager::ListSongManager()
    : ComposerDialog("fileDialog", Text::Key("composer_open"), 660),
      list(body.Add<RecycledList<SongInfoItem>>(Place::Fill(), "files", 128, 16)),
      empty(body.Add<EmptyState>(Place::Centre(EmptyState::DefaultSize), "library_music",
                                 Text::Key("composer_no_files"))) {
    list.onRowCreated.Connect(*this, [this](SongInfoItem& item) {
        // Rows are reused for other files, so the name is read at the tap and not when the row is
        // made.
        item.onClick.Connect(*this, [this, &item] { OnSelectSong.Emit(item.FileName()); });
    });
    list.onRowShown.Connect(*this,
                            [this](SongInfoItem& item, int index) { item.Setup(listSongFiles[index]); });
}

void ListSongManager::Setup() {
    listSongFiles = Files::List(App().dataFolder);
    std::erase_if(listSongFiles, [](const std::string& file) { return !SongFile::IsSongName(file); });
    list.SetCount(static_cast<int>(listSongFiles.size()));
    list.ScrollTo(0);
    empty.SetActive(listSongFiles.empty());
}

}  // namespace Tovrenix::Melodrift
