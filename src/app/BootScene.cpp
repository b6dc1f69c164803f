/*
 * Assembles the game in a fixed order: texts and the scene table first, then the connections
 * between the folders, and the screen manager at the end. The launch options reach only the wiring
 * that needs them.
 */
#include "app/BootScene.h"

#include "app/MelodriftSceneManager.h"
#include "app/SceneTable.h"
#include "app/wiring/AnalyticsWiring.h"
#include "app/wiring/AudioWiring.h"
#include "app/wiring/CloudWiring.h"
#include "app/wiring/CoversWiring.h"
#include "app/wiring/DevToolsWiring.h"
#include "app/wiring/OnlineWiring.h"
#include "app/wiring/PauseWiring.h"
#include "app/wiring/ProgressWiring.h"
#include "app/wiring/RouterWiring.h"
#include "app/wiring/SaveWiring.h"
#include "app/wiring/ServicesWiring.h"
#include "core/bus/DoOnMainThread.h"
#include "engine/scene/Stage.h"
#include "engine/text/Localization.h"

namespace Tovrenix::Melodrift {

void LoadBootScene(const LaunchOptions& options) {
    // Start-up's own messages need texts before any table has been downloaded.
    Localization::Instance().LoadCSV(App().LoadResource("Localization").value_or(""));
    RegisterScenes();
    // Called only so that the object exists before the wiring runs.
    DoOnMainThread::Instance();
    WireAnalytics();
    WireAudio();
    WireCloud();
    WireCovers();
    WireOnline();
    WireProgress();
    WireRouter();
    WireSaves();
    WireServices(options);
    WirePause();
    WireDevTools(options);
    // Comes last because the manager opens the splash screen, which should find everything
    // connected. The protocol harness runs without the game's screens.
    if (!options.protocolHarness) App().stage.Root().Add<MelodriftSceneManager>(Place::Fill());
}

}  // namespace Tovrenix::Melodrift
