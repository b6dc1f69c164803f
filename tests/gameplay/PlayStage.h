/*
 * Puts a single play session on a sandbox canvas, so that tests can play made-up songs without the
 * scenes around it. Preparing lays out the song and reports the session ready; starting also lets
 * the test player begin. Helpers turn a note's place in the field into canvas points for taps, and
 * scores and stars are read from the shared counters.
 */
#pragma once

#include <gtest/gtest.h>

#include "core/session/Counter.h"
#include "engine/text/Localization.h"
#include "gameplay/field/InGameUIController.h"
#include "gameplay/session/Gameplay.h"
#include "gameplay/session/PlayMode.h"
#include "profile/ProfileHelper.h"
#include "support/MadeUpSong.h"
#include "support/SoundLog.h"
#include "support/TestPlayer.h"

namespace Tovrenix::Melodrift {

/// A session by itself, for made-up songs.
class PlayStage : public testing::Test {
protected:
    // Texts and user data are loaded first, because the session relies on both once a song is
    // prepared.
    PlayStage() {
        Localization::Instance().LoadCSV(App().LoadResource("Localization").value());
        ProfileHelper::Instance().InitializeUserData();
        session.OnGameOver.Connect(session, [this] { ++gameOvers; });
    }

    void Prepare(const MadeUpSong& song) {
        session.PrepareNewGame(song.level, song.tiles);
        session.GameplayReady();
    }
    void Start(const MadeUpSong& song) {
        Prepare(song);
        player.Start();
    }
    void Start(std::string_view rows) { Start(MadeUpSong(rows)); }

    const NoteSimple& Note(int index) const { return *field.track.Notes()[index]; }
    /// Field units from the bottom of the screen to a note's bottom edge.
    double HeightOf(const NoteSimple& note) const { return note.tile.bottom - field.noteCamera.Bottom(); }
    // A failed wait ends only this helper, not the calling test, which goes on with the failure
    // recorded.
    void ScrollUntil(const NoteSimple& note, double height) {
        ASSERT_TRUE(box.WaitUntil([&] { return HeightOf(note) <= height; }));
    }
    /// The point so many field units above a note's bottom edge, so many lanes to its right.
    Vec2 At(const NoteSimple& note, float above, int lanes = 0) const {
        // Lanes wrap round, so two lanes right of column 3 is (3 + 2) % 4 = 1. Adding a half aims
        // at the middle of the lane.
        return field.noteCamera.ToCanvas(
            {((note.tile.column + lanes) % 4 + 0.5f) * Field::tileWidth, note.tile.bottom + above});
    }
    // Touches are only posted here; the test has to step or wait before it looks for their effect.
    void Down(Vec2 point, int finger = 0) { box.Post(TouchEvent{finger, TouchPhase::Began, point}); }
    void Up(int finger = 0) { box.Post(TouchEvent{finger, TouchPhase::Ended, {}}); }
    static int Score() { return Counter::GetQuantity(Counter::KeyScore); }
    static int Stars() { return Counter::GetQuantity(Counter::KeyStar); }
    GameState State() const { return session.CurrentGameStage(); }

    // Members are built in this order: the session needs the canvas of the box, and the field is a
    // reference into the session.
    Sandbox box;
    GameConfigModel& config = GameManager::Instance().configs;
    Gameplay& session = box.Canvas().Add<Gameplay>(Place::Fill());
    InGameUIController& field = session.field;
    TestPlayer player{box};
    SoundLog heard;
    int gameOvers = 0;
};

}  // namespace Tovrenix::Melodrift
