#pragma once

#include "engine/draw/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"

namespace Tovrenix::Melodrift {

/// A language with its flag. It is named by the language, and a tap makes that the game's.
class ChooseLanguageItemView : public Button {
public:
    static constexpr float Height = 128;

    /// `flag` is a web address, or the name of a built-in picture.
    ChooseLanguageItemView(std::string myLanguage, const std::string& flag);

    void Refesh(const std::string& currLanguage);
    bool IsSelected() const { return selected.IsActiveSelf(); }

private:
    void ShowFlag(const std::string& flag);
    void ChooseLanguageClick();

    std::string language;
    Sprite& flagIcon;
    Node& selected;
};

}  // namespace Tovrenix::Melodrift
