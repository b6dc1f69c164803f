/*
 * Builds the frame, medallion and column of rows that dialogs share, and returns references to
 * parts that live in the node tree under the root. The extra row and both buttons start inactive,
 * and the caller switches on what it needs. The sheet's height then follows from the rows.
 */
#include "kit/dialogs/DialogLayout.h"

#include "kit/Kit.h"
#include "kit/Medallion.h"
#include "kit/Motion.h"

namespace Tovrenix::Melodrift {
namespace {

/// Stacks the rows and fits the sheet around them.
class DialogRows : public Table {
public:
    explicit DialogRows(PopupFrame& frame) : Table(Axis::Vertical, Theme::Gap), frame(frame) {}

protected:
    void OnLayout() override {
        Table::OnLayout();
        // Read after the base layout, which settles the column's height. This also replaces the
        // height of 0 that the frame is built with.
        frame.SetBodyHeight(place.size.y);
    }

private:
    PopupFrame& frame;
};

}  // namespace

DialogLayout DialogLayout::Build(Node& root, std::string iconName, int accent) {
    using Kind = PillButton::Kind;
    auto& frame = root.Add<PopupFrame>(Place::Fill(), "", 0);
    // Reaches 80 units above the sheet, leaving 140 inside the header, whose title is empty. The
    // accent indexes an array of four, so it must be 0 to 3.
    Motion::PopIn(frame.sheet.Add<Medallion>(Place::Top({220, 220}, {0, -80}), std::move(iconName),
                                             Theme::Accents[accent]),
                  0.1f);

    auto& rows = frame.body.Add<DialogRows>(Place::TopBand(0), frame);
    auto& message = rows.Add<Label>(Place::TopBand(250, 0, Theme::Gap), "", Theme::Heading.Wrapped());
    auto& extra = rows.AddInactive(Place::TopBand(Theme::ButtonHeight + Theme::Gap));
    auto& yes = rows.AddInactive<PillButton>(Place::TopBand(Theme::ButtonHeight), "yes", Kind::Primary, "");
    auto& no =
        rows.AddInactive<PillButton>(Place::TopBand(Theme::SmallButtonHeight), "no", Kind::Secondary, "");
    return {frame, message, extra, yes, no};
}

void DialogLayout::ShowButtons(const Text& yesCaption, const Text& noCaption) const {
    yes.SetCaption(yesCaption);
    // An empty caption takes the whole button away, so a dialog with one answer passes just one.
    yes.SetActive(!yesCaption.IsEmpty());
    no.SetCaption(noCaption);
    no.SetActive(!noCaption.IsEmpty());
}

}  // namespace Tovrenix::Melodrift
