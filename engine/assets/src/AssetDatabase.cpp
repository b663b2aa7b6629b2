#include "engine/assets/AssetDatabase.hpp"

#include "engine/assets/AssetPaths.hpp"
#include "engine/assets/TypeRegistry.hpp"
#include "engine/log/Log.hpp"

#include <fstream>
#include <sstream>

namespace engine {

namespace {
bool ReadFile(const std::filesystem::path& file, std::string& out) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::ostringstream text;
    text << in.rdbuf();
    out = text.str();
    return true;
}
}  // namespace

AssetDatabase::AssetDatabase(std::filesystem::path root, const TypeRegistry& registry)
    : root_(std::move(root)), registry_(registry), reader_(ReadFile) {}

void AssetDatabase::SetFileReader(FileReader reader) {
    reader_ = reader ? std::move(reader) : FileReader(ReadFile);
}

AssetDatabase::~AssetDatabase() {
    for (auto& r : requests_)
        if (r->text_.valid()) r->text_.wait();
}

std::shared_ptr<Asset> AssetDatabase::Parse(const std::string& path, const std::string& text,
                                            ContentErrors& errors) {
    Json document;
    try {
        document = Json::parse(text);
    } catch (const Json::exception& e) {
        // Syntax errors and numbers past a double's range (out_of_range) alike.
        errors.Add("", std::string("not valid JSON: ") + e.what());
        return nullptr;
    }
    if (!loading_.insert(path).second) {
        errors.Add("", "the asset refers to itself through its nested assets");
        return nullptr;
    }
    auto loader = [this](std::string_view p, ContentErrors& e) { return Load(p, &e); };
    std::shared_ptr<Asset> asset;
    if (document.is_object() && document.contains("object")) {
        asset = ObjectTemplate::Create(document, registry_, loader, errors);
    } else if (document.is_object() && document.contains("asset")) {
        const Json& typeName = document["asset"];
        const TypeInfo* type = typeName.is_string() ? registry_.Find(typeName.get<std::string>()) : nullptr;
        if (type == nullptr || type->createAsset == nullptr) {
            errors.Add("/asset", "unknown asset type " + detail::JsonTypeName(typeName));
        } else {
            std::unique_ptr<DataAsset> data = type->createAsset();
            for (auto it = document.begin(); it != document.end(); ++it)
                if (it.key() != "asset" && it.key() != "fields") errors.Add("/" + it.key(), "unknown key");
            if (auto fields = document.find("fields"); fields != document.end()) {
                ReadContext ctx{errors, {}, loader, {}};
                type->applyFields(dynamic_cast<void*>(data.get()), *fields, ctx, "/fields");
            }
            if (errors.Ok()) data->Validate(errors);
            if (errors.Ok()) data->ValidateLinks(errors, *this);
            asset = std::move(data);
        }
    } else {
        errors.Add("", "an asset file holds { \"object\": ... } or { \"asset\": \"Type\", \"fields\": ... }");
    }
    loading_.erase(path);
    if (!errors.Ok() || !asset) return nullptr;
    asset->SetPath(path);
    return asset;
}

std::shared_ptr<Asset> AssetDatabase::Load(std::string_view path, ContentErrors* errorsOut) {
    const std::string key(path);
    if (auto it = cache_.find(key); it != cache_.end()) return it->second;
    ContentErrors local;
    ContentErrors& errors = errorsOut != nullptr ? *errorsOut : local;
    const ResolvedPath resolved = ResolveAssetPath(root_, path);
    if (resolved.file.empty()) {
        errors.Add("", "resources path '" + key + "' is refused: " + resolved.error);
        if (errorsOut == nullptr) errors.Log("AssetDatabase", "Load");
        return nullptr;
    }
    const std::string previousFile = errors.File();
    errors.SetFile(resolved.file.string());
    std::string text;
    std::shared_ptr<Asset> asset;
    if (!reader_(resolved.file, text))
        errors.Add("", "no such asset (resources path '" + key + "')");
    else
        asset = Parse(key, text, errors);
    errors.SetFile(previousFile);
    if (errorsOut == nullptr) errors.Log("AssetDatabase", "Load");
    if (asset) cache_[key] = asset;
    return asset;
}

std::shared_ptr<AssetRequest> AssetDatabase::LoadAsync(std::string_view path,
                                                       std::function<void(std::shared_ptr<Asset>)> callback) {
    auto request = std::make_shared<AssetRequest>();
    request->path_ = std::string(path);
    request->callback_ = std::move(callback);
    request->frame_ = framesBegun_;
    if (auto it = cache_.find(request->path_); it != cache_.end()) {
        request->result_ = it->second;
        request->done_ = true;
        if (request->callback_) request->callback_(request->result_);
        return request;
    }
    const ResolvedPath resolved = ResolveAssetPath(root_, path);
    if (resolved.file.empty()) {
        log::Error("AssetDatabase", "LoadAsync", "resources path '{}' is refused: {}", request->path_,
                   resolved.error);
        request->readable_ = false;
    } else {
        request->text_ = std::async(std::launch::async, [reader = reader_, file = resolved.file] {
            std::string text;
            return reader(file, text) ? text : std::string();
        });
    }
    requests_.push_back(request);
    return request;
}

void AssetDatabase::Complete(AssetRequest& request) {
    if (request.readable_) {
        const std::string text = request.text_.get();
        if (auto it = cache_.find(request.path_); it != cache_.end()) {
            request.result_ = it->second;  // loaded meanwhile by a direct Load
        } else if (text.empty()) {
            log::Error("AssetDatabase", "LoadAsync", "no such asset (resources path '{}')", request.path_);
        } else {
            ContentErrors errors(ResolveAssetPath(root_, request.path_).file.string());
            request.result_ = Parse(request.path_, text, errors);
            errors.Log("AssetDatabase", "LoadAsync");
            if (request.result_) cache_[request.path_] = request.result_;
        }
    }
    request.done_ = true;
    if (request.callback_) request.callback_(request.result_);
}

void AssetDatabase::OnFrameBegin(World&) {
    ++framesBegun_;
    for (std::size_t i = 0; i < requests_.size(); ++i) {
        auto request = requests_[i];
        if (request->done_) continue;
        if (completion_ == AssetCompletion::NextFrame) {
            // Requests made during this frame begin (by a callback) wait for the next one.
            if (request->frame_ >= framesBegun_) continue;
        } else if (request->readable_ &&
                   request->text_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            continue;
        }
        Complete(*request);  // get() waits for the read when it is not done yet
    }
    std::erase_if(requests_, [](const auto& r) { return r->done_; });
}

std::string AssetDatabase::ProblemWith(std::string_view path) const {
    const ResolvedPath resolved = ResolveAssetPath(root_, path);
    if (resolved.file.empty())
        return "resources path '" + std::string(path) + "' is refused: " + resolved.error;
    std::error_code error;
    if (!std::filesystem::is_regular_file(resolved.file, error))
        return "no such asset (resources path '" + std::string(path) + "')";
    return {};
}

void AssetDatabase::UnloadUnused() {
    // Templates hold their nested templates, so releasing one may free others: repeat until stable.
    for (bool changed = true; changed;) {
        changed = false;
        for (auto it = cache_.begin(); it != cache_.end();) {
            if (it->second.use_count() == 1) {
                it = cache_.erase(it);
                changed = true;
            } else {
                ++it;
            }
        }
    }
}

}  // namespace engine
