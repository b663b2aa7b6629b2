/*
 * Loads assets by resources path and keeps one shared copy of each in a cache. Load resolves the
 * path, reads the file and parses it on the spot, while LoadAsync only reads on another thread and
 * leaves parsing, caching and the callback to OnFrameBegin. Both end in Parse, which calls Load
 * again for nested assets and uses loading_ to stop cycles and deep nesting. Failures are not
 * cached, so a later request reads the file again. The cache and loading_ have no lock, so the
 * methods that touch them belong on one thread.
 */
#include "engine/assets/AssetDatabase.hpp"

#include "engine/assets/AssetPaths.hpp"
#include "engine/assets/ContentLimits.hpp"
#include "engine/assets/TypeRegistry.hpp"
#include "engine/log/Log.hpp"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

const char* AssetStatusName(AssetStatus status) {
    switch (status) {
        case AssetStatus::InProgress:
            return "in progress";
        case AssetStatus::Loaded:
            return "loaded";
        case AssetStatus::Missing:
            return "missing";
        case AssetStatus::Invalid:
            return "invalid";
        case AssetStatus::Refused:
            return "refused";
    }
    // Reached only by a value outside the cases above.
    return "unknown";
}

// Nothing here sets the status on success, so callers then see the default of AssetFileRead. It
// uses no database state, which lets LoadAsync run it on another thread.
AssetFileRead ReadAssetFile(const std::filesystem::path& file) {
    AssetFileRead out;
    // Drops any text already read, so a failed read never hands out part of a file.
    auto fail = [&out](AssetStatus status, std::string why) {
        out.status = status;
        out.error = std::move(why);
        out.text.clear();
        return out;
    };
    // Opened without blocking and checked on the open descriptor, so a FIFO put in place of a file
    // (even between a check and the open) never waits for a writer.
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        // Saved at once, since later calls may overwrite errno. ENOTDIR means that a parent in the
        // path is a file, so the asset is just as absent as with ENOENT; other errors, such as
        // denied access, count as refused.
        const int error = errno;
        if (error == ENOENT || error == ENOTDIR) return fail(AssetStatus::Missing, "no such file");
        return fail(AssetStatus::Refused, std::string("cannot be opened: ") + std::strerror(error));
    }
    // Closes the descriptor on every return below, the early failures included.
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat info {};
    if (::fstat(fd, &info) != 0)
        return fail(AssetStatus::Refused, std::string("cannot be read: ") + std::strerror(errno));
    // Comes before st_size is used, because that size tells the length of the content only for
    // regular files.
    if (!S_ISREG(info.st_mode))
        return fail(AssetStatus::Refused, S_ISDIR(info.st_mode)    ? "is a folder, not a file"
                                          : S_ISFIFO(info.st_mode) ? "is a FIFO, not a regular file"
                                                                   : "is a special file, not a regular file");
    const auto size = static_cast<std::uintmax_t>(info.st_size);
    if (size > kMaxAssetFileBytes)
        return fail(AssetStatus::Refused, "is " + std::to_string(size) + " bytes, over the limit of " +
                                              std::to_string(kMaxAssetFileBytes) +
                                              " bytes for an asset file");
    // Read to the end, but never past the limit, should the file grow meanwhile.
    out.text.resize(static_cast<std::size_t>(size));
    std::size_t got = 0;
    char extra = 0;
    while (true) {
        // Once the buffer is full, the next read goes into one spare byte to find out whether the
        // file has ended. For a 10-byte file the first read may return 10 and the second 0, which
        // ends the loop; a 1 there means that the file grew. An empty file starts with the spare
        // byte.
        char* into = got < out.text.size() ? out.text.data() + got : &extra;
        const std::size_t room = got < out.text.size() ? out.text.size() - got : 1;
        const ssize_t n = ::read(fd, into, room);
        // A signal interrupted the read before any data came, so it is simply repeated.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return fail(AssetStatus::Refused, std::string("cannot be read: ") + std::strerror(errno));
        if (n == 0) break;
        if (into == &extra) return fail(AssetStatus::Refused, "grew while it was read");
        got += static_cast<std::size_t>(n);
    }
    // Trims the buffer when the file shrank after its size was taken.
    out.text.resize(got);
    return out;
}

