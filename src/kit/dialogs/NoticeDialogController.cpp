/*
 * Lays a sheet with a title, a text and an OK button over a scrim; `Setup` sets the two texts, and
 * the sheet pops in on each `OnEnable`.
 */
#include "kit/dialogs/NoticeDialogController.h"

#include "kit/Motion.h"
#include "kit/PillButton.h"
#include "kit/Theme.h"

namespace Tovrenix::Melodrift {

// Members are initialised in declared order, so `sheet` must stay declared before the labels and
// the button that are added to it.
NoticeDialogController::NoticeDialogController()
    : Panel(Theme::Scrim),
      sheet(Add<Panel>(Place::Centre({960, 600}), Theme::Sheet, 64)),
      lblTitle(sheet.Add<Label>(Place::TopBand(100, 40, Theme::Margin), "", Theme::Title)),
      lblContent(sheet.Add<Label>(Place::Inset(Theme::Margin, 150, Theme::Margin, 200), "",
                                  Theme::Body.Wrapped().Plain())),
      ok(sheet.Add<PillButton>(Place::Bottom({440, Theme::ButtonHeight}, {0, Theme::Margin}), "noticeOk",
                               PillButton::Kind::Primary, Text::Key("ok"))) {
    touchable = true;
}

void NoticeDialogController::Setup(Text title, Text content) {
    lblTitle.SetText(std::move(title));
    lblContent.SetText(std::move(content));
}

void NoticeDialogController::OnEnable() {
    Motion::PopIn(sheet);
}

}  // namespace Tovrenix::Melodrift
