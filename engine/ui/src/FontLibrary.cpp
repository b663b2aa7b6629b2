/*
 * Stores fonts by name and falls back to a default font, loaded on first use, for empty or unknown
 * names. Relative font files are looked up under the asset root.
 */
#include "engine/ui/FontLibrary.hpp"

#include "engine/log/Log.hpp"

#include <cstdlib>

namespace engine::ui {

std::filesystem::path FontLibrary::DefaultAssetRoot() {
    const char* env = std::getenv("PILFERO_ASSETS");
    return (env != nullptr && *env != '\0') ? std::filesystem::path(env) : std::filesystem::path("assets");
}

std::filesystem::path FontLibrary::Resolve(const std::filesystem::path& file) const {
    return file.is_absolute() ? file : assetRoot_ / file;
}

bool FontLibrary::Load(const std::string& name, const std::filesystem::path& file) {
    std::unique_ptr<Font> font = Font::LoadFile(Resolve(file));
    if (!font) {
        log::Error("FontLibrary", "Load", "font '{}' not loaded from {}", name, Resolve(file).string());
        return false;
    }
    Add(name, std::move(font));
    return true;
}

void FontLibrary::Add(const std::string& name, std::unique_ptr<Font> font) {
    if (!font) return;
    fonts_.insert_or_assign(name, std::move(font));
    // UiResources::Version includes this count, so the change makes the canvas pass rebuild kept
    // meshes.
    ++version_;
}

Font* FontLibrary::Default() {
    // Marked before loading, so a failed load is logged once and not retried; later calls return
    // nullptr.
    if (!defaultTried_) {
        defaultTried_ = true;
        default_ = Font::LoadFile(Resolve(defaultFile_));
        if (!default_) log::Error("FontLibrary", "Default", "no default font; text is not drawn");
    }
    return default_.get();
}

Font* FontLibrary::Get(std::string_view name) {
    if (name.empty()) return Default();
    if (const auto it = fonts_.find(name); it != fonts_.end()) return it->second.get();
    // Remembers each unknown name so that repeated look-ups warn once. The result can still be
    // nullptr when the default font failed to load.
    if (warned_.find(name) == warned_.end()) {
        warned_.emplace(name);
        log::Warning("FontLibrary", "Get", "no font named '{}'; the default font is used", name);
    }
    return Default();
}

}  // namespace engine::ui
