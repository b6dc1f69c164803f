#pragma once

#include "gameplay/notes/NoteSimple.h"

namespace Tovrenix::Melodrift {

enum class BonusType { Diamond = 0, Life = 1 };

/// A gift beside a tile. It gives no points and cannot be missed, and it sounds its neighbour's notes.
class NoteBonus : public NoteSimple {
public:
    NoteBonus(TilePlacement neighbour, BonusType bonusType, float speedRatio) : bonusType(bonusType) {
        neighbour.column = (neighbour.column + 2) % Field::TILE_COLUMN;
        neighbour.height = Field::TileHeight;
        NoteSimple::Setup(neighbour, speedRatio);
    }

    BonusType bonusType;
};

}  // namespace Tovrenix::Melodrift
