/*
 * Shows one song as a card with cover, title, author and a play button. SetSong fills the card and
 * must be given a song, while Play tells the listeners first and then asks for the song.
 */
#include "screens/progress/UnlockSongItemView.h"

#include "kit/IconButton.h"
#include "songs/catalogue/SongManager.h"

namespace Tovrenix::Melodrift {
namespace {

constexpr float Padding = 22;
constexpr float CoverSize = UnlockSongItemView::Height - 2 * Padding;
// The cover is 156 - 2 * 22 = 112 wide, so the words start at 112 + 22 + 28 = 162.
constexpr float WordsInset = CoverSize + Padding + 28;

}  // namespace

UnlockSongItemView::UnlockSongItemView()
    : cover(Add<Panel>(Place::Left({CoverSize, CoverSize}, {Padding, 0}), Theme::Violet, 26)),
      lbSongTitle(Add<Label>(Place::TopBand(64, 22, WordsInset), "", Theme::Heading.Left().Plain())),
      lbAuthor(Add<Label>(Place::TopBand(48, 84, WordsInset), "", Theme::Caption.Left().Plain())) {
    cover.Add<Icon>(Place::Centre({64, 64}), "music_note");
    Add<IconButton>(Place::Right(Theme::RoundButton, {Padding, 0}), "play", "play_arrow", Theme::Violet)
        .onClick.Connect(this, &UnlockSongItemView::Play);
}

void UnlockSongItemView::SetSong(SongPtr shown) {
    song = std::move(shown);
    name = song->storeID;
    // The same ID gives the same colour each time, and the unsigned cast keeps the index in range
    // for a negative ID.
    cover.fill = Theme::Accents[static_cast<unsigned>(song->ID) % std::size(Theme::Accents)];
    lbSongTitle.SetText(song->name);
    lbAuthor.SetText(song->author);
}

void UnlockSongItemView::Play() {
    // The song is read after this call, so a listener must not destroy the row at once.
    onLeave.Emit();
    SongManager::Instance().TryToPlay(song, "ChooseSong");
}

}  // namespace Tovrenix::Melodrift
