#pragma once
/// Loads assets by resources path from the assets folder, at once or in the background, and keeps
/// them while anything uses them. One per world: `world.AddSystem<AssetDatabase>(root, registry)`.
///
/// Files are JSON: { "object": { ... } } is an ObjectTemplate, { "asset": "Type", "fields": { ... } }
/// a DataAsset of a registered type. Every problem is reported with the file and the JSON path and
/// the load yields nullptr; nothing half-loaded is ever handed out.

#include "engine/assets/Asset.hpp"
#include "engine/assets/ContentErrors.hpp"
#include "engine/assets/ObjectTemplate.hpp"
#include "engine/core/WorldSystem.hpp"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace engine {

class TypeRegistry;

/// When background loads complete.
enum class AssetCompletion {
    WhenRead,   ///< at the start of the first frame after the worker has read the file
    NextFrame,  ///< at the start of the frame after the request, waiting for the read if need be, so
                ///< a run's frames never depend on how fast the disk or the thread is
};

/// Where a load stands, or what it came to.
enum class AssetStatus {
    InProgress,  ///< the file is being read, or waits for a frame start to be parsed
    Loaded,      ///< the asset is ready
    Missing,     ///< there is no such file
    Invalid,     ///< the file was read but its content is broken (an empty file is not valid JSON)
    Refused,     ///< the path, the kind of file or its size is not allowed
};
const char* AssetStatusName(AssetStatus status);

/// One asset file read from the disk: the text when Loaded, else Missing or Refused and why.
struct AssetFileRead {
    AssetStatus status = AssetStatus::Loaded;
    std::string text;
    std::string error;
};

/// Reads an asset file (a resolved path inside the assets folder). Only regular files up to
/// kMaxAssetFileBytes are read: a FIFO, a device or a folder is refused without waiting on it.
AssetFileRead ReadAssetFile(const std::filesystem::path& file);

/// A background load: the file is read on a worker thread and parsed on the main thread at the
/// start of a frame, where the callback runs.
class AssetRequest {
  public:
    bool IsDone() const { return done_; }
    /// InProgress until done; then Loaded, or why there is no asset.
    AssetStatus Status() const { return status_; }
    /// The loaded asset, or nullptr when it is missing or broken (the reason is logged).
    const std::shared_ptr<Asset>& Result() const { return result_; }
    const std::string& Path() const { return path_; }

  private:
    friend class AssetDatabase;
    std::string path_;
    std::future<AssetFileRead> read_;
    AssetStatus status_ = AssetStatus::InProgress;
    std::function<void(std::shared_ptr<Asset>)> callback_;
    std::shared_ptr<Asset> result_;
    bool done_ = false;
    std::uint64_t frame_ = 0;  // frames begun when it was made
};

class AssetDatabase : public WorldSystem, public ContentLookup {
  public:
    AssetDatabase(std::filesystem::path root, const TypeRegistry& registry);
    ~AssetDatabase() override;

    /// Loads now (or returns the cached asset). nullptr when missing or broken; `errors` gets why
    /// and `status`, when given, what the load came to.
    std::shared_ptr<Asset> Load(std::string_view path, ContentErrors* errors = nullptr,
                                AssetStatus* status = nullptr);
    template <class T>
    std::shared_ptr<T> Load(std::string_view path, ContentErrors* errors = nullptr) {
        return std::dynamic_pointer_cast<T>(Load(path, errors));
    }
    /// Starts a background load; a cached asset completes the request at once (callback included).
    std::shared_ptr<AssetRequest> LoadAsync(std::string_view path,
                                            std::function<void(std::shared_ptr<Asset>)> callback = {});
    /// Reads a whole file (ReadAssetFile by default). Background loads call it on their worker thread.
    using FileReader = std::function<AssetFileRead(const std::filesystem::path& file)>;
    /// Where file contents come from (the disk by default; tests slow it down or make it fail).
    void SetFileReader(FileReader reader);

    /// WhenRead by default; headless and repeatable runs use NextFrame.
    void SetCompletion(AssetCompletion completion) { completion_ = completion; }
    AssetCompletion Completion() const { return completion_; }
    /// Forgets every cached asset that nothing outside the cache holds.
    void UnloadUnused();
    std::size_t CachedCount() const { return cache_.size(); }
    bool IsCached(std::string_view path) const { return cache_.count(std::string(path)) != 0; }

    /// Why `path` names no asset file under the root; empty when it does.
    std::string ProblemWith(std::string_view path) const override;

    const std::filesystem::path& Root() const { return root_; }
    /// Why the assets folder holds nothing to load (missing, not a folder, unreadable, empty);
    /// empty when it holds something.
    std::string RootProblem() const;
    const TypeRegistry& Registry() const { return registry_; }

    void OnFrameBegin(World& world) override;

  private:
    std::shared_ptr<Asset> Parse(const std::string& path, const std::string& text, ContentErrors& errors);
    void Complete(AssetRequest& request);
    static std::string ReadProblem(const std::string& path, const AssetFileRead& read);

    std::filesystem::path root_;
    const TypeRegistry& registry_;
    std::unordered_map<std::string, std::shared_ptr<Asset>> cache_;
    std::unordered_set<std::string> loading_;  // paths being parsed right now, to catch self-nesting
    std::vector<std::shared_ptr<AssetRequest>> requests_;
    FileReader reader_;
    AssetCompletion completion_ = AssetCompletion::WhenRead;
    std::uint64_t framesBegun_ = 0;
};

}  // namespace engine
