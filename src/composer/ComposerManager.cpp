/*
 * Connects the composer's buttons and dialogs to the song and shows the song's state on the
 * screen. Clicks go to the song directly or through a handler here; the song answers with signals
 * for its tempo, its play state and the playing position. The cursor is kept as two rows, one for
 * the grid and one for new notes, and both change through SetCurRowIdx. The constructor builds and
 * connects everything, and OnStart then fills in the first state.
 */
#include "composer/ComposerManager.h"

#include "composer/dialogs/ListSongManager.h"
#include "composer/dialogs/PublishController.h"
#include "composer/dialogs/TempoController.h"
#include "composer/editor/ListNodeGroupManager.h"
#include "composer/editor/PianoManager.h"
#include "core/data/GameManager.h"
#include "core/scenes/SSSceneManager.h"
#include "core/scenes/SceneManager.h"
#include "engine/base/Log.h"
#include "engine/draw/Display.h"
#include "kit/dialogs/NoticeDialogController.h"

namespace Tovrenix::Melodrift {

// A template, since Setup belongs to the concrete dialogs and not to their shared base. Setup runs
// on each opening, so a reopened dialog is brought up to date. The dialog only raises `onClose`;
// hiding it happens here.
template <class Dialog>
void ComposerManager::OpensDialog(Button& button, Dialog& dialog) {
    button.onClick.Connect(*this, [&dialog] {
        dialog.SetActive(true);
        dialog.Setup();
    });
    dialog.onClose.Connect(*this, [&dialog] { dialog.SetActive(false); });
}

// The header declares `song` before `ui`, and that order decides which is initialised first. Were
// `ui` moved above it, Build would read a reference that is not yet bound.
ComposerManager::ComposerManager() : song(Add<MidiGengerator>({})), ui(ComposerLayout::Build(*this)) {
    ui.back.onClick.Connect(this, &ComposerManager::OnBackButton);
    ui.newSong.onClick.Connect(this, &ComposerManager::OnNewMidiClick);
    ui.save.onClick.Connect(&song, &MidiGengerator::GenListNotesToMidiFile);
    ui.playFromBegining.onClick.Connect(&song, &MidiGengerator::PlayStopSoundFromBegining);
    // The row is read at the click, so playback takes the cursor as it stands then.
    ui.playAtCurrent.onClick.Connect(*this, [this] { song.PlayStopSoundAtCurrent(curRowIdx); });
    OpensDialog(ui.open, ui.listSongFiles);
    OpensDialog(ui.tempo, ui.tempoController);
    OpensDialog(ui.publish, ui.publishController);
    ui.listSongFiles.OnSelectSong.Connect(this, &ComposerManager::OnSelectSong);
    ui.noticeDialogController.ok.onClick.Connect(this, &ComposerManager::OnCloseNoticeDialog);

    song.OnTempoChanged.Connect(this, &ComposerManager::OnTempoChanged);
    song.OnUpdatePlaySound.Connect(this, &ComposerManager::OnUpdatePlaySound);
    song.OnChangedPlayStatus.Connect(this, &ComposerManager::OnChangedPlayStatus);
    song.onNotice.Connect(
        *this, [this](const Text& content) { OnOpenNoticeDialog(Text::Key("composer_notice"), content); });
}

void ComposerManager::OnStart() {
    ui.pianoPanel.Setup(curOctaveIdx);
    // The signals tell of changes only, so the handlers are called once by hand to set the first
    // label and icons.
    OnTempoChanged();
    OnChangedPlayStatus();
    if (MenuBar* menu = SceneManager::Instance().MainMenu()) menu->SetMenuState(MainMenuState::HideAll);
    App().input.GrabBack(WhileActive(), [this] { OnKeyBack(); });
    // Until this has run, OnBackButton drops the press and only logs it.
    After(Seconds(1), [this] { enableBack = true; });
}

// The cursor moves at once in either case. Without the flag, the first call starts a timer of one
// row's length, and calls made while it runs do not restart it; at its end the add row takes the
// cursor's latest value. With both at 4, calls for 5 and then 6 within that time leave the add row
// at 4, and then it jumps to 6.
void ComposerManager::SetCurRowIdx(int rowIdx, bool isChangeAddRowIdx) {
    curRowIdx = rowIdx;
    if (isChangeAddRowIdx)
        curAddRowIdx = rowIdx;
    else if (!addRowUpdate.IsRunning())
        addRowUpdate = After(Seconds(song.RowSeconds()), [this] { curAddRowIdx = curRowIdx; });
}

void ComposerManager::SetCurOctaveIdx(int octave) {
    // The octave stays within 0 and HighestOctave: 9 becomes 8, and -1 becomes 0. The grid and the
    // keyboard are both redrawn so that they show the same octaves.
    curOctaveIdx = std::clamp(octave, 0, HighestOctave);
    RefreshAllNoteGroup();
    ui.pianoPanel.Setup(curOctaveIdx);
}

void ComposerManager::SetAndRefreshListNoteGroup() {
    ui.listNoteGroup.SetAndRefreshAllRows();
    ui.emptyHint.SetActive(song.listLineNotes.Count() == 0);
}

void ComposerManager::RefreshAllNoteGroup() {
    ui.listNoteGroup.RefreshAllRows();
}

void ComposerManager::OnOpenNoticeDialog(Text title, Text content) {
    NoticeDialogController& notice = ui.noticeDialogController;
    notice.Setup(std::move(title), std::move(content));
    notice.SetActive(true);
    // The grab is tied to the notice's active time, so closing the notice by its button needs no
    // release here.
    App().input.GrabBack(notice.WhileActive(), [this] { OnCloseNoticeDialog(); });
}

void ComposerManager::OnCloseNoticeDialog() {
    ui.noticeDialogController.SetActive(false);
}

// The screen manager passes the back key to its own kind of screen only; a popup above still gets it.
void ComposerManager::OnKeyBack() {
    const SSSceneManager* screens = SSSceneManager::Instance();
    if (screens && screens->CurrentSceneName() != name)
        App().input.onBack.Emit();
    else
        OnBackButton();
}

void ComposerManager::OnBackButton() {
    if (!enableBack) return Log::Info("wait 1 second.");
    // The composer is in landscape, so the display is turned back before the home scene opens.
    App().display.SetOrientation(Orientation::Portrait);
    SceneManager::Instance().OpenScene(Scenes::HomeUI, GroupHomeSceneType::SongList, false);
    GameManager::Instance().PlayMusicBackground();
}

void ComposerManager::OnNewMidiClick() {
    song.StartNewSong();
    // The add row moves at once as well, or the next note could still go to a row of the previous
    // song.
    SetCurRowIdx(0, true);
    SetAndRefreshListNoteGroup();
}

void ComposerManager::OnSelectSong(const std::string& fileName) {
    const std::optional<int> endRow = song.OpenMidiFile(fileName);
    // Without an end row nothing changes: the cursor and the grid stay as they are, and the dialog
    // stays open for another choice.
    if (!endRow) return;
    SetCurRowIdx(*endRow, true);
    SetAndRefreshListNoteGroup();
    ui.listSongFiles.SetActive(false);
}

void ComposerManager::OnTempoChanged() {
    ui.tempoLabel.SetText(std::to_string(song.Tempo()) + " BPM");
}

// The cursor is one past the row in the middle of the grid, so at position 5 the keyboard flashes
// row 4. The add row follows without delay during playback.
void ComposerManager::OnUpdatePlaySound(int curPos) {
    SetCurRowIdx(curPos, true);
    ui.listNoteGroup.RefreshAllRowForSrolling();
    ui.pianoPanel.FlashRow(curPos - 1);
}

// Both buttons show the pause art during playback, whichever of them started it; at rest each has
// its own art.
void ComposerManager::OnChangedPlayStatus() {
    const bool playing = song.IsSoundPlaying();
    ui.playFromBeginingBtnStatus.SetArt(playing ? "composer/PauseMusic" : "composer/PlayMusic");
    ui.playAtCurrentBtnStatus.SetArt(playing ? "composer/PauseMusic" : "composer/PlayMusicContinue");
}

}  // namespace Tovrenix::Melodrift
