#pragma once

#include "gameplay/notes/NoteSimple.h"

namespace Tovrenix::Melodrift {

/// A long note: one point for its press, and the rest of its score once it has been held until full.
class NoteMulti : public NoteSimple {
public:
    void Setup(const TilePlacement& where, float speedRatio) override;
    float GetDistanceAcceptPass() const override { return 700; }

    /// Starts the fill a little above the field height at which the note was pressed.
    void OnShowUIWhenPress(double touchY);
    /// True when this call fills the note; that happens once.
    bool IncreaseActiveHeight(float addY, double now);
    bool IsMoveCompleted() const { return completedAt.has_value(); }
    float FilledHeight() const;

    std::optional<double> completedAt;
    /// It fills by itself, as the field plays it.
    bool isActiveAuto = false;
    /// A finger is on it.
    bool isHeld = false;

private:
    float cacheYHeight = 0;
};

}  // namespace Tovrenix::Melodrift
