/*
 * Carries the composer's song between the editor, a MIDI file, the cover upload and the sound
 * playback. The setters compare before they assign, so listeners hear of real changes only. Saving
 * encodes the rows and writes them under songName; publishing saves first, then reads that file
 * back and uploads its bytes. Playback is a routine that shares curReadRow and isSoundPlaying with
 * the methods that start and stop it.
 */
#include "composer/song/MidiGengerator.h"

#include "composer/covers/UploadUserContentManager.h"
#include "composer/song/NoteNames.h"
#include "composer/song/SongFile.h"
#include "core/Helpers.h"
#include "core/audio/AudioManager.h"
#include "core/files/FileUtilities.h"
#include "engine/base/Log.h"
#include "platform/Encryption.h"
#include "platform/midi/MidiFile.h"

namespace Tovrenix::Melodrift {
namespace {

constexpr const char* Publisher = "Tovrenix";
constexpr const char* PublisherCountry = "VN";
/// A cover's top speed, as a multiple of its tempo.
constexpr int TopSpeedFactor = 3;

}  // namespace

// A refused name leaves songName as it was, and a name that comes out equal to the present one
// emits no signal.
void MidiGengerator::Rename(const std::string& typed) {
    if (const std::optional<std::string> fileName = SongFile::NameFor(typed))
        Change(songName, *fileName, OnSongNameChanged);
    else
        onNotice.Emit(Text::Key("composer_bad_name"));
}

void MidiGengerator::StartNewSong() {
    Rename(DefaultSongName);
    SetArtistName(DefaultArtistName);
    listLineNotes.InitNewListNote();
}

void MidiGengerator::GenListNotesToMidiFile() {
    // Checked before saving, so that a song without rows does not overwrite an existing file. Rows
    // that hold no notes still count as a song here.
    if (listLineNotes.Count() == 0) return onNotice.Emit(Text::Key("composer_empty"));
    if (!Save()) return onNotice.Emit(Text::Key("composer_save_failed"));
    onNotice.Emit(Text::Key("composer_saved"));
    Log::Info("Save file successful !!!");
}

bool MidiGengerator::Save() const {
    return FileUtilities::SaveFile(SongFile::CreateSequence(listLineNotes, tempo, noteDivision).Write(),
                                   songName);
}

void MidiGengerator::GenListNotesToMidiFileAndPublish(std::function<void(bool)> callback) {
    // Each outcome leaves through this one function, which keeps the order of notice and callback.
    // It owns the callback and is copied into the upload's completion, so it outlasts this call.
    const auto finish = [this, callback = std::move(callback)](const char* noticeKey, bool published) {
        onNotice.Emit(Text::Key(noticeKey));
        Helpers::CallbackWithValue(callback, published);
    };
    // Stricter than the plain save: a song of empty rows can be saved, but not published.
    if (!listLineNotes.HasAnyStart()) return finish("composer_empty", false);
    const std::optional<std::string> bytes = Save() ? FileUtilities::LoadFile(songName) : std::nullopt;
    if (!bytes) return finish("composer_save_failed", false);
    Log::Error("numBytesToRead: {}", bytes->size());

    // At the default tempo of 120, max_bpm is 3 * 120 = 360. One tile lasts as many ticks as one
    // row.
    const EachCoverData cover{.user_id = Publisher,
                              .user_name = Publisher,
                              .country_code = PublisherCountry,
                              .song = songName,
                              .artist = artistName,
                              .data = Encryption::ToBase64(*bytes),
                              .max_bpm = TopSpeedFactor * tempo,
                              .tick_per_tile = noteDivision};
    Log::Error("UploadUserContent");
    UploadUserContentManager::Instance().UploadUserContent(
        cover, Guard([finish](bool published) {
            Log::Info("{}", published ? "Publish successful !!!" : "Publish failed !!!");
            finish(published ? "composer_published" : "composer_publish_failed", published);
        }));
}

std::optional<int> MidiGengerator::OpenMidiFile(const std::string& fileName) {
    std::optional<SongFile::Contents> file = SongFile::Read(FileUtilities::LoadFile(fileName).value_or(""));
    // This test comes before the first setter, which is why a failed read leaves the present song
    // untouched.
    if (!file) {
        onNotice.Emit(Text::Key("composer_open_failed"));
        return std::nullopt;
    }
    Log::Info("Open midi successful !!!");
    SetNoteDivision(file->noteDivision);
    Change(songName, fileName, OnSongNameChanged);
    // A file that names no tempo keeps the present one.
    SetTempo(file->tempo.value_or(tempo));
    listLineNotes = std::move(file->rows);
    return file->endRow;
}

void MidiGengerator::PlayStopSoundAtCurrent(int curRowIdx) {
    // While a playback runs, the call only stops it and the given row is ignored.
    if (isSoundPlaying) return StopSound();
    // Has to be set before PlaySound, whose routine reads on from this row.
    curReadRow = curRowIdx;
    PlaySound();
}

void MidiGengerator::PlayANote(std::string_view noteName, int octave) {
    AudioManager::Instance().PlaySound(MusicComposer::Utils::NoteNumber(noteName, octave), 1);
}

void MidiGengerator::PlaySound() {
    // Raised before the routine starts, because the routine lowers the flag itself when it runs
    // out of rows.
    Change(isSoundPlaying, true, OnChangedPlayStatus);
    playback = StartRoutine(WaitAndPlayAllNotes());
}

void MidiGengerator::StopSound() {
    // A routine that is stopped midway does not reach its own last line, so the flag is lowered
    // here as well.
    Change(isSoundPlaying, false, OnChangedPlayStatus);
    playback.Stop();
}

Routine MidiGengerator::WaitAndPlayAllNotes() {
    const Clock& clock = App().clock;
    // Each row has its own moment, so the waits' rounding to frames neither adds up nor is heard.
    double moment = clock.Time();
    // The count is read anew for each row, so rows added during playback are played too. A start
    // at or past the end plays nothing and goes straight to lowering the flag.
    while (curReadRow < listLineNotes.Count()) {
        for (const NoteEntry entry : listLineNotes[curReadRow])
            if (entry.IsStart()) AudioManager::Instance().PlaySoundAt(entry.note, 1, moment);
        OnUpdatePlaySound.Emit(++curReadRow);
        // With 240 ticks a row at tempo 120, a row lasts 240 * 0.06 / 120 = 0.12 seconds. After a
        // stall longer than that, the next row counts from now, so late rows do not follow in a
        // burst.
        moment = std::max(moment + RowSeconds(), clock.Time());
        co_await Seconds(moment - clock.Time());
    }
    Change(isSoundPlaying, false, OnChangedPlayStatus);
}

}  // namespace Tovrenix::Melodrift
