#pragma once

#include "composer/dialogs/ComposerDialog.h"

namespace Tovrenix {
class TextInput;
class Toggle;
}  // namespace Tovrenix

namespace Tovrenix::Melodrift {

class MidiGengerator;

/// Names the song and its artist, and publishes it as a cover. It is locked until the backend has answered.
class PublishController : public ComposerDialog {
public:
    explicit PublishController(MidiGengerator& song);

    void Setup();

private:
    void OnSaveMidiAndPublishClick();
    void LockAllUI() { SetLocked(true); }
    void UnLockAllUI() { SetLocked(false); }
    void SetLocked(bool locked);
    void ShowPublishButton();

    MidiGengerator& song;
    TextInput& songNameInput;
    TextInput& artistNameInput;
    Toggle& termsAgreementCheck;
    Button& publishButton;
    Node& spinner;
    bool isLocking = false;
};

}  // namespace Tovrenix::Melodrift
