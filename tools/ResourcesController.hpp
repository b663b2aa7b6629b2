#pragma once
// Loads assets (object templates, configs) from the resources folder by path, at once or over
// frames with a callback, and releases what nothing uses when its scene ends.

#include "engine/assets/AssetDatabase.hpp"
#include "engine/core/Routine.hpp"
#include "engine/core/World.hpp"
#include "tools/AutoCreateSingleton.hpp"

#include <functional>
#include <memory>
#include <string>

namespace Corvane::Tools {

class ResourcesController : public AutoCreateSingleton<ResourcesController> {
  public:
    /// The asset of type T at `path` (no extension), or nullptr.
    template <class T>
    std::shared_ptr<T> LoadAsset(const std::string& path) {
        engine::AssetDatabase* db = Database();
        return db != nullptr ? db->Load<T>(path) : nullptr;
    }
    /// Starts loading in the background; `callback` gets the asset, or nullptr, once it is done.
    template <class T>
    void LoadAsset(const std::string& path, std::function<void(std::shared_ptr<T>)> callback) {
        StartRoutine(LoadAssetRoutine<T>(path, std::move(callback)));
    }
    void UnloadUnusedAssets() {
        if (engine::AssetDatabase* db = Database()) db->UnloadUnused();
    }

  protected:
    void OnDestroy() override {
        AutoCreateSingleton::OnDestroy();
        UnloadUnusedAssets();
    }

  private:
    engine::AssetDatabase* Database() const { return GetWorld().GetSystem<engine::AssetDatabase>(); }

    template <class T>
    engine::Routine LoadAssetRoutine(std::string path, std::function<void(std::shared_ptr<T>)> callback) {
        engine::AssetDatabase* db = Database();
        std::shared_ptr<engine::AssetRequest> request = db != nullptr ? db->LoadAsync(path) : nullptr;
        while (request && !request->IsDone()) co_await engine::WaitNextFrame{};
        std::shared_ptr<T> result = request ? std::dynamic_pointer_cast<T>(request->Result()) : nullptr;
        if (callback) callback(std::move(result));
    }
};

}  // namespace Corvane::Tools
