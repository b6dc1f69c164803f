/*
 * Collects the tiles of a score with their sounds, closes long silences and hands the result to a
 * level. Silences are closed once all sounds are attached, since a tile without sounds counts as
 * silence. The move into the level comes last, as it takes the sounds away.
 */
#include "songs/score/PTConvertData.h"

#include <algorithm>
#include <cstdint>

#include "engine/base/Log.h"

namespace Tovrenix::Melodrift {
namespace {

/// Milliseconds
constexpr int LongSilence = 500;
// A row is half a second and 480 ticks. 64 bits keep the product in `MoveEarlier` from
// overflowing.
constexpr std::int64_t TicksPerSecond = 960;

int Milliseconds(float seconds) {
    return static_cast<int>(seconds * 1000);
}

/// `indexId` stays, since duets are found by it.
void MoveEarlier(NoteData& note, int milliseconds) {
    note.timeAppear -= milliseconds / 1000.f;
    note.tickAppear -= static_cast<int>(milliseconds * TicksPerSecond / 1000);
}

}  // namespace

PTConvertData::View PTConvertData::AddView(const NoteData& note) {
    const int latest = trackView.empty() ? note.tickAppear : trackView.back().latestTick;
    trackView.push_back({.note = note, .latestTick = std::max(latest, note.tickAppear)});
    return trackView.size() - 1;
}

void PTConvertData::AddNote(View view, const NoteData& sound) {
    if (sound.nodeID != SoundId::Silence) trackView[view].sounds.push_back(sound);
}

void PTConvertData::AddSubForViewNote(const NoteData& sound) {
    // The running maximum `latestTick` is sorted even where ticks step back, which this binary
    // search needs. With tiles at 480 and 960, a sound at 600 finds 960 and steps back to 480.
    auto view = std::ranges::lower_bound(trackView, sound.tickAppear, {}, &ViewNote::latestTick);
    if (view == trackView.end() || view->latestTick > sound.tickAppear) {
        if (view == trackView.begin()) {
            Log::Error("DDDDD:Super error");
            return;
        }
        --view;
    }
    AddNote(view - trackView.begin(), sound);
}

void PTConvertData::AddNoteDuetCache(int location, int piece, View view) {
    Duet& duet = duets[location];
    (piece == 0 ? duet.first : duet.second) = view;
}

void PTConvertData::CloseSilences() {
    const NoteData* previous = nullptr;
    int shift = 0;
    for (ViewNote& view : trackView) {
        // A rest at either end of a segment is part of the music, and keeps its room.
        if (view.sounds.empty() && !view.note.isEndLine) continue;
        if (previous && previous->indexId != view.note.indexId) {
            // The previous note has moved already, so this gap includes every earlier shift.
            const int end = Milliseconds(previous->timeAppear) + previous->durationInTick;
            const int gap = Milliseconds(view.note.timeAppear) - end;
            // If a note ends at 1000 ms and a half-second note starts at 2000, the shift is 1000.
            // The next note at 2500 then meets an end at 1500, and that gap of 1000 keeps the
            // shift.
            if (gap >= LongSilence) shift = gap;
        }
        MoveEarlier(view.note, shift);
        for (NoteData& sound : view.sounds) MoveEarlier(sound, shift);
        previous = &view.note;
    }
}

void PTConvertData::MoveInto(LevelDataModel& level) {
    // The voices are copied before the loop below moves the sounds away.
    for (const auto& [location, duet] : duets) {
        PTDuetNote& voices = level.dicDuetNote[location];
        if (duet.first) voices.note1 = trackView[*duet.first].sounds;
        if (duet.second) voices.note2 = trackView[*duet.second].sounds;
    }
    level.dicNotePlay.emplace().reserve(trackView.size());
    level.noteData.reserve(trackView.size());
    for (ViewNote& view : trackView) {
        // Skipping both together keeps the notes and their sounds at equal indices.
        if (view.sounds.empty()) continue;
        level.noteData.push_back(view.note);
        level.dicNotePlay->push_back(std::move(view.sounds));
    }
}

}  // namespace Tovrenix::Melodrift
