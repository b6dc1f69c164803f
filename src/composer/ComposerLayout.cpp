/*
 * Builds the composer's node tree and returns references to the parts that the controller works
 * with. The page holds the top bar and, below it, the desk with the note grid and the keyboard.
 * The dialogs hang from the root beside the page, inactive until the controller opens them, so the
 * page's fade does not touch them. The song is shared by the name field and by the tempo and
 * publish dialogs, while the grid and the keyboard get the whole root.
 */
#include "composer/ComposerLayout.h"

#include "composer/ComposerManager.h"
#include "composer/dialogs/ListSongManager.h"
#include "composer/dialogs/PublishController.h"
#include "composer/dialogs/SongNameField.h"
#include "composer/dialogs/TempoController.h"
#include "composer/editor/ListNodeGroupManager.h"
#include "composer/editor/PianoManager.h"
#include "kit/Kit.h"
#include "kit/dialogs/NoticeDialogController.h"

namespace Tovrenix::Melodrift {
namespace {

constexpr float Edge = 24, BarHeight = Theme::SmallButtonHeight, Spacing = 16;
constexpr float TempoWidth = 290, PublishWidth = 310;
// Seven tools stand in the bar: five round ones, the tempo and the publish button, with six gaps
// between them. Apart from the round ones that makes 290 + 310 + 6 * 16 = 696. A tool added to the
// bar must be counted here too.
constexpr float ToolsWidth = 5 * BarHeight + TempoWidth + PublishWidth + 6 * Spacing;
constexpr Place Tool = Place::Left(Theme::RoundButton);

}  // namespace

// Runs while the root's constructor is still initialising its members. The song is ready, but the
// cursor, the octave and `ui` are not, so parts that are given the root here may keep the
// reference but must not read those yet.
ComposerLayout ComposerLayout::Build(ComposerManager& root) {
    root.Add<Backdrop>(Place::Fill());
    // It comes before the dialogs, since the screen manager animates the first motion that it finds.
    auto& page = root.Add<TransactionAnimationScene>(Place::Fill());
    page.SetClip(AnimType::SHOW, {Theme::Smooth, [](Node& node, float t) { node.alpha = t; }});

    Node& bar = page.Add(Place::TopBand(BarHeight, Edge, Edge));
    auto& back = bar.Add<IconButton>(Tool, "back", "arrow_back");
    // The name field takes what is left between the back button and the tools, less one gap on
    // each side, so it narrows as ToolsWidth grows.
    bar.Add<SongNameField>(Place::Inset(BarHeight + Spacing, 0, ToolsWidth + Spacing, 0), root.song);
    auto& tools = bar.Add<Table>(Place::Right({ToolsWidth, BarHeight}), Axis::Horizontal, Spacing);
    auto& newSong = tools.Add<IconButton>(Tool, "new", "note_add");
    auto& open = tools.Add<IconButton>(Tool, "open", "folder_open");
    auto& save = tools.Add<IconButton>(Tool, "save", "save");
    auto& tempo = tools.Add<PillButton>(Place::Left({TempoWidth, BarHeight}), "tempo",
                                        PillButton::Kind::Secondary, "BPM", "speed");
    auto& playFromBegining = tools.Add<Button>(Tool, "playFromStart", Theme::Violet, Panel::Round);
    auto& playAtCurrent = tools.Add<Button>(Tool, "playFromCursor", Theme::Violet, Panel::Round);
    playFromBegining.autoPlayNextNote = playAtCurrent.autoPlayNextNote = false;
    auto& publish =
        tools.Add<PillButton>(Place::Left({PublishWidth, BarHeight}), "publish", PillButton::Kind::Primary,
                              Text::Key("composer_publish"), "cloud_upload");

    // The well runs on under the keyboard, which hides its lower corners.
    auto& desk = page.Add<Panel>(Place::Inset(Edge, Edge + BarHeight + Spacing, Edge, Edge), Theme::Well, 28);
    // The grid ends where the keyboard's band begins, so the two do not overlap.
    auto& grid = desk.Add<ListNodeGroupManager>(Place::Inset(0, 0, 0, PianoManager::Height), root);
    // The hint starts active, and the controller hides it once the song has rows.
    auto& hint = grid.Add<Panel>(Place::Centre({1240, 190}, {0, -110}), Theme::Deep.WithAlpha(0.92f),
                                 Theme::CardRadius);
    hint.Add<Icon>(Place::Left({96, 96}, {48, 0}), "touch_app", Theme::Aqua);
    hint.Add<Label>(Place::Inset(180, 12, 40, 12), Text::Key("composer_hint"), Theme::Body.Left().Wrapped());
    auto& piano = desk.Add<PianoManager>(Place::BottomBand(PianoManager::Height), root);

    // The order must follow the fields of ComposerLayout. Several neighbours have the same type,
    // so two swapped buttons would still compile and do each other's work. Braced values are
    // evaluated from left to right, so the dialogs join the root after the page and in the order
    // written here.
    return {back,
            newSong,
            open,
            save,
            tempo,
            playFromBegining,
            playAtCurrent,
            publish,
            tempo.Caption(),
            playFromBegining.Add<Sprite>(Place::Centre({64, 64})),
            playAtCurrent.Add<Sprite>(Place::Centre({64, 64})),
            hint,
            grid,
            piano,
            root.AddInactive<ListSongManager>(Place::Fill()),
            root.AddInactive<TempoController>(Place::Fill(), root.song),
            root.AddInactive<PublishController>(Place::Fill(), root.song),
            root.AddInactive<NoticeDialogController>(Place::Fill())};
}

}  // namespace Tovrenix::Melodrift
