#pragma once

#include <map>
#include <string>

#include "core/Singleton.h"
#include "core/scenes/SSRoot.h"

namespace Tovrenix::Melodrift {

/// Loads scenes by name.
class SSApplication : public Singleton<SSApplication> {
public:
    using OnLoadedDelegate = std::function<void(SSRoot& root)>;
    using SceneBuilder = std::function<std::unique_ptr<SSRoot>()>;

    void Register(std::string sceneName, SceneBuilder builder) {
        builders[std::move(sceneName)] = std::move(builder);
    }
    bool IsRegistered(const std::string& sceneName) const { return builders.contains(sceneName); }

    /// Builds the scene at the end of this frame, or of the next when `isAsync`, and calls back once
    /// its objects are created and enabled. A load that is not additive first destroys the loaded
    /// scenes that nobody has taken over. A name loads only once until `OnUnloaded`.
    void LoadLevel(const std::string& sceneName, bool isAsync, bool isAdditive, OnLoadedDelegate onLoaded);
    void OnLoaded(SSRoot& root);
    void OnUnloaded(const SSRoot& root) { m_OnLoaded.erase(root.name); }

private:
    void Build(const std::string& sceneName, bool isAdditive);

    std::map<std::string, SceneBuilder> builders;
    std::map<std::string, OnLoadedDelegate> m_OnLoaded;
    Handle<Node> looseScenes;
};

}  // namespace Tovrenix::Melodrift
