/*
 * Draws the scrolling notes and keeps the opening tiles and press sparks as child nodes. Camera,
 * track and red tile are held by reference and read afresh at each draw, so they must outlive the
 * view. A press bursts sparks at once, while a sound just stores a time from which the drawing
 * works out the lane's glow.
 */
#include "gameplay/view/FieldView.h"

#include "engine/Application.h"
#include "engine/draw/DrawList.h"
#include "engine/draw/Particles.h"
#include "gameplay/field/NoteTrack.h"
#include "gameplay/view/InfoTile.h"
#include "gameplay/view/NoteStart.h"
#include "gameplay/view/PlayTheme.h"

namespace Tovrenix::Melodrift {
namespace {

constexpr ParticleStyle Sparks{.art = "spark",
                               .capacity = 96,
                               .life = {0.25f, 0.55f},
                               .size = {24, 62},
                               .speed = {380, 1050},
                               .spin = {-0.8f, 0.8f},
                               .drag = 5,
                               .growth = 0.25f,
                               .colorA = Theme::White,
                               .colorB = Lerp(Theme::Amber, Theme::White, 0.4f)};

constexpr Place TitlePlace{.anchor = {0, 1}, .pivot = {0, 1}, .stretch = {1, NoteStart::ShareBelow}};

}  // namespace

FieldView::FieldView(const NoteCamera& camera, const NoteTrack& track, const std::optional<NoteDie>& redTile)
    : opening(AddInactive(Place::Fill())),
      startObj(opening.Add<NoteStart>({}, camera)),
      songInfo(opening.AddInactive<InfoTile>(TitlePlace)),
      camera(camera),
      track(track),
      redTile(redTile),
      painter(camera),
      sparks(Add<Particles>(Place::Fill(), Sparks)) {}

void FieldView::ShowOpening() {
    // A fade begun by HideOpening may still be running, and would go on dimming the tiles that are
    // shown again here.
    opening.StopTweens();
    opening.alpha = 1;
    opening.SetActive(true);
    songInfo.SetActive(false);
}

void FieldView::HideOpening() {
    // The fade leaves the tiles active for a moment, so both are first made deaf to presses.
    startObj.Dismiss();
    songInfo.listenButton.touchable = false;
    opening.FadeTo(0, Theme::Quick).OnComplete([this] { opening.SetActive(false); });
}

void FieldView::ShowPress(Vec2 at) {
    constexpr int SparksEach = 9;
    sparks.Burst(SparksEach, at);
}

void FieldView::ShowSound(int lane) {
    soundedAt[lane] = App().clock.Time();
}

void FieldView::OnLayout() {
    // The camera counts in field units, and the zoom turns them into canvas units, so the tiles
    // move with the notes.
    opening.shift.y = static_cast<float>(camera.y) * camera.Zoom().y;
}

void FieldView::Draw(DrawList& list, Vec2 size) const {
    painter.DrawLanes(list);
    DrawLaneLights(list, size);
    for (const NoteSimple* note : track.Notes()) painter.Draw(list, *note);
    for (const NoteBonus& bonus : track.listBonusTiles) painter.Draw(list, bonus);
    if (redTile) painter.Draw(list, *redTile);
    // Points get a second pass, so that no note drawn later covers them.
    for (const NoteSimple* note : track.Notes())
        if (const auto* multi = dynamic_cast<const NoteMulti*>(note)) painter.DrawPoints(list, *multi);
}

void FieldView::DrawLaneLights(DrawList& list, Vec2 size) const {
    constexpr float Life = 0.35f;
    const Vec2 extent{size.x / Field::TILE_COLUMN, size.y * 0.42f};
    for (int lane = 0; lane < Field::TILE_COLUMN; ++lane) {
        if (!soundedAt[lane]) continue;
        // Full as the tile sounds, then falling evenly: 0.175 seconds later the strength is 0.5,
        // which makes the alpha 0.2.
        const float strength = 1 - static_cast<float>(App().clock.Time() - *soundedAt[lane]) / Life;
        list.Box({{lane * extent.x, size.y - extent.y}, extent},
                 {Theme::Clear, Theme::White.WithAlpha(0.4f * strength)});
    }
}

}  // namespace Tovrenix::Melodrift
