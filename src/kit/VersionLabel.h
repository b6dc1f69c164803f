/*
 * Shows the app's version after a "v"; the text is put together once, at construction.
 */
#pragma once

#include "engine/text/Label.h"
#include "kit/Theme.h"
#include "platform/AppInfo.h"

namespace Tovrenix::Melodrift {

class VersionLabel : public Label {
public:
    VersionLabel() : Label("v" + std::string(AppInfo::Version()), Theme::Caption) {}
};

}  // namespace Tovrenix::Melodrift
