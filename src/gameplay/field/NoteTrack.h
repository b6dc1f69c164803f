#pragma once

#include <deque>
#include <span>
#include <vector>

#include "gameplay/notes/NoteBonus.h"
#include "gameplay/notes/NoteMulti.h"

namespace Tovrenix::Melodrift {

/// The notes that lie on the field, the pools they come from, and the questions that judging asks of them.
class NoteTrack {
public:
    /// So many notes lie on the field at any time.
    static constexpr int LiveNotes = 15;

    NoteTrack();

    void CreateNewNote(const TilePlacement& where, float speedRatio);
    void PushToPool(NoteSimple& note);
    void Clear();

    /// In spawn order, bottom to top.
    std::span<NoteSimple* const> Notes() const { return listNoteActive; }
    /// Null when every note has been played.
    NoteSimple* LowestPlayable() const;
    /// Only the lowest note that waits may be played, or either half when it is one of a pair.
    bool CanTouchNote(const NoteSimple& note) const;
    /// The note or bonus whose hit area a touch meets. Hit areas overlap, so one that can be played wins.
    NoteSimple* HitTest(FieldPoint touch, float reach);

    struct LaneVerdict {
        /// The note that the touch fell just short of, and is taken to mean.
        NoteSimple* rescued = nullptr;
        bool gameOver = false;
    };
    /// Judges a touch that met no hit area.
    LaneVerdict CheckGameOver(FieldPoint touch) const;

    std::vector<NoteBonus> listBonusTiles;

private:
    /// A pool never frees a note, so that pointers to live ones stay good.
    template <class Note>
    struct Pool {
        std::deque<Note> notes;
        std::vector<Note*> free;

        Pool();
        Note& Pop();
    };

    Pool<NoteSimple> poolNoteSimple;
    Pool<NoteMulti> poolNoteMulti;
    std::vector<NoteSimple*> listNoteActive;
};

}  // namespace Tovrenix::Melodrift
