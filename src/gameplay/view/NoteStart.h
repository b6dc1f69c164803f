#pragma once

#include <array>

#include "engine/draw/Panel.h"
#include "gameplay/notes/NoteSimple.h"

namespace Tovrenix::Melodrift {

class LoadingImagesBar;

/// The tile that starts the song, in a row that shows each lane's key.
class NoteStart : public Node {
public:
    /// The share of the screen's height that lies below it, where the title tile goes.
    static constexpr float ShareBelow = 0.25f;

    explicit NoteStart(const NoteCamera& camera);

    /// A tile `forPlayer` shows, and takes a tap after half a second. A battle presses its own unseen.
    void ResetForNewGame(int lane, bool forPlayer);
    void Dismiss() { waiting = false; }
    bool IsClickable() const { return waiting && !loading.IsAlive(); }
    bool IsShown() const { return waiting && tile.IsActiveSelf(); }
    TilePlacement Placement() const;

protected:
    void OnLayout() override;

private:
    void SetLoading(bool show);

    const NoteCamera& camera;
    Node& tile;
    Node& halo;
    Node& textStart;
    LoadingImagesBar& loadingAnimation;
    std::array<Panel*, Field::TILE_COLUMN> keys{};
    Tween loading;
    int column = 0;
    bool waiting = false;
};

}  // namespace Tovrenix::Melodrift
