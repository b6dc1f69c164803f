/*
 * Builds the keyboard and writes notes into the song at the composer's add row. A tap adds a note
 * or a rest, moves the cursor on by one row, and refreshes the grid; a hold lengthens a note
 * already there, or else acts as a tap. The keys are built once and look up the octave when
 * pressed, so a shift of octave changes the labels, the frame on the small picture and the shift
 * buttons, but not the keys. Setup brings those into line with the octave it is given.
 */
#include "composer/editor/PianoManager.h"

#include "composer/ComposerManager.h"
#include "composer/editor/PianoKey.h"
#include "engine/draw/DrawList.h"
#include "kit/Kit.h"

namespace Tovrenix::Melodrift {
namespace {

using KeyColumns::Semitones;

// The lower octave runs from 0 to HighestOctave and the keyboard shows one more above it, which
// makes HighestOctave + 2 in all.
constexpr int OctaveCount = ComposerManager::HighestOctave + 2;
constexpr int WhiteKeysPerOctave = 7;
constexpr float OctaveWidth = 105;
constexpr float KeysHeight = 236, FeltHeight = 10, BlackKeyShare = 0.6f, RailHeight = 96;
constexpr Vec2 ShiftButton{150, 80};
constexpr Fill Lacquer{Color::Hex(0x1D1940), Color::Hex(0x0B0A1A)};

/// All the octaves in small.
class KeyboardOverview : public Node {
public:
    void Draw(DrawList& list, Vec2 size) const override {
        // A white key is 105 / 7 = 15 wide, of which 13 are drawn, to leave a gap between
        // neighbours.
        const float white = OctaveWidth / WhiteKeysPerOctave;
        for (int key = 0; key < OctaveCount * WhiteKeysPerOctave; ++key)
            list.Box({{key * white + 1, 0}, {white - 2, size.y}}, Theme::Muted.WithAlpha(0.55f));
        // Sharps sit on the even grid of 105 / 12 = 8.75 per semitone, and are drawn after the
        // white keys so as to lie over them.
        const float column = OctaveWidth / Semitones;
        for (int note = 0; note < OctaveCount * Semitones; ++note)
            if (KeyColumns::IsSharp(note))
                list.Box({{note * column, 0}, {column, size.y * BlackKeyShare}}, Theme::Ink);
    }
};

/// As on a real piano, C to E share the room of their five semitones, and F to B that of their seven.
Place WhiteKeyPlace(int column) {
    // For column 16 the semitone is 4 and the octave starts at 12. That is key 2 of the lower
    // group, so it begins at 12 + 2 * 5/3 = 15.33 and ends at 17, just where the next group
    // starts.
    const int semitone = column % Semitones, octaveStart = column - semitone;
    constexpr float Lower = 5.f / 3, Upper = 7.f / 4;
    // Halving works because naturals within a group are two semitones apart: 0, 2, 4 give 0, 1, 2,
    // and 5, 7, 9, 11 give 0 to 3.
    const int keyInGroup = (semitone < 5 ? semitone : semitone - 5) / 2;
    return semitone < 5 ? KeyColumns::Spanning(octaveStart + keyInGroup * Lower, Lower)
                        : KeyColumns::Spanning(octaveStart + 5 + keyInGroup * Upper, Upper);
}

Button& AddShiftButton(Node& panel, const char* controlName, const char* iconName, float side) {
    // The side is -1 or 1. The distance from the middle is half the picture, a gap, and half the
    // button, so both buttons clear the picture's ends.
    const float x = side * (OctaveCount * OctaveWidth / 2 + Theme::Gap + ShiftButton.x / 2);
    return panel.Add<PillButton>(Place::Top(ShiftButton, {x, (RailHeight - ShiftButton.y) / 2}), controlName,
                                 PillButton::Kind::Secondary, "", iconName);
}

}  // namespace

PianoManager::PianoManager(ComposerManager& screen)
    : Panel(Lacquer, 28),
      screen(screen),
      overview(Add<KeyboardOverview>(Place::Top({OctaveCount * OctaveWidth, 48}, {0, 24}))),
      selection(
          overview.Add<Panel>(Place::Centre({2 * OctaveWidth + 12, 64}), Theme::White.WithAlpha(0.25f), 12)),
      leftButton(AddShiftButton(*this, "octaveDown", "chevron_left", -1)),
      rightButton(AddShiftButton(*this, "octaveUp", "chevron_right", 1)) {
    name = "keyboard";
    selection.outline = Theme::Aqua;
    selection.outlineWidth = 4;
    leftButton.onClick.Connect(*this, [this] { ShiftOctave(-1); });
    rightButton.onClick.Connect(*this, [this] { ShiftOctave(1); });

    Node& lower = Add(Place::TopBand(FeltHeight + KeysHeight, RailHeight));
    lower.Add<Sprite>(Place::Left({84, 84}, {(KeyColumns::Gutter - 84) / 2, 0}), "logo");
    Node& bed = lower.Add(Place::Inset(KeyColumns::Gutter, FeltHeight, KeyColumns::Gutter, 0));
    // A key draws its body 12 units above its own top, and the clip on this node cuts that part
    // off.
    bed.clipsChildren = true;
    BuildKeys(bed);
    // Added after the keys, so that its shade falls over their upper ends.
    bed.Add<Panel>(Place::TopBand(22), Fill(Theme::Ink.WithAlpha(0.45f), Theme::Ink.WithAlpha(0)));
    lower.Add<Panel>(Place::TopBand(FeltHeight, 0, KeyColumns::Gutter),
                     Fill(Color::Hex(0xB8336A), Theme::Rose));

    auto& blank = lower.Add<Button>(Place::Right({KeyColumns::Gutter - 28, FeltHeight + KeysHeight}, {14, 0}),
                                    "Blank", Theme::Accents[1], 16);
    blank.Add<Sprite>(Place::Top({56, 110}, {0, 40}), "composer/rest");
    blank.Add<Label>(Place::BottomBand(48, 24, 6), Text::Key("composer_rest"),
                     Theme::Caption.Colored(Theme::White));
    // The constructor's parameter hides the member of the same name and is not captured, so the
    // member has to be named through this.
    blank.onClick.Connect(*this, [this] { OnPianoNoteClick("", this->screen.CurOctaveIdx()); });
    // The tune's chords would be taken for the song's.
    for (Button* button : {&leftButton, &rightButton, &blank}) button->autoPlayNextNote = false;
}

void PianoManager::BuildKeys(Node& bed) {
    for (int column = 0; column < KeyColumns::Count; ++column)
        if (!KeyColumns::IsSharp(column)) AddKey(bed, column, WhiteKeyPlace(column));
    // A second pass, so that the black keys come after all the white ones and lie over them.
    for (int column = 0; column < KeyColumns::Count; ++column) {
        // Black keys keep the grid's exact column, unlike the white ones, and take 0.6 of the
        // height.
        Place where = KeyColumns::Spanning(column);
        where.stretch.y = BlackKeyShare;
        if (KeyColumns::IsSharp(column)) AddKey(bed, column, where);
    }
}

void PianoManager::AddKey(Node& bed, int column, const Place& where) {
    const std::string_view noteName = KeyColumns::NoteName(column);
    // Worked out at each press rather than now, so that the keys follow the octave in view.
    const auto octave = [this, column] { return KeyColumns::Octave(column, screen.CurOctaveIdx()); };
    auto& key = bed.Add<PianoKey>(where, KeyColumns::ControlName(column), KeyColumns::IsSharp(column));
    key.onShortPress.Connect(*this, [=, this] { OnPianoNoteClick(noteName, octave()); });
    key.onPressAndHold.Connect(*this, [=, this] { OnPianoNoteHold(noteName, octave()); });
    // Separate from the handler that adds the note, so a tap lights the key even if the note could
    // not be added.
    key.onShortPress.Connect(&key, &PianoKey::Flash);
    keys[column] = &key;
    if (KeyColumns::IsSharp(column)) return;

    const bool isC = column % Semitones == 0;
    auto& label = key.Add<Label>(
        Place::BottomBand(56, 22), std::string(noteName),
        isC ? Theme::Heading.Colored(Theme::Violet) : Theme::Caption.Colored(Theme::Deep.WithAlpha(0.45f)));
    // Only the two C labels are kept, at 0 and 1, since Setup rewrites just those.
    if (isC) noteLables[column / Semitones] = &label;
}

void PianoManager::Setup(int octave) {
    noteLables[0]->SetText("C" + std::to_string(octave));
    noteLables[1]->SetText("C" + std::to_string(octave + 1));
    // The frame starts in the picture's centre, so an octave of HighestOctave / 2 needs no shift,
    // and each step from there moves it by 105. The division is exact only while HighestOctave is
    // even.
    constexpr int MiddleOctave = ComposerManager::HighestOctave / 2;
    selection.ShiftTo({OctaveWidth * (octave - MiddleOctave), 0}, Theme::Quick);
    // ShiftOctave does not check the range itself; these two lines stop the buttons at either end.
    leftButton.SetEnabled(octave > 0);
    rightButton.SetEnabled(octave < ComposerManager::HighestOctave);
}

void PianoManager::FlashRow(int row) {
    for (const NoteEntry entry : screen.song.listLineNotes[row]) {
        // With lower octave 3, note 40 gives column 4 and lights that key; note 30 gives -6 and is
        // passed over. A piece that carries on from an earlier row lights nothing.
        const int column = entry.note - screen.CurOctaveIdx() * Semitones;
        if (entry.IsStart() && column >= 0 && column < KeyColumns::Count) keys[column]->Flash();
    }
}

void PianoManager::ShiftOctave(int by) {
    screen.SetCurOctaveIdx(screen.CurOctaveIdx() + by);
}

void PianoManager::OnPianoNoteClick(std::string_view noteName, int octave) {
    // On failure the cursor stays where it is and nothing sounds.
    if (screen.song.listLineNotes.AddNoteAtIndex(screen.CurAddRowIdx(), noteName, octave, 1) ==
        MidiActionStatus::Failed)
        return;
    // Moved before the refresh, so that the grid is redrawn for the new cursor. A rest moves it
    // too.
    screen.SetCurRowIdx(screen.CurRowIdx() + 1, false);
    if (!noteName.empty()) screen.song.PlayANote(noteName, octave);
    screen.SetAndRefreshListNoteGroup();
}

void PianoManager::OnPianoNoteHold(std::string_view noteName, int octave) {
    NoteRows& rows = screen.song.listLineNotes;
    // With no such note at the add row there is nothing to lengthen, so the hold adds one. Hold
    // events repeat while the key is down, and each runs this check afresh.
    if (!rows.FindRealNoteIdx(screen.CurAddRowIdx(), noteName, octave))
        return OnPianoNoteClick(noteName, octave);
    if (rows.IncreaseNoteLengthAtIndex(screen.CurAddRowIdx(), noteName, octave, 1) ==
        MidiActionStatus::Failed)
        return;
    // The added length takes one more row, so the cursor moves on as it does after a new note.
    screen.SetCurRowIdx(screen.CurRowIdx() + 1, false);
    screen.SetAndRefreshListNoteGroup();
}

}  // namespace Tovrenix::Melodrift
