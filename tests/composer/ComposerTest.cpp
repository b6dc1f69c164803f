/*
 * Drives the composer's screen with simulated keys, touches and typing, and checks the rows of
 * notes, the sounds, the saved files and the requests sent to publish a song. The fixture puts the
 * screen on a sandbox's stage and reads the song back as text, in which a length of 0 marks a row
 * that a longer note still fills. Sounds gather in a log that is emptied when its ids are taken,
 * so tests take them once before a stretch they want to hear alone. The cover records at the end
 * are tested without the screen.
 */
#include <gtest/gtest.h>

#include "composer/ComposerManager.h"
#include "composer/RowText.h"
#include "composer/covers/UploadUserContentManager.h"
#include "composer/editor/NoteCell.h"
#include "composer/song/SongFile.h"
#include "engine/base/Files.h"
#include "engine/draw/Display.h"
#include "engine/scene/Stage.h"
#include "engine/text/Localization.h"
#include "engine/widgets/TextInput.h"
#include "platform/Encryption.h"
#include "platform/backend/ParseClient.h"
#include "platform/midi/MidiFile.h"
#include "support/LoopbackServer.h"
#include "support/Sandbox.h"
#include "support/SoundLog.h"

namespace Tovrenix::Melodrift {
namespace {

using Ids = std::vector<int>;

/// The composer's scene by itself.
class Composer : public testing::Test, public Sandbox {
protected:
    // The body runs after the member initialisers below, so the composer is already on the stage
    // when the words load and the display turns. The wait gives it time to settle.
    Composer() {
        Localization::Instance().LoadCSV(App().LoadResource("Localization").value());
        App().display.SetOrientation(Orientation::Landscape);
        Wait(0.5);
    }

    /// Slowly enough not to make a chord.
    void PlayKeys(std::initializer_list<const char*> keys) {
        for (const char* key : keys) {
            Press(std::string("keyboard/") + key);
            Wait(0.2);
        }
    }
    /// Near the bottom, where no black key lies over a white one.
    void Hold(std::initializer_list<const char*> paths, double seconds) {
        for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
            // Numbering starts again for the release, so each finger that lifts has the number it
            // went down with. All fingers land before the wait, which makes them a chord.
            int finger = 0;
            for (const char* path : paths) {
                const Rect box = Find<Node>(path).CanvasBounds();
                Post(TouchEvent{++finger, phase, box.origin + box.size * Vec2{0.5f, 0.8f}});
            }
            Wait(phase == TouchPhase::Began ? seconds : 0.2);
        }
    }
    void Retype(const char* field, const std::string& text) {
        Press(field);
        // The press gives the field the focus that typing needs; emptying it keeps the old name
        // out of the new one.
        Find<TextInput>(field).SetValue("");
        Type(text);
    }
    void Open(const char* rows) {
        // The rows go through a real MIDI file and the open dialog, so a test starts with what the
        // reader makes of them. Rests at the end of the text would be lost on the way.
        dataFolder.Write("given.mid", SongFile::CreateSequence(RowsFrom(rows), 120, 240).Write());
        Press("open");
        Press("given.mid");
        Wait(0.3);
    }
    void ExpectNotice(std::string_view words) {
        EXPECT_TRUE(WaitForOutside([&] { return ShowsText(words); }, 10)) << words;
        // Closes the notice, so that it does not cover what the test presses next.
        Press("noticeOk");
    }
    std::string Rows() const { return RowText(screen.song.listLineNotes); }

