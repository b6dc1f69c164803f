#pragma once

#include "engine/Application.h"
#include "engine/Host.h"
#include "kit/Toast.h"

namespace Tovrenix::Melodrift {

/// Hands a text to an app of the player's choice. A phone provides its own; the desktop has no such sheet,
/// so this stand-in puts the text on the clipboard and says so.
class ShareSheet {
public:
    virtual ~ShareSheet() = default;
    static ShareSheet& Instance() { return App().services.Get<ShareSheet>(); }

    virtual void ShareText(const std::string& subject, const std::string& text) {
        App().host.SetClipboardText(subject + "\n" + text);
        Toast::Show(Text::Key("share_sheet_copied"));
    }
};

}  // namespace Tovrenix::Melodrift
