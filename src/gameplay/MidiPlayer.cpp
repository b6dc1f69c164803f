/*
 * Hands notes to the audio manager in two ways. The buttons' chords wait in a queue that
 * `LoadSong` fills and each `PlayNextNote` turns by one, while a tile's sounds are scheduled
 * against the game clock. Until a tune has been decoded the queue is empty and `PlayNextNote` is
 * silent.
 */
#include "gameplay/MidiPlayer.h"

#include <map>

#include "core/audio/AudioManager.h"
#include "engine/base/Log.h"
#include "songs/midi/MidiParser.h"

namespace Tovrenix::Melodrift {
namespace {

constexpr float ChordVolume = 0.8f;
/// Seconds. Notes closer than this to the tile's first are struck with it.
constexpr float ShortestWait = 0.02f;

}  // namespace

// The queue is emptied before decoding, so a failed load leaves silence and not the previous tune.
void MidiPlayer::LoadSong(std::string_view midiData) {
    queueNoteData.clear();
    if (std::optional<MidiData> data = MidiParser::ParseNotesData(midiData))
        BuildNoteData(data->notesData[0]);
    else
        Log::Error("The buttons' tune cannot be decoded");
}

void MidiPlayer::BuildNoteData(std::span<const NoteData> notesData) {
    // The map groups notes of exactly equal time and sorts the groups: notes at 0.5, 0 and 0.5
    // become a single note, then a chord of two.
    std::map<float, std::vector<int>> chords;
    for (const NoteData& note : notesData) chords[note.timeAppear].push_back(note.nodeID);
    for (auto& [time, chord] : chords) queueNoteData.push_back(std::move(chord));
}

void MidiPlayer::PlayNextNote() {
    const AudioManager& audio = AudioManager::Instance();
    // Returning here also leaves the queue unturned, so a muted tune keeps its place.
    if (audio.MuteSFX || !audio.Initialized() || queueNoteData.empty()) return;
    queueNoteData.push_back(std::move(queueNoteData.front()));
    queueNoteData.pop_front();
    PlayAudioNotes(queueNoteData.back());
}

void MidiPlayer::PlayAudioNotes(std::span<const int> noteID) {
    for (const int id : noteID) PlayPianoNote(id, ChordVolume);
}

void MidiPlayer::PlayPianoNote(int noteID, float volume) {
    AudioManager::Instance().PlaySound(noteID, volume);
}

void MidiPlayer::PlayPianoNotes(std::span<const NoteData> listNotes, float timeRatio,
                                bool respectTimeStampDifferent, float delay, float secondsAgo) {
    const double crossedAt = App().clock.Time() - secondsAgo;
    const bool spread = respectTimeStampDifferent && timeRatio > 0;
    for (const NoteData& note : listNotes) {
        // At a ratio of 1.5 without delay, a note 0.3 s after the first waits 0.2 s. One 0.015 s
        // after it would wait 0.01 s, which is under `ShortestWait`, so it sounds at once. A ratio
        // of 0 never reaches the division.
        const float wait = spread ? (note.timeAppear - listNotes.front().timeAppear + delay) / timeRatio : 0;
        AudioManager::Instance().PlaySoundAt(note.nodeID, note.volume,
                                             crossedAt + (wait >= ShortestWait ? wait : 0));
    }
}

}  // namespace Tovrenix::Melodrift
