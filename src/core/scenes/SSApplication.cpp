/*
 * Turns a scene name into a node tree. LoadLevel reserves the name in m_OnLoaded and defers Build,
 * which adopts the new root and reports it through OnLoaded. The map entry outlives its callback
 * and keeps blocking the name until OnUnloaded erases it.
 */
#include "core/scenes/SSApplication.h"

#include "engine/base/Log.h"
#include "engine/scene/Stage.h"

namespace Tovrenix::Melodrift {

void SSApplication::LoadLevel(const std::string& sceneName, bool isAsync, bool isAdditive,
                              OnLoadedDelegate onLoaded) {
    // An existing entry is left as it is, so a repeated load keeps the first callback and never
    // calls the second.
    if (!m_OnLoaded.emplace(sceneName, std::move(onLoaded)).second) {
        Log::Warning("Loaded this scene before. Please check again.");
        return;
    }
    const auto build = [this, sceneName, isAdditive] {
        App().Defer(*this, [this, sceneName, isAdditive] { Build(sceneName, isAdditive); });
    };
    if (isAsync)
        App().routines.After(*this, NextFrame(), build);
    else
        build();
}

void SSApplication::Build(const std::string& sceneName, bool isAdditive) {
    if (!looseScenes) looseScenes = &App().stage.Root().Add(Place::Fill());
    if (!isAdditive) looseScenes->DestroyChildren();

    // An unknown name gives an empty scene, which the back key can close, instead of a stuck change.
    const bool known = IsRegistered(sceneName);
    if (!known) Log::Error("There is no scene named {}", sceneName);
    std::unique_ptr<SSRoot> built = known ? builders.at(sceneName)() : std::make_unique<SSRoot>();
    SSRoot& root = *built;
    root.name = sceneName;
    looseScenes->Adopt(std::move(built));
    if (!root.PreventLoadCallBack) OnLoaded(root);
    root.OnReported();
}

void SSApplication::OnLoaded(SSRoot& root) {
    const auto entry = m_OnLoaded.find(root.name);
    if (entry == m_OnLoaded.end()) return;
    // The callback is moved out before it runs, so it fires once and may itself call OnUnloaded,
    // which erases this entry.
    if (const OnLoadedDelegate onLoaded = std::exchange(entry->second, {})) onLoaded(root);
}

}  // namespace Tovrenix::Melodrift