AssetDatabase::AssetDatabase(std::filesystem::path root, const TypeRegistry& registry)
    : root_(std::move(root)), registry_(registry), reader_(ReadAssetFile) {}

// An empty function brings back the default reader. Reads already started keep their own copy of
// the old one. LoadAsync calls the reader on another thread, so a custom one must be able to run
// there, also several times at once.
void AssetDatabase::SetFileReader(FileReader reader) {
    reader_ = reader ? std::move(reader) : FileReader(ReadAssetFile);
}

// Callers may still hold requests, so reads under way are waited for here; their callbacks are not
// run. A request with a refused path has no valid future, and waiting on that would be undefined.
AssetDatabase::~AssetDatabase() {
    for (auto& r : requests_)
        if (r->read_.valid()) r->read_.wait();
}

// The error text from the reader continues the sentence, as in "the file" + "is a folder, not a
// file".
std::string AssetDatabase::ReadProblem(const std::string& path, const AssetFileRead& read) {
    if (read.status == AssetStatus::Missing) return "no such asset (resources path '" + path + "')";
    return "resources path '" + path + "' is refused: the file " + read.error;
}

// Returns nullptr with the reasons in errors. Ok() judges the whole errors object, so problems the
// caller had already put there fail this asset too.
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
    // Checked before anything copies or reads the tree, since those recurse.
    if (!CheckJsonDepth(document, kMaxJsonDepth, "", errors)) return nullptr;
    // Counts the assets being parsed around this one. The outermost sees 0 and the sixteenth 15; a
    // seventeenth would see 16 and is refused.
    if (loading_.size() >= kMaxTemplateNesting) {
        errors.Add("", "assets are nested inside one another deeper than the limit of " +
                           std::to_string(kMaxTemplateNesting) + " levels");
        return nullptr;
    }
    // An asset enters the cache only after its parse succeeds, so if A needs B and B needs A, the
    // second A gets past the cache in Load and is caught here. This return must not erase the
    // path, since the entry belongs to the outer parse.
    if (!loading_.insert(path).second) {
        errors.Add("", "the asset refers to itself through its nested assets");
        return nullptr;
    }
    // Passes the error object on, so problems of nested assets reach the asset that asked for them
    // and are not logged separately by Load.
    auto loader = [this](std::string_view p, ContentErrors& e) { return Load(p, &e); };
    std::shared_ptr<Asset> asset;
    // A document with both keys is read as a template, since "object" is tested first.
    if (document.is_object() && document.contains("object")) {
        asset = ObjectTemplate::Create(document, registry_, loader, errors);
    } else if (document.is_object() && document.contains("asset")) {
        const Json& typeName = document["asset"];
        const TypeInfo* type = typeName.is_string() ? registry_.Find(typeName.get<std::string>()) : nullptr;
        // A registered component type has no createAsset, so naming one here fails like an
        // unregistered name.
        if (type == nullptr || type->createAsset == nullptr) {
            errors.Add("/asset", "unknown asset type " + detail::JsonTypeName(typeName));
        } else {
            std::unique_ptr<DataAsset> data = type->createAsset();
            for (auto it = document.begin(); it != document.end(); ++it)
                if (it.key() != "asset" && it.key() != "fields") errors.Add("/" + it.key(), "unknown key");
            if (auto fields = document.find("fields"); fields != document.end()) {
                // No object or component lookup is given, so a "#id" reference in a data asset is
                // reported as an error, while asset paths still load.
                ReadContext ctx{errors, {}, loader, {}};
                // applyFields casts the void pointer straight to the concrete type. The
                // dynamic_cast to void* yields the address of the most derived object, which can
                // differ from the DataAsset address under multiple inheritance.
                type->applyFields(dynamic_cast<void*>(data.get()), *fields, ctx, "/fields");
            }
            // The checks run only on fully read data, and the link check only after the asset's
            // own check has passed.
            if (errors.Ok()) data->Validate(errors);
            if (errors.Ok()) data->ValidateLinks(errors, *this);
            asset = std::move(data);
        }
    } else {
        errors.Add("", "an asset file holds { \"object\": ... } or { \"asset\": \"Type\", \"fields\": ... }");
    }
    // Every path after the insert must come through here; an entry left behind would make the next
    // load of this path look like a cycle.
    loading_.erase(path);
    if (!errors.Ok() || !asset) return nullptr;
    asset->SetPath(path);
    return asset;
}

