/*
 * Plays an endless falling-tile loop from one running number, rows. Its whole part picks the lanes
 * and its fraction places the tiles and the finger, so five panels are enough for any number of
 * rows.
 */
#include "screens/onboarding/TileDemo.h"

#include <cmath>

#include "engine/Application.h"
#include "engine/text/Icon.h"
#include "kit/Theme.h"

namespace Tovrenix::Melodrift {
namespace {

constexpr int Lanes[] = {1, 3, 0, 2, 1, 2, 0, 3};
constexpr float RowsPerSecond = 1.7f;
constexpr float Border = 30;
constexpr Vec2 Cell{(TileDemo::DefaultSize.x - 2 * Border) / 4, 200};
/// The top of a tile at the moment of its tap.
constexpr float TapLine = 370;

// The row must not be negative. The lowest one asked for is 0, since tapped starts at 1 and i at
// 0.
float LaneLeft(int row) {
    return Cell.x * static_cast<float>(Lanes[row % std::size(Lanes)]);
}

}  // namespace

TileDemo::TileDemo() : Panel(Fill(Color::Hex(0x4C8DFF), Color::Hex(0xFF7FB0), {0.2f, 0.8f}), 56) {
    auto& field = Add(Place::Inset(Border, 0, Border, 0));
    field.clipsChildren = true;
    for (int lane = 1; lane < 4; ++lane)
        field.Add<Panel>(Place::TopLeft({2, DefaultSize.y}, {Cell.x * static_cast<float>(lane), 0}),
                         Theme::BrightGlass);
    for (Panel*& tile : tiles)
        tile = &field.Add<Panel>(Place::TopLeft(Cell - Vec2{8, 8}, {4, 0}), Theme::Ink, 18);
    finger = &Add<Icon>(Place::TopLeft({170, 170}, {Border - 10, TapLine + 90}), "touch_app");
}

void TileDemo::OnUpdate() {
    rows += App().clock.DeltaTime() * RowsPerSecond;
    const int tapped = static_cast<int>(rows) + 1;
    const float sinceTap = rows - std::floor(rows);
    for (int i = 0; i < std::ssize(tiles); ++i) {
        // With rows = 2.25, tapped is 3 and tile 1 has ahead = -0.25, so it lies 50 below TapLine.
        // At each whole number a tile takes over the place of the next one, which hides the reuse.
        const float ahead = static_cast<float>(i - 1) - sinceTap;
        tiles[i]->shift = {LaneLeft(tapped + i - 1), TapLine - ahead * Cell.y};
        // A tapped tile fades from alpha 0.8 at the tap to 0.4 one row later.
        tiles[i]->fill =
            ahead > 0 ? Fill(Theme::Deep, Theme::Ink) : Fill(Theme::Violet.WithAlpha(0.8f + ahead * 0.4f));
    }
    finger->shift.x =
        Lerp(LaneLeft(tapped), LaneLeft(tapped + 1), Eased(Ease::InOutSine, sinceTap * 1.5f - 0.3f));
    finger->scale = Vec2{1, 1} * (0.85f + 0.25f * std::sin(Pi * sinceTap));
}

}  // namespace Tovrenix::Melodrift
