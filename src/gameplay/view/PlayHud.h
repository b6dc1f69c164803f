#pragma once

#include "engine/widgets/Button.h"

namespace Tovrenix {
class Particles;
}

namespace Tovrenix::Melodrift {

class DiamondEffectController;
class MilestoneBars;
class NumericSprite;
class PerfectSystem;
class RecordView;

/// All that is shown over the field. Only the stop button takes touches.
class PlayHud : public Node {
public:
    PlayHud();

    /// With `withBars`, milestones are shown on progress bars instead of in the middle of the screen.
    void Reset(int reached, bool withBars);
    void ShowScore(int score);
    void ShowProgress(int reached, float progress);
    void ShowRecordProgress(int reached);
    /// `newlyUnlocked` adds a second line.
    void ShowEndlessLabel(bool newlyUnlocked);
    void HideEndlessLabel(float delay = 0);
    /// Listening has no score; it has a way out instead.
    void ShowListening(bool canStop);
    /// The hint that a tap plays on.
    void ShowWaiting(bool waiting);

    NumericSprite& lbScoreDisplay;
    PerfectSystem& perfectSystem;
    DiamondEffectController& diamondEffect;
    Button& btnStopAutoPlay;

private:
    Routine ShowRecords(RecordView& view, int count);

    MilestoneBars& bars;
    RecordView& recordviewStars;
    RecordView& recordviewCrowns;
    Particles& starEffect;
    Node& endlessLabel;
    Node& endlessUnlockedText;
    Node& resumeHint;
    RoutineHandle showingRecords;
    Tween hintPulse;
};

}  // namespace Tovrenix::Melodrift
