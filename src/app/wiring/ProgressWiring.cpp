/*
 * Connects the level-reached signal to the unlocking of that level's songs, with the progress
 * object as both sender and connection owner.
 */
#include "app/wiring/ProgressWiring.h"

#include "profile/LevelUpProgress.h"
#include "songs/catalogue/LevelSongs.h"

namespace Tovrenix::Melodrift {

void WireProgress() {
    LevelUpProgress& progress = LevelUpProgress::Instance();
    progress.onLevelReached.Connect(progress, [](int level) { UnlockSongsOfLevel(level); });
}

}  // namespace Tovrenix::Melodrift
