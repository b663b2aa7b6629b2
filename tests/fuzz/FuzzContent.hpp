#pragma once
// What the content fuzz targets share: every game type registered, the shipped assets read once
// into memory and kept loaded, and one asset database that serves the fuzzer's input under a path
// of its own, so nested templates and linked configs resolve to the shipped ones.

#include "engine/assets/AssetDatabase.hpp"
#include "engine/assets/TypeRegistry.hpp"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Corvane::Fuzz {

/// The assets folder: $PILFERO_ASSETS, or "assets" under the working folder.
std::filesystem::path AssetsRoot();

/// Silences the log unless PILFERO_FUZZ_LOG is set: the targets are fed broken content on purpose.
void QuietLog();

class FuzzContent {
  public:
    FuzzContent();

    /// Loads `input` as the file of resources path `path` (which should name no shipped file);
    /// nullptr when it is refused. Each call forgets the previous input first.
    std::shared_ptr<engine::Asset> Load(std::string_view path, const std::uint8_t* data, std::size_t size,
                                        engine::ContentErrors& errors);

    engine::AssetDatabase& Assets() { return assets_; }
    /// Reads the shipped files from memory (and the current input), for other databases.
    engine::AssetDatabase::FileReader Reader();
    const engine::TypeRegistry& Registry() const { return registry_; }

  private:
    engine::TypeRegistry registry_;
    std::unordered_map<std::string, std::string> shipped_;  // file contents by absolute path
    std::string inputFile_;
    std::string input_;
    engine::AssetDatabase assets_;
    std::vector<std::shared_ptr<engine::Asset>> kept_;  // every shipped asset, loaded once
};

/// One instance per fuzz program, made on first use.
FuzzContent& Content();

}  // namespace Corvane::Fuzz
