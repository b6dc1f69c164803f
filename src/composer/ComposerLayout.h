/*
 * Holds the references through which the composer's controller reaches its widgets and dialogs.
 * The nodes live in the tree under the root, so the struct owns none of them and is valid only as
 * long as they are.
 */
#pragma once

#include "engine/draw/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"

namespace Tovrenix::Melodrift {

class ComposerManager;
class ListNodeGroupManager;
class ListSongManager;
class NoticeDialogController;
class PianoManager;
class PublishController;
class TempoController;

/// The parts of the composer's screen that its controller works with. The canvas is in landscape.
struct ComposerLayout {
    Button& back;
    Button& newSong;
    Button& open;
    Button& save;
    Button& tempo;
    Button& playFromBegining;
    Button& playAtCurrent;
    Button& publish;
    // The caption inside `tempo`, not a node of its own.
    Label& tempoLabel;
    Sprite& playFromBeginingBtnStatus;
    Sprite& playAtCurrentBtnStatus;
    Node& emptyHint;
    ListNodeGroupManager& listNoteGroup;
    PianoManager& pianoPanel;
    ListSongManager& listSongFiles;
    TempoController& tempoController;
    PublishController& publishController;
    NoticeDialogController& noticeDialogController;

    // Adds the nodes to `root`, so a second call would add a second set.
    static ComposerLayout Build(ComposerManager& root);
};

}  // namespace Tovrenix::Melodrift
