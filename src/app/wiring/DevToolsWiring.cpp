#include "app/wiring/DevToolsWiring.h"

#include "app/startup/StartUpOrder.h"
#include "core/data/GameManager.h"
#include "core/scenes/SceneManager.h"
#include "devtools/console/ConsoleWindow.h"
#include "devtools/fps/FPS.h"
#include "devtools/fps/HUDFPS.h"
#include "devtools/harness/TestAPI.h"
#include "devtools/panel/Cheat.h"
#include "devtools/panel/DeveloperButton.h"
#include "devtools/panel/GMTool.h"
#include "devtools/remote/RemoteConsole.h"
#include "engine/scene/Stage.h"

namespace Tovrenix::Melodrift {
namespace {

void AddHarness(Node& scene) {
    // The start-up does not run here, so the built-in configuration names the backend that the cover
    // commands reach.
    StartUpOrder::ConnectBackendClient(GameConfigs());
    scene.Add<TestAPI>(Place::Fill());
    auto& frameRate = scene.Add<HUDFPS>(Place::Fill());
    frameRate.render = frameRate.updateColor = frameRate.allowDrag = true;
    // In the log window's title bar, where it hides nothing.
    frameRate.startRect = {{450, 7}, {75, 20}};
}

void AddGameTools(Node& scene) {
    GMTool::Instance();
    ConsoleWindow::Instance();
    scene.Add<Cheat>(Place::Fill());
    SceneManager::Instance().gmCommand = &scene.AddInactive<DeveloperButton>(Place::Fill());
}

}  // namespace

void WireDevTools(const LaunchOptions& options) {
    Node& scene = App().stage.Root();
    options.protocolHarness ? AddHarness(scene) : AddGameTools(scene);
    scene.Add<FPS>(Place::Fill());
    if (options.remoteConsolePort)
        App().services.Provide(std::make_shared<RemoteConsole>(*options.remoteConsolePort));
}

}  // namespace Tovrenix::Melodrift