// Both out parameters are optional. With no errorsOut the problems are logged here; otherwise
// reporting them is up to the caller.
std::shared_ptr<Asset> AssetDatabase::Load(std::string_view path, ContentErrors* errorsOut,
                                           AssetStatus* statusOut) {
    AssetStatus ignored = AssetStatus::InProgress;
    AssetStatus& status = statusOut != nullptr ? *statusOut : ignored;
    // The cache key is the path as passed, not the resolved file.
    const std::string key(path);
    if (auto it = cache_.find(key); it != cache_.end()) {
        status = AssetStatus::Loaded;
        return it->second;
    }
    ContentErrors local;
    ContentErrors& errors = errorsOut != nullptr ? *errorsOut : local;
    const ResolvedPath resolved = ResolveAssetPath(root_, path);
    if (resolved.file.empty()) {
        status = AssetStatus::Refused;
        errors.Add("", "resources path '" + key + "' is refused: " + resolved.error);
        if (errorsOut == nullptr) errors.Log("AssetDatabase", "Load");
        return nullptr;
    }
    // In a nested load this object may belong to the asset being parsed around it, so its file
    // name is swapped for the duration and put back afterwards.
    const std::string previousFile = errors.File();
    errors.SetFile(resolved.file.string());
    std::shared_ptr<Asset> asset;
    const AssetFileRead read = reader_(resolved.file);
    if (read.status == AssetStatus::Loaded) {
        asset = Parse(key, read.text, errors);
        // The file was read, so a null asset here means that its content was at fault.
        status = asset ? AssetStatus::Loaded : AssetStatus::Invalid;
    } else {
        status = read.status;
        errors.Add("", ReadProblem(key, read));
    }
    errors.SetFile(previousFile);
    if (errorsOut == nullptr) errors.Log("AssetDatabase", "Load");
    if (asset) cache_[key] = asset;
    return asset;
}

// On a cache hit the callback runs before this function returns, so the caller does not hold the
// request yet. Otherwise it runs from a later OnFrameBegin, with nullptr when the load failed.
std::shared_ptr<AssetRequest> AssetDatabase::LoadAsync(std::string_view path,
                                                       std::function<void(std::shared_ptr<Asset>)> callback) {
    auto request = std::make_shared<AssetRequest>();
    request->path_ = std::string(path);
    request->callback_ = std::move(callback);
    request->frame_ = framesBegun_;
    if (auto it = cache_.find(request->path_); it != cache_.end()) {
        request->result_ = it->second;
        request->status_ = AssetStatus::Loaded;
        request->done_ = true;
        if (request->callback_) request->callback_(request->result_);
        return request;
    }
    // A refused path is logged now, because Complete logs only for requests that had a read. The
    // request is still queued, so its callback comes later like the others.
    const ResolvedPath resolved = ResolveAssetPath(root_, path);
    if (resolved.file.empty()) {
        log::Error("AssetDatabase", "LoadAsync", "resources path '{}' is refused: {}", request->path_,
                   resolved.error);
        request->status_ = AssetStatus::Refused;
    } else {
        // The task captures copies of the reader and the file path and nothing of the database, so
        // it shares no state with the main work.
        request->read_ =
            std::async(std::launch::async, [reader = reader_, file = resolved.file] { return reader(file); });
    }
    requests_.push_back(request);
    return request;
}

