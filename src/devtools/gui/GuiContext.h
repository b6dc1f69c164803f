#pragma once

#include <memory>

struct ImGuiContext;

namespace Tovrenix {
class Image;
}

namespace Tovrenix::Melodrift {

/// A Dear ImGui context in the game's colours, with its font's picture. It writes no file.
class GuiContext {
public:
    GuiContext();
    GuiContext(const GuiContext&) = delete;
    ~GuiContext();

    void MakeCurrent() const;

private:
    ImGuiContext* context;
    std::shared_ptr<Image> font;
};

}  // namespace Tovrenix::Melodrift