    // Base classes are built before members, so the sandbox is there when the screen is added to
    // the stage. The stage owns the screen; this is only a reference.
    ComposerManager& screen = App().stage.Root().Add<ComposerManager>(Place::Fill());
    SoundLog heard;
};

TEST_F(Composer, KeysWriteNotesChordsRestsAndHeldNotes) {
    Shoot("Composer-empty");
    Hold({"keyboard/C1", "keyboard/E1", "keyboard/G2"}, 0.05);
    PlayKeys({"F1_Sharp", "Blank"});
    Hold({"keyboard/E1"}, 3.5);
    PlayKeys({"octaveDown", "A1_Sharp"});
    // Keys ending in 1 lie in the current octave, here 5, and those ending in 2 in the next. An id
    // is octave times 12 plus the note's place in the octave: G in octave 6 is 6 * 12 + 7 = 79.
    // The rest and the two held rows make no sound, so seven rows give six ids.
    EXPECT_EQ(Rows(), "C:5:1,E:5:1,G:6:1|F#:5:1||E:5:3|E:5:0|E:5:0|A#:4:1");
    EXPECT_EQ(heard.TakeIds(), (Ids{60, 64, 79, 66, 64, 58}));
    EXPECT_EQ(std::pair(screen.CurRowIdx(), screen.CurAddRowIdx()), std::pair(7, 7));

    // The keyboard stands at octave 4 after the step down, so five steps up would go past 8, where
    // the index has to stop.
    for (int i = 0; i < 5; ++i) Press("octaveUp");
    EXPECT_EQ(screen.CurOctaveIdx(), 8);
    EXPECT_TRUE(ShowsText("C9"));
    // Row 5 still holds the E of octave 5, but the cell now stands for a much higher E and must be
    // off.
    EXPECT_FALSE(Find<NoteCell>("row5/E1").content.enableStatus);
}

TEST_F(Composer, CellsToggleAndStretchNotesAndRowsCanBeDeleted) {
    Open("C:5:1|D:5:1|E:5:1|F:5:1|G:5:1|A:5:1|B:5:1|C:6:1|D:6:1|E:6:2||F:6:1");
    // Row 10 is the second row of the long E. The press adds a C there, and holding the C cell
    // below stretches that note to two rows. Holding the D cell adds nothing, as no D ends in the
    // row above.
    Press("row10/C1");
    Hold({"row11/C1"}, 2.5);
    Hold({"row11/D1"}, 1.5);
    EXPECT_TRUE(Rows().ends_with("|D:6:1|E:6:2|E:6:0,C:5:2|F:6:1,C:5:0")) << Rows();
    EXPECT_EQ(screen.CurRowIdx(), 12);

    // This cell shows the tail of the E that starts in row 9, and pressing it removes the whole
    // note.
    Press("row10/E2");
    EXPECT_TRUE(Rows().ends_with("|D:6:1||C:5:2|F:6:1,C:5:0")) << Rows();
    // The C starts in this row, so its tail goes too, and the F moves up from row 11 to row 10.
    Press("row10/Delete");
    EXPECT_TRUE(Rows().ends_with("|D:6:1||F:6:1")) << Rows();
    EXPECT_EQ(screen.CurAddRowIdx(), 11);
    EXPECT_TRUE(Find<NoteCell>("row10/F2").content.enableStatus);
    EXPECT_FALSE(Find<NoteCell>("row10/C1").content.enableStatus);
}

TEST_F(Composer, ScrollingByHandMovesTheCursorAndEditsNothing) {
    Open("C:5:1|D:5:1|E:5:1|F:5:1");
    Drag({900, 300}, {900, 510}, 3);
    Wait(1);
    ASSERT_EQ(screen.CurAddRowIdx(), 2);
    // Row 1 is in the centre while the next note goes into row 2, the row after it.
    EXPECT_NEAR(Find<Node>("row1").CanvasBounds().Centre().y, Find<Node>("grid").CanvasBounds().Centre().y,
                1);
    PlayKeys({"C1_Sharp"});
    EXPECT_EQ(Rows(), "C:5:1|D:5:1|E:5:1,C#:5:1|F:5:1");
    // Drops the sound of the typed key. Typing moved the cursor on to row 3, so playing from there
    // gives the F alone: 5 * 12 + 5 = 65.
    heard.TakeIds();
    Press("playFromCursor");
    Wait(1);
    EXPECT_EQ(heard.TakeIds(), Ids{65});
}

TEST_F(Composer, PlaybackStrikesEachNoteOnceOnTimeAndTheGridFollows) {
    Open("C:5:4,E:6:1|G:5:1|C:6:1|D#:6:2,C:3:1|F:5:3,G#:5:1|G:6:1,A:5:1|A#:6:1|B:5:1");
    Press("playFromStart");
    ASSERT_TRUE(WaitUntil([&] { return screen.CurRowIdx() == 4; }));
    Step(6);
    Shoot("Composer");
    // Pressed while the song plays, this button stops it, and the cursor may be one row further at
    // most.
    Press("playFromCursor");
    Wait(1);
    EXPECT_FALSE(screen.song.IsSoundPlaying());
    EXPECT_LE(screen.CurRowIdx(), 5);

    // Empties the log, so that its first sound is the first note of the run that follows.
    heard.TakeIds();
    Press("playFromStart");
    Wait(1.1);
    EXPECT_FALSE(screen.song.IsSoundPlaying());
    // The first and last notes are seven rows apart at 0.12 a row. The moments are read before the
    // ids are taken, since taking them empties the log.
    EXPECT_NEAR(heard.sounds.back().moment - heard.sounds.front().moment, 7 * 0.12, 1e-6);
    EXPECT_EQ(heard.TakeIds(), (Ids{60, 76, 67, 72, 75, 36, 65, 68, 79, 69, 82, 71}));

    for (const PixelSize window : {PixelSize{960, 720}, {1200, 540}}) {
        App().display.SetWindowSize(window);
        Wait(0.3);
        Shoot(fmt::format("Composer-{}x{}", window.width, window.height));
    }
}

TEST_F(Composer, TheTempoPanelSetsTheSongAndLeavesForeignValuesAlone) {
    screen.song.SetNoteDivision(24);
    Press("tempo");
    Wait(0.5);
    // A beat has four rows, so 24 ticks per row make 96 per beat.
    EXPECT_TRUE(ShowsText("Ticks per row") && ShowsText("96 per beat"));
    Press("tempoSlider");
    Shoot("Composer-tempo");
    Back();
    EXPECT_FALSE(IsShown("tempoDialog"));
    // A new song keeps the tempo just set with the slider, and also the division of 24, which
    // opening the panel and moving the slider left alone.
    Press("new");
    EXPECT_TRUE(ShowsText("150 BPM"));
    EXPECT_EQ(screen.song.NoteDivision(), 24);
}

TEST_F(Composer, SavesAndOpensAndAFailureLosesNothing) {
    Press("save");
    ExpectNotice("Empty note list. Please check again.");
    Press("open");
    Wait(0.5);
    Shoot("Composer-no-files");
    Back();

    PlayKeys({"C1_Sharp"});
    Retype("songName", "../up");
    PressKey(Key::Enter);
    ExpectNotice("cannot contain");
    // The refused name is not kept; the field goes back to the name it had.
    EXPECT_EQ(Find<TextInput>("songName").Value(), "Composer.mid");
    Retype("songName", "Dawn.MID");
    Press("save");
    Wait(0.5);
    Shoot("Composer-notice");
    ExpectNotice("Save midi file successfully !!!");

    PlayKeys({"D1_Sharp"});
    // Makes the writing step fail for the next save only, as the fault is lifted straight after
    // the press.
    Files::SetWriteFault(
        [](Files::WriteStep step, const std::string&) { return step == Files::WriteStep::Write; });
    Press("save");
    Files::SetWriteFault({});
    ExpectNotice("could not be saved");

    // Four bytes are less than a MIDI header, so the file is listed for its name but cannot be
    // opened.
    dataFolder.Write("broken.mid", "MThd");
    dataFolder.Write("notes.txt", "");
    Press("open");
    Wait(0.5);
    Shoot("Composer-files");
    EXPECT_FALSE(IsShown("notes.txt"));
    Press("broken.mid");
    ExpectNotice("cannot be opened");
    // The failed opening leaves the rows and the name alone, including the D# that could not be
    // saved.
    EXPECT_EQ(Rows() + screen.song.SongName(), "C#:5:1|D#:5:1Dawn.MID");
    Press("Dawn.MID");
    // Only the first note comes back, so the failed save left the earlier file whole.
    EXPECT_EQ(Rows(), "C#:5:1");
    EXPECT_FALSE(IsShown("fileDialog"));
}

TEST_F(Composer, PublishingSendsTheSavedFileOnceAndAlwaysUnlocks) {
    constexpr const char* Create = "/functions/CreateNewCover";
    LoopbackServer backend;
    ParseClient::Instance().Initialize("app", backend.Url(), "");
    // A row with only a rest still counts as an empty song when it is published.
    PlayKeys({"Blank"});
    Press("publish");
    Press("confirmPublish");
    EXPECT_FALSE(IsShown("noticeOk")) << "the terms are not agreed to";
    Press("terms");
    Press("confirmPublish");
    ExpectNotice("Empty note list");
    Back();

    PlayKeys({"C1_Sharp"});
    Press("publish");
    Retype("publishDialog/songName", "Dawn");
    Retype("artistName", " Ada ");
    Wait(0.5);
    // Only a result_code of 1 inside a result object counts as published, as a number or as a
    // string. The dialog stays open after either outcome, so the loop can press the button again.
    const std::pair<const char*, bool> replies[] = {{R"({"result":{"result_code":2}})", false},
                                                    {R"({"result":1})", false},
                                                    {"not JSON", false},
                                                    {R"({"result":{"result_code":"1"}})", true},
                                                    {R"({"result":{"result_code":1}})", true}};
    for (const auto& [reply, published] : replies) {
        backend.Serve(Create, reply);
        Press("confirmPublish");
        ExpectNotice(published ? "Publish midi file successfully !!!" : "Publish midi file failed !!!");
    }
    Wait(0.5);
    Shoot("Composer-publish");
    // Publishing also saves the song under the dialog's name with .mid added, and the request must
    // carry exactly the bytes on disk.
    const std::string file = Encryption::ToBase64(Files::Read(dataFolder / "Dawn.mid").value());
    EXPECT_EQ(
        backend.Requests(Create).back().body,
        R"({"user_id":"Tovrenix","user_name":"Tovrenix","country_code":"VN","song":"Dawn.mid","artist":" Ada ","data":")" +
            file + R"(","max_bpm":360,"tick_per_tile":240,"priority":0})");

    backend.Answer(Create, {.fault = LoopbackServer::Reply::Fault::Stall});
    const Vec2 button = Find<Node>("confirmPublish").CanvasBounds().Centre();
    // The loop sent five requests, so the first tap makes the sixth and a seventh would mean that
    // the second tap got through. While the reply is awaited, neither a tap outside nor Back may
    // close the dialog.
    Tap(button), Tap(button), Tap({20, 20}), Back();
    EXPECT_FALSE(WaitForOutside([&] { return backend.Hits(Create) > 6; }, 0.3));
    EXPECT_TRUE(IsShown("publishDialog"));
}