void AssetDatabase::Complete(AssetRequest& request) {
    if (request.read_.valid()) {
        // get() blocks until the read is finished and leaves the future invalid, so it can be
        // called only once per request.
        const AssetFileRead read = request.read_.get();
        ContentErrors errors(ResolveAssetPath(root_, request.path_).file.string());
        if (auto it = cache_.find(request.path_); it != cache_.end()) {
            request.result_ = it->second;  // loaded meanwhile by a direct Load
        } else if (read.status != AssetStatus::Loaded) {
            request.status_ = read.status;
            errors.Add("", ReadProblem(request.path_, read));
        } else {
            request.result_ = Parse(request.path_, read.text, errors);
            if (request.result_) cache_[request.path_] = request.result_;
        }
        // A missing or refused file has set its status above. A status still InProgress with no
        // result means that the text was read but Parse rejected it.
        if (request.result_)
            request.status_ = AssetStatus::Loaded;
        else if (request.status_ == AssetStatus::InProgress)
            request.status_ = AssetStatus::Invalid;
        errors.Log("AssetDatabase", "LoadAsync");
    }
    // Set before the callback, so the callback sees a finished request.
    request.done_ = true;
    if (request.callback_) request.callback_(request.result_);
}

void AssetDatabase::OnFrameBegin(World&) {
    ++framesBegun_;
    // Goes by index and holds its own shared_ptr, because a callback may call LoadAsync, and the
    // push_back there can move the elements of requests_. Finished requests are removed only after
    // the loop for the same reason.
    for (std::size_t i = 0; i < requests_.size(); ++i) {
        auto request = requests_[i];
        if (request->done_) continue;
        // A request made after frame 5 began carries 5; the next begin raises the count to 6, and
        // the request completes even if it must wait for its read. One made by a callback during
        // that begin carries 6 and is held back. In the other mode unfinished reads are skipped
        // and tried again next frame.
        if (completion_ == AssetCompletion::NextFrame) {
            // Requests made during this frame begin (by a callback) wait for the next one.
            if (request->frame_ >= framesBegun_) continue;
        } else if (request->read_.valid() &&
                   request->read_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            continue;
        }
        Complete(*request);  // get() waits for the read when it is not done yet
    }
    std::erase_if(requests_, [](const auto& r) { return r->done_; });
}

// Returns an empty string when the path resolves to a regular file. The content is not read, so a
// file that passes can still fail to parse.
std::string AssetDatabase::ProblemWith(std::string_view path) const {
    const ResolvedPath resolved = ResolveAssetPath(root_, path);
    if (resolved.file.empty())
        return "resources path '" + std::string(path) + "' is refused: " + resolved.error;
    std::error_code error;
    const auto type = std::filesystem::status(resolved.file, error).type();
    if (type == std::filesystem::file_type::not_found || type == std::filesystem::file_type::none)
        return "no such asset (resources path '" + std::string(path) + "')";
    if (type != std::filesystem::file_type::regular)
        return "resources path '" + std::string(path) + "' is refused: it is not a regular file";
    return {};
}

std::string AssetDatabase::RootProblem() const {
    std::error_code error;
    const auto type = std::filesystem::status(root_, error).type();
    if (type == std::filesystem::file_type::not_found || type == std::filesystem::file_type::none)
        return "the assets folder " + root_.string() + " does not exist";
    if (type != std::filesystem::file_type::directory)
        return "the assets folder " + root_.string() + " is not a folder";
    // Opening the folder shows whether it can be listed. The error must be looked at first: a
    // failed open also yields the end iterator, and an unreadable folder would be reported as
    // empty.
    const std::filesystem::directory_iterator first(root_, error);
    if (error) return "the assets folder " + root_.string() + " cannot be read: " + error.message();
    if (first == std::filesystem::directory_iterator())
        return "the assets folder " + root_.string() + " is empty";
    return {};
}

void AssetDatabase::UnloadUnused() {
    // Templates hold their nested templates, so releasing one may free others: repeat until stable.
    for (bool changed = true; changed;) {
        changed = false;
        for (auto it = cache_.begin(); it != cache_.end();) {
            // A count of 1 means that only the cache holds the asset. If a chair template holds a
            // cushion template visited first, the cushion counts 2 and stays, then the chair goes;
            // the second pass frees the cushion, and the third finds nothing and ends the loop.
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
