/*
 * Lets the player set the title and the artist, asks for agreement to the terms, and leaves the
 * publishing itself to the song. The artist's name goes to the song as it is typed, and changes
 * made elsewhere come back through the song's signal. From the click until the song's callback the
 * dialog is locked, so the player can neither close it, edit the names nor publish again.
 */
#include "composer/dialogs/PublishController.h"

#include "composer/dialogs/SongNameField.h"
#include "kit/Kit.h"

namespace Tovrenix::Melodrift {
namespace {

// Two fields side by side take 1152 of the sheet's 1280, which leaves 128 for the padding and the
// gap between them.
constexpr float FieldWidth = 576, CaptionHeight = 60;
constexpr Vec2 FieldSize{FieldWidth, Theme::SmallButtonHeight};

}  // namespace

PublishController::PublishController(MidiGengerator& model)
    : ComposerDialog("publishDialog", Text::Key("composer_publish_title"), 540),
      song(model),
      songNameInput(body.Add<SongNameField>(Place::TopLeft(FieldSize, {0, CaptionHeight}), song)),
      artistNameInput(body.Add<TextField>(Place::TopRight(FieldSize, {0, CaptionHeight}), "artistName",
                                          Text::Key("composer_artist"))),
      termsAgreementCheck(body.Add<CheckBox>(Place::TopBand(160, 204), "terms")),
      publishButton(body.Add<PillButton>(Place::Bottom({560, Theme::ButtonHeight}), "confirmPublish",
                                         PillButton::Kind::Primary, Text::Key("composer_publish"),
                                         "cloud_upload")),
      spinner(body.AddInactive<Spinner>(Place::Bottom(Spinner::DefaultSize, {0, 12}))) {
    constexpr Vec2 CaptionSize{FieldWidth - 12, CaptionHeight - 8};
    body.Add<Label>(Place::TopLeft(CaptionSize, {12, 0}), Text::Key("composer_song_name"),
                    Theme::Caption.Left());
    body.Add<Label>(Place::TopRight(CaptionSize), Text::Key("composer_artist"), Theme::Caption.Left());
    termsAgreementCheck.Add<Label>(Place::Inset(CheckBox::TextIndent, 0, 0, 0), Text::Key("composer_terms"),
                                   Theme::Body.Left().Wrapped());

    artistNameInput.onChange.Connect(*this, [this](const std::string& typed) { song.SetArtistName(typed); });
    song.OnArtistNameChanged.Connect(*this, [this] {
        // A focused field is left alone, so that a change signalled while the player types does
        // not replace the text.
        if (!artistNameInput.HasFocus()) artistNameInput.SetValue(song.ArtistName());
    });
    termsAgreementCheck.onClick.Connect(this, &PublishController::ShowPublishButton);
    publishButton.onClick.Connect(this, &PublishController::OnSaveMidiAndPublishClick);
}

// Runs on each opening, as the dialog is kept and reused. The tick at the terms is not reset here.
void PublishController::Setup() {
    artistNameInput.SetValue(song.ArtistName());
    UnLockAllUI();
}

void PublishController::OnSaveMidiAndPublishClick() {
    if (isLocking) return;
    // The lock comes before the call: if the callback came at once, the opposite order would
    // unlock first and leave the dialog locked for good.
    LockAllUI();
    // The result is not looked at, so success and failure both unlock the dialog. Guard covers the
    // case that the dialog ends before the reply comes.
    song.GenListNotesToMidiFileAndPublish(Guard([this](bool) { UnLockAllUI(); }));
}

void PublishController::SetLocked(bool locked) {
    isLocking = songNameInput.readOnly = artistNameInput.readOnly = locked;
    // With `outerBtn` disabled the back key does nothing either, since the base dialog checks that
    // button before it raises `onClose`.
    for (Button* button : std::initializer_list<Button*>{&termsAgreementCheck, &outerBtn, &close})
        button->SetEnabled(!locked);
    ShowPublishButton();
}

// Agreement decides whether the button can be pressed, and the lock decides whether the button or
// the spinner shows. The two share the bottom of the dialog, so one is active exactly when the
// other is not.
void PublishController::ShowPublishButton() {
    publishButton.SetEnabled(termsAgreementCheck.IsOn());
    publishButton.SetActive(!isLocking);
    spinner.SetActive(isLocking);
}

}  // namespace Tovrenix::Melodrift
