#pragma once
/// Fonts by name. The default font is DejaVu Sans from the system's font folder, loaded on first
/// use; other fonts come from files, absolute or under the assets folder.

#include "engine/ui/Font.hpp"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

namespace engine::ui {

class FontLibrary {
  public:
    static constexpr const char* kDefaultFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

    /// Relative font paths resolve against this folder (default: $PILFERO_ASSETS, else "assets").
    void SetAssetRoot(std::filesystem::path root) { assetRoot_ = std::move(root); }
    const std::filesystem::path& AssetRoot() const { return assetRoot_; }

    /// Loads `file` as `name` (replacing a font of that name). False, logged, when it cannot be read.
    bool Load(const std::string& name, const std::filesystem::path& file);
    void Add(const std::string& name, std::unique_ptr<Font> font);
    /// Replaces the file of the default font (before its first use).
    void SetDefaultFontFile(std::filesystem::path file) { defaultFile_ = std::move(file); }

    /// The named font; the default font for an empty name, and for an unknown one (logged once).
    /// nullptr only when not even the default font can be read.
    Font* Get(std::string_view name);
    Font* Default();
    /// Goes up with every font added or replaced.
    std::uint64_t Version() const { return version_; }

  private:
    std::uint64_t version_ = 0;
    std::filesystem::path Resolve(const std::filesystem::path& file) const;

    std::filesystem::path assetRoot_ = DefaultAssetRoot();
    std::filesystem::path defaultFile_ = kDefaultFontFile;
    std::map<std::string, std::unique_ptr<Font>, std::less<>> fonts_;
    std::unique_ptr<Font> default_;
    bool defaultTried_ = false;
    std::set<std::string, std::less<>> warned_;

    static std::filesystem::path DefaultAssetRoot();
};

}  // namespace engine::ui
