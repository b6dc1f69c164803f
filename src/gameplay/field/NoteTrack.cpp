/*
 * Keeps the notes of the field in spawn order and lends them out from two pools, one for long
 * notes and one for the rest. CreateNewNote takes a note, sets it up and appends it; PushToPool
 * unlists it and gives it back. The touch tests read the same list, and take its first unplayed
 * note for the lowest, so tiles must be created from bottom to top.
 */
#include "gameplay/field/NoteTrack.h"

#include <algorithm>
#include <cmath>

#include "songs/TileData.h"

namespace Tovrenix::Melodrift {
namespace {

constexpr std::size_t NotesInLaneTest = 4;
constexpr float RescueDistance = 0.18f * Field::UnitsPerWorldUnit;
constexpr std::size_t UsualBonusTiles = 8;

// The heights are compared exactly, so both halves must be placed with the same value of bottom.
bool ArePair(const NoteSimple& a, const NoteSimple& b) {
    return a.tile.data->subType == TileType::Dual && b.tile.data->subType == TileType::Dual &&
           a.tile.bottom == b.tile.bottom;
}

}  // namespace

// Each pool can fill the field by itself, so that play never waits for memory.
template <class Note>
NoteTrack::Pool<Note>::Pool() : notes(LiveNotes) {
    for (Note& note : notes) free.push_back(&note);
}

template <class Note>
Note& NoteTrack::Pool<Note>::Pop() {
    // When every note is out, the pool grows by one. A deque does not move its elements when it
    // grows at the end, so pointers to the others hold.
    if (free.empty()) return notes.emplace_back();
    Note& note = *free.back();
    free.pop_back();
    return note;
}

NoteTrack::NoteTrack() {
    listNoteActive.reserve(LiveNotes);
    listBonusTiles.reserve(UsualBonusTiles);
}

void NoteTrack::CreateNewNote(const TilePlacement& where, float speedRatio) {
    NoteSimple& note = where.data->type == TileType::LongNote ? poolNoteMulti.Pop() : poolNoteSimple.Pop();
    note.Setup(where, speedRatio);
    listNoteActive.push_back(&note);
}

void NoteTrack::PushToPool(NoteSimple& note) {
    // This erase keeps the order of the remaining notes, on which LowestPlayable relies.
    std::erase(listNoteActive, &note);
    if (auto* multi = dynamic_cast<NoteMulti*>(&note))
        poolNoteMulti.free.push_back(multi);
    else
        poolNoteSimple.free.push_back(&note);
}

void NoteTrack::Clear() {
    while (!listNoteActive.empty()) PushToPool(*listNoteActive.back());
    listBonusTiles.clear();
}

NoteSimple* NoteTrack::LowestPlayable() const {
    const auto found = std::ranges::find_if(listNoteActive, &NoteSimple::IsClickable);
    return found == listNoteActive.end() ? nullptr : *found;
}

bool NoteTrack::CanTouchNote(const NoteSimple& note) const {
    const NoteSimple* lowest = LowestPlayable();
    return lowest && note.IsClickable() && (&note == lowest || ArePair(note, *lowest));
}

// The result may point into listBonusTiles, so it must not be kept once that list changes. The
// last pass also returns notes that cannot be played yet or have been played; the caller then
// ignores the touch instead of judging it as a wrong tap.
NoteSimple* NoteTrack::HitTest(FieldPoint touch, float reach) {
    for (NoteBonus& bonus : listBonusTiles)
        if (bonus.IsClickable() && bonus.SpansWidth(touch.x) && bonus.SpansHeight(touch.y)) return &bonus;
    for (NoteSimple* note : listNoteActive)
        if (note->IsHit(touch, reach) && CanTouchNote(*note)) return note;
    for (NoteBonus& bonus : listBonusTiles)
        if (bonus.IsHit(touch, reach)) return &bonus;
    for (NoteSimple* note : listNoteActive)
        if (note->IsHit(touch, reach)) return note;
    return nullptr;
}

NoteTrack::LaneVerdict NoteTrack::CheckGameOver(FieldPoint touch) const {
    const int lane = static_cast<int>(touch.x) / Field::tileWidth;
    // Played notes use up places in this test too. The first tile at the height of the touch
    // settles the verdict, and if it has been played, the touch costs nothing.
    for (NoteSimple* note : Notes().first(std::min(NotesInLaneTest, listNoteActive.size()))) {
        if (std::abs(touch.y - note->tile.bottom) <= RescueDistance && note->tile.column == lane &&
            note->IsClickable())
            return {.rescued = note};
        if (note->SpansHeight(touch.y))
            return {.gameOver = !note->SpansWidth(touch.x) && note->IsClickable()};
    }
    return {};
}

}  // namespace Tovrenix::Melodrift
