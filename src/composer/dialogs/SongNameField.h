#pragma once

#include "composer/song/MidiGengerator.h"
#include "kit/TextField.h"

namespace Tovrenix::Melodrift {

/// Shows the song's file name, and renames the song when the player has finished typing: by Enter, or by
/// pressing anything else.
class SongNameField : public TextField {
public:
    explicit SongNameField(MidiGengerator& song)
        : TextField("songName", Text::Key("composer_song_name")), song(song) {
        onChange.Connect(*this, [this](const std::string&) { edited = true; });
        song.OnSongNameChanged.Connect(this, &SongNameField::OnInputSongNameChanged);
        OnInputSongNameChanged();
    }

protected:
    void OnUpdate() override {
        if (edited && !HasFocus()) OnInputSongName();
    }

private:
    void OnInputSongName() {
        edited = false;
        song.Rename(Value());
        OnInputSongNameChanged();
    }
    void OnInputSongNameChanged() { SetValue(song.SongName()); }

    MidiGengerator& song;
    bool edited = false;
};

}  // namespace Tovrenix::Melodrift
