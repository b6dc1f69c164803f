#pragma once

#include <string>

#include "composer/song/NoteRows.h"
#include "core/SingletonMono.h"
#include "engine/text/Text.h"

namespace Tovrenix::Melodrift {

/// The song that the player is writing: its rows and settings, its playback, and its way to a file and to
/// the backend. It lives in the composer's scene.
class MidiGengerator : public SingletonMono<MidiGengerator> {
public:
    /// Beats a minute
    int Tempo() const { return tempo; }
    /// Ticks per row
    int NoteDivision() const { return noteDivision; }
    /// The file name, with its ending.
    const std::string& SongName() const { return songName; }
    const std::string& ArtistName() const { return artistName; }
    void SetTempo(int value) { Change(tempo, value, OnTempoChanged); }
    void SetNoteDivision(int value) { Change(noteDivision, value, OnNoteDivisionChanged); }
    void SetArtistName(std::string value) { Change(artistName, std::move(value), OnArtistNameChanged); }
    /// Makes a file name of what the player typed, or refuses it with a notice.
    void Rename(const std::string& typed);
    /// Empties the rows and forgets the names; the tempo and the note division stay.
    void StartNewSong();

    /// Saves under the song's name, and tells the outcome in a notice.
    void GenListNotesToMidiFile();
    /// Saves, and sends the file as a cover. The callback comes after the notice, whatever the outcome.
    void GenListNotesToMidiFileAndPublish(std::function<void(bool published)> callback);
    /// Replaces the song with a file of the writable folder, and gives the row in which it ends. An
    /// unreadable file gives none and a notice, and changes nothing.
    std::optional<int> OpenMidiFile(const std::string& fileName);

    /// Either of these stops a playback that is running.
    void PlayStopSoundFromBegining() { PlayStopSoundAtCurrent(0); }
    void PlayStopSoundAtCurrent(int curRowIdx);
    void PlayANote(std::string_view noteName, int octave);
    bool IsSoundPlaying() const { return isSoundPlaying; }
    /// Seconds that a row lasts in playback.
    double RowSeconds() const { return noteDivision * 0.06 / tempo; }

    NoteRows listLineNotes;

    Signal<> OnTempoChanged, OnNoteDivisionChanged, OnSongNameChanged, OnArtistNameChanged;
    /// After each played row, with the row that comes next.
    Signal<int> OnUpdatePlaySound;
    Signal<> OnChangedPlayStatus;
    /// Something to tell the player.
    Signal<const Text&> onNotice;

private:
    static constexpr const char* DefaultSongName = "Composer.mid";
    static constexpr const char* DefaultArtistName = "Unknown";

    template <class T>
    static void Change(T& field, T value, const Signal<>& changed) {
        if (field == value) return;
        field = std::move(value);
        changed.Emit();
    }

    bool Save() const;
    void PlaySound();
    void StopSound();
    Routine WaitAndPlayAllNotes();

    int tempo = 120;
    int noteDivision = 240;
    std::string songName = DefaultSongName;
    std::string artistName = DefaultArtistName;
    int curReadRow = -1;
    bool isSoundPlaying = false;
    RoutineHandle playback;
};

}  // namespace Tovrenix::Melodrift