TEST(Covers, AMalformedReplyGivesNoRecordAndMissingKeysStayEmpty) {
    Sandbox box;
    LoopbackServer backend;
    ParseClient::Instance().Initialize("app", backend.Url(), "");
    // A reply without data still gives a record, and keys absent from the data do no harm. A value
    // of the wrong type, such as a list for max_bpm, costs the whole record.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"result":{"result_code":1,"data":{"song":"a","max_bpm":360}}})", "1 a"},
        {R"({"result":{"result_code":3}})", "3 no data"},
        {R"({"result":{"result_code":1,"data":{"max_bpm":[]}}})", "none"},
        {R"({"result":[]})", "none"},
        {R"({"error":"no"})", "none"}};
    for (const auto& [reply, expected] : cases) {
        backend.Serve("/functions/GetCoverData", reply);
        std::string got;
        UploadUserContentManager::Instance().GetCoverData(
            "id", [&](const std::optional<ResponseGetCoverData>& record) {
                got = record ? fmt::format("{} {}", record->result_code,
                                           record->data ? record->data->song : "no data")
                             : "none";
            });
        // The callback writes into a local variable by reference, so it must have run before this
        // pass ends.
        ASSERT_TRUE(box.WaitForOutside([&] { return !got.empty(); }));
        EXPECT_EQ(got, expected);
    }
}

}  // namespace
}  // namespace Tovrenix::Melodrift
