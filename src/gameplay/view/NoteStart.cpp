/*
 * Builds the start tile and the row of lane keys, and tells when the tile can be pressed.
 * ResetForNewGame moves the tile to its lane and may start the loading tween; while that lives the
 * tile is not clickable, and its end swaps the bar for the arrow and word.
 */
#include "gameplay/view/NoteStart.h"

#include "engine/text/Icon.h"
#include "gameplay/view/PlayTheme.h"
#include "kit/LoadingImagesBar.h"
#include "kit/Motion.h"

namespace Tovrenix::Melodrift {
namespace {

constexpr const char* KeyNames[Field::TILE_COLUMN] = {"D", "F", "J", "K"};
constexpr float LaneShare = 1.f / Field::TILE_COLUMN;
constexpr float LoadingTime = 0.5f;
constexpr Place Face = Place::Centre({230, 240}, {0, -56});

Node& AddFace(Node& tile) {
    auto& body = tile.Add<Panel>(Place::Fill(PlayTheme::TileGap), Theme::Action, PlayTheme::TileRadius);
    body.outline = Fill(Theme::White.WithAlpha(0.8f), Theme::White.WithAlpha(0.1f));
    body.outlineWidth = 4;
    auto& face = tile.Add(Face);
    face.Add<Icon>(Place::Top({160, 160}), "play_arrow", Theme::Ink);
    face.Add<Label>(Place::BottomBand(80), Text::Key("play_start"),
                    Theme::Heading.Colored(Theme::Ink).With(&TextStyle::font, Font::Heavy));
    // The face alone is returned, so that SetLoading hides the arrow and word but leaves the
    // tile's body in view.
    return face;
}

}  // namespace

NoteStart::NoteStart(const NoteCamera& camera)
    : camera(camera),
      tile(Add({.stretch = {LaneShare, 1}})),
      halo(tile.Add<Panel>(Place::Fill(-6), Theme::White.WithAlpha(0.5f), PlayTheme::TileRadius + 11)),
      textStart(AddFace(tile)),
      loadingAnimation(
          tile.Add<LoadingImagesBar>(Place::Centre({180, 44}, {0, -56}), "spark", 4, Theme::Ink)) {
    tile.name = "start";
    for (int lane = 0; lane < Field::TILE_COLUMN; ++lane) {
        const Place where{.anchor = {(lane + 0.5f) * LaneShare, 1},
                          .pivot = {.5f, 1},
                          .position = {0, -44},
                          .size = {92, 92}};
        keys[lane] = &Add<Panel>(where, Theme::Well, 22);
        keys[lane]->outline = Theme::White.WithAlpha(0.55f);
        keys[lane]->outlineWidth = 3;
        keys[lane]->Add<Label>(Place::Fill(), KeyNames[lane], Theme::Heading);
    }
    Motion::Pulse(halo, 1.035f);
}

void NoteStart::ResetForNewGame(int lane, bool forPlayer) {
    column = lane;
    waiting = true;
    tile.place.anchor.x = lane * LaneShare;
    tile.SetActive(forPlayer);
    for (Panel* key : keys) key->fill = Theme::Ink.WithAlpha(forPlayer && key == keys[lane] ? 0.9f : 0.28f);
    // An unseen tile skips the loading, so it is clickable at once.
    SetLoading(forPlayer);
}

void NoteStart::SetLoading(bool show) {
    // Killed first, or the end of an earlier tween would cut the new loading short.
    loading.Kill();
    textStart.SetActive(!show);
    loadingAnimation.SetActive(show);
    if (!show) return Motion::Punch(textStart);
    loading = Animate(LoadingTime, [this](float t) { loadingAnimation.SetProgress(t + 0.25f); })
                  .WithEase(Ease::Linear)
                  .OnComplete([this] { SetLoading(false); });
}

TilePlacement NoteStart::Placement() const {
    // Heights count from the middle of the screen, so a quarter up from the bottom is 0.25 - 0.5 =
    // -0.25 of the camera's height: -500 for 2000.
    return {.column = column, .bottom = camera.Height() * (ShareBelow - 0.5f)};
}

void NoteStart::OnLayout() {
    // The row's lower edge sits three quarters down, and its height is taken from the zoom at each
    // layout, to match the field's tiles.
    place = {.anchor = {0, 1 - ShareBelow},
             .pivot = {0, 1},
             .size = {0, Field::TileHeight * camera.Zoom().y},
             .stretch = {1, 0}};
}

}  // namespace Tovrenix::Melodrift
