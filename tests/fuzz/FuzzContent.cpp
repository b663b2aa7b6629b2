/*
 * Serves assets from memory, so that fuzzed content can link to shipped content without reading
 * files for each input. The constructor copies every .json file under the root into a map,
 * installs a reader over that map and loads each asset once. Load then places the fuzzer's bytes
 * under their own path, and the same reader answers for both.
 */
#include "FuzzContent.hpp"

#include "engine/assets/AssetPaths.hpp"
#include "engine/log/LogSetup.hpp"
#include "project/ProjectTypes.hpp"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace Corvane::Fuzz {

std::filesystem::path AssetsRoot() {
    const char* env = std::getenv("PILFERO_ASSETS");
    return env != nullptr ? std::filesystem::path(env) : std::filesystem::path("assets");
}

void QuietLog() {
    if (std::getenv("PILFERO_FUZZ_LOG") != nullptr) return;
    engine::log::Options options;
    options.level = engine::log::Level::Off;
    engine::log::Configure(options);
}

namespace {
// Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
// string.
std::string ReadWhole(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}
}  // namespace

FuzzContent::FuzzContent() : assets_(std::filesystem::absolute(AssetsRoot()), registry_) {
    QuietLog();
    Project::RegisterProjectTypes(registry_);
    const std::filesystem::path root = assets_.Root();
    std::vector<std::string> paths;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        // The path relative to the root, without extension and with forward slashes:
        // configs/levels/Level01.json becomes configs/levels/Level01.
        std::string path = std::filesystem::relative(entry.path(), root).replace_extension().generic_string();
        shipped_[engine::ResolveAssetPath(root, path).file.string()] = ReadWhole(entry.path());
        paths.push_back(std::move(path));
    }
    assets_.SetFileReader(Reader());
    // Runs only once every file is in the map, since an asset may link to one found later in the
    // walk. Files that do not load are left out of kept_.
    for (const std::string& path : paths)
        if (auto asset = assets_.Load(path)) kept_.push_back(std::move(asset));
}

engine::AssetDatabase::FileReader FuzzContent::Reader() {
    // The reader captures this, so the FuzzContent must outlive every database that uses it.
    return [this](const std::filesystem::path& file) {
        engine::AssetFileRead read;
        // Checked before the shipped files, so the input wins if both have the same path.
        if (file.string() == inputFile_) {
            read.text = input_;
            return read;
        }
        auto it = shipped_.find(file.string());
        if (it == shipped_.end()) {
            read.status = engine::AssetStatus::Missing;
            read.error = "no such asset";
        } else {
            read.text = it->second;
        }
        return read;
    };
}

std::shared_ptr<engine::Asset> FuzzContent::Load(std::string_view path, const std::uint8_t* data,
                                                 std::size_t size, engine::ContentErrors& errors) {
    assets_.UnloadUnused();  // the previous input, and whatever only it held
    inputFile_ = engine::ResolveAssetPath(assets_.Root(), path).file.string();
    input_.assign(reinterpret_cast<const char*>(data), size);
    return assets_.Load(path, &errors);
}

FuzzContent& Content() {
    static FuzzContent content;
    return content;
}

}  // namespace Corvane::Fuzz
