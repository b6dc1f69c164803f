/*
 * Builds the widget tree of the GM panel and hands back references to the parts that its owner has
 * to wire up. Build stacks a header, filter chips, the log list, a command row and quick buttons,
 * without connecting any handlers. ShowRows later refills the list from finished row texts. The
 * nodes belong to the tree under `root`, so a layout must not be used after that tree is gone.
 */
#include "devtools/panel/GMPanelLayout.h"

#include "devtools/panel/LogRows.h"
#include "engine/text/TextBlock.h"
#include "kit/Kit.h"

namespace Tovrenix::Melodrift {
namespace {

const TextStyle RowStyle = Theme::Caption.Left()
                               .Top()
                               .With(&TextStyle::size, 30.f)
                               .With(&TextStyle::overflow, Overflow::WrapAndExtend);
constexpr float RowHeight = Theme::SmallButtonHeight;
// From the top of one row to the top of the next; offsets of whole rows are multiples of it.
constexpr float RowPitch = RowHeight + Theme::Gap;

}  // namespace

GMPanelLayout GMPanelLayout::Build(Node& root) {
    using Kind = PillButton::Kind;
    // Starts inactive, so the panel stays hidden until its owner activates it.
    auto& panel = root.AddInactive<Panel>(Place::Fill(), Fill(Theme::Deep, Theme::Ink));
    panel.name = "GMPanel";
    panel.touchable = true;
    auto& body = panel.Add(Place::Fill(Theme::Margin));

    auto& header = body.Add(Place::TopBand(RowHeight));
    header.Add<Label>(Place::Left({360, RowHeight}), "GM tools", Theme::Title.Left());
    header.Add<Label>(Place::Right({160, RowHeight}, {2 * RowPitch + 170, 0}), "Traces",
                      Theme::Caption.Right());
    // The header fills from the right edge: close at 0, clear one pitch in, then the switch and
    // its label beyond two pitches.
    auto& showFull = header.Add<Switch>(Place::Right(Switch::DefaultSize, {2 * RowPitch + 10, 0}), "traces");
    auto& clear =
        header.Add<IconButton>(Place::Right(Theme::RoundButton, {RowPitch, 0}), "clear", "delete_sweep");
    auto& close = header.Add<IconButton>(Place::Right(Theme::RoundButton), "close", "close");

    auto& filterRow = body.Add<Table>(Place::TopLeft({0, Chip::Height}, {0, RowPitch}), Axis::Horizontal, 12);
    std::vector<Chip*> filters;
    // The order has to match the values of LogInfoFilter, because GMTool casts a chip's index to
    // that enum: "All" is 0 and stands for VERBOSE, "Exception" is 4.
    for (const char* filter : {"All", "Info", "Warning", "Error", "Exception"})
        filters.push_back(&filterRow.Add<Chip>(Place::Left({0, Chip::Height}), filter, filter));

    // The insets leave room for the header and the chips above, and for the command row and the
    // quick buttons below, one pitch each.
    auto& well =
        body.Add<Card>(Place::Inset(0, RowPitch + Chip::Height + Theme::Gap, 0, 2 * RowPitch), Theme::Ink);
    well.outline = Theme::Glass;
    well.outlineWidth = 3;
    auto& list = well.Add<ScrollView>(Place::Fill(32), "log", Axis::Vertical);

    auto& command = body.Add(Place::BottomBand(RowHeight, RowPitch));
    // The right inset is the width of the Run button, 240, plus a gap; change both together.
    auto& input =
        command.Add<TextField>(Place::Inset(0, 0, 240 + Theme::Gap, 0), "command", "Type a command, or help");
    input.maxCharacters = 1000;
    auto& run =
        command.Add<PillButton>(Place::Right({240, RowHeight}), "run", Kind::Primary, "Run", "play_arrow");

    auto& quick = body.Add<Grid>(Place::BottomBand(RowHeight), 3, RowHeight, Theme::Gap);
    auto& addExp = quick.Add<PillButton>({}, "exp", Kind::Secondary, "+1000 XP");
    auto& addDiamonds = quick.Add<PillButton>({}, "gem", Kind::Secondary, "+1000");
    addDiamonds.SetArt("diamond");
    auto& autoplay = quick.Add<PillButton>({}, "auto", Kind::Secondary, "Autoplay");

    // Filled by position in the order of the struct's fields. Several neighbours are all Button
    // references, so a swapped pair would still compile.
    return {panel, close,  clear,       showFull, std::move(filters), list, input,
            run,   addExp, addDiamonds, autoplay};
}

void GMPanelLayout::ShowRows(const std::vector<std::string>& rows) const {
    // Without this the new rows would be laid over the old ones.
    list.Content().DestroyChildren();
    float y = 0;
    for (const std::string& text : rows) {
        auto& row = list.Content().Add<Label>(Place::TopLeft({list.Size().x, RowStyle.size}, {0, y}),
                                              ToLabelTags(text), RowStyle);
        // A wrapped row's height is known only once its text is laid out, so the label starts one
        // line high and is corrected here. Heights of 90 and 60 put the rows at 0 and 90, and a
        // third at 150.
        y += row.place.size.y = row.Block().Size().y;
    }
}

}  // namespace Tovrenix::Melodrift
