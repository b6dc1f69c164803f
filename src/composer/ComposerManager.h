#pragma once

#include "composer/ComposerLayout.h"
#include "composer/song/MidiGengerator.h"
#include "core/scenes/SSRoot.h"

namespace Tovrenix::Melodrift {

/// The composer's screen. It keeps the cursor and the shown octaves, and opens and closes the dialogs.
class ComposerManager : public SingletonMono<ComposerManager, SSRoot> {
public:
    static constexpr int HighestOctave = 8;

    ComposerManager();

    /// The row after the one in the middle of the grid.
    int CurRowIdx() const { return curRowIdx; }
    /// Where the keyboard puts its next note.
    int CurAddRowIdx() const { return curAddRowIdx; }
    /// The lower of the two shown octaves.
    int CurOctaveIdx() const { return curOctaveIdx; }
    /// Without `isChangeAddRowIdx` the add row follows a row's time later, so that keys pressed together
    /// make a chord.
    void SetCurRowIdx(int rowIdx, bool isChangeAddRowIdx);
    void SetCurOctaveIdx(int octave);

    /// After rows have come or gone.
    void SetAndRefreshListNoteGroup();
    /// After notes have changed.
    void RefreshAllNoteGroup();
    void OnOpenNoticeDialog(Text title, Text content);

    MidiGengerator& song;

protected:
    void OnStart() override;

private:
    template <class Dialog>
    void OpensDialog(Button& button, Dialog& dialog);
    void OnKeyBack();
    void OnBackButton();
    void OnNewMidiClick();
    void OnSelectSong(const std::string& fileName);
    void OnCloseNoticeDialog();
    void OnTempoChanged();
    void OnUpdatePlaySound(int curPos);
    void OnChangedPlayStatus();

    ComposerLayout ui;
    int curRowIdx = 0;
    int curAddRowIdx = 0;
    int curOctaveIdx = 5;
    bool enableBack = false;
    RoutineHandle addRowUpdate;
};

}  // namespace Tovrenix::Melodrift
