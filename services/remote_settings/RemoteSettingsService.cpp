/*
 * Holds the current settings in memory, replaces them when a fetched document passes the schema,
 * and answers typed reads from them. The constructor fills values_ from the cache file, if that is
 * good. FetchConfigs posts RunFetch to the scheduler, which reads the document, checks it, swaps
 * the values in, writes the cache and raises onFetchCompleted. mutex_ guards the values, the cache
 * flag and the two ids, because reads may come from other threads; file and network work is done
 * without holding it.
 */
#include "services/remote_settings/RemoteSettingsService.hpp"

#include "engine/log/Log.hpp"
#include "services/remote_settings/LoopbackHttp.hpp"

#include <fstream>
#include <limits>
#include <sstream>

namespace Corvane::Services {

namespace {
using nlohmann::json;
constexpr const char* kClass = "RemoteSettingsService";
// 65536 bytes; the limit applies to a document from the url and to one from the file alike.
constexpr std::size_t kMaxDocumentBytes = std::size_t{64} * 1024;

// Binary mode keeps the bytes as they are on disk. If the file cannot be opened, the result is
// false and text is left untouched.
bool ReadFile(const std::filesystem::path& file, std::string& text) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::stringstream buffer;
    buffer << in.rdbuf();
    text = buffer.str();
    return true;
}
}  // namespace

RemoteSettingsService::Options RemoteSettingsService::Options::Read(const ServiceSettings& settings,
                                                                    const std::filesystem::path& dataDir) {
    Options o;
    const std::filesystem::path file = settings.Text(kSection, "file", kDocumentName);
    // A relative name is placed under the data folder, while an absolute path is taken as it is.
    o.file = file.is_absolute() ? file : dataDir / file;
    o.cacheFile = dataDir / kCacheName;
    o.fetchDelay = settings.Number(kSection, "fetch_delay", o.fetchDelay, 0.0, 60.0);
    const std::string url = settings.Text(kSection, "url", "");
    if (!url.empty()) {
        std::string error;
        // The parsed address is not kept; this only decides whether the text is stored. A refused
        // url leaves o.url empty, and that is what makes ReadDocument turn to the file.
        if (ParseLoopbackUrl(url, error))
            o.url = url;
        else
            engine::log::Warning(kClass, "Options", "remote_settings.url: {}; the file {} is read instead",
                                 error, o.file.string());
    }
    return o;
}

RemoteSettingsService::RemoteSettingsService(Options options, RemoteSettingsSchema schema,
                                             std::shared_ptr<ServiceScheduler> scheduler)
    : options_(std::move(options)), schema_(std::move(schema)), scheduler_(std::move(scheduler)) {
    // LoadCache uses options_ and schema_, so it runs in the body, after both have been
    // initialised.
    hasCache_ = LoadCache();
}

bool RemoteSettingsService::LoadCache() {
    std::string text;
    // A missing cache is normal on a first run, so it gives false without a warning; a cache that
    // fails the check is logged.
    if (options_.cacheFile.empty() || !ReadFile(options_.cacheFile, text)) return false;
    // The cache goes through the same check as a fetched document, because a file written by an
    // earlier run may not fit the schema in use now.
    const SettingsCheck check = CheckSettings(text, options_.cacheFile.string(), schema_);
    if (!check.Accepted()) {
        for (const auto& e : check.errors) engine::log::Warning(kClass, "LoadCache", "{}", e);
        engine::log::Warning(kClass, "LoadCache", "{}: ignored; nothing is kept from earlier runs",
                             options_.cacheFile.string());
        return false;
    }
    std::lock_guard guard(mutex_);
    values_ = check.values;
    return true;
}

void RemoteSettingsService::WriteCache(const json& values) const {
    if (options_.cacheFile.empty()) return;
    // The temporary file sits beside the cache, which keeps the rename inside one folder, so a
    // reader sees either the old cache or the new one.
    std::filesystem::path temp = options_.cacheFile;
    temp += ".tmp";
    {
        // The inner block ends the stream's life, so the file is flushed and closed before it is
        // renamed.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << values.dump(2) << '\n';
        if (!out) {
            engine::log::Warning(kClass, "WriteCache",
                                 "{}: cannot be written; the values last for this run only", temp.string());
            return;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temp, options_.cacheFile, ec);  // whole or not at all
    if (ec)
        engine::log::Warning(kClass, "WriteCache", "{}: {}; the values last for this run only",
                             options_.cacheFile.string(), ec.message());
}

void RemoteSettingsService::SetCustomUserId(std::string userId) {
    std::lock_guard guard(mutex_);
    userId_ = std::move(userId);
}

void RemoteSettingsService::SetEnvironmentId(std::string environmentId) {
    std::lock_guard guard(mutex_);
    environmentId_ = std::move(environmentId);
}

std::string RemoteSettingsService::EnvironmentId() const {
    std::lock_guard guard(mutex_);
    return environmentId_;
}

// Each call posts a fetch of its own; calls made close together are not merged, and each raises
// its own completion.
void RemoteSettingsService::FetchConfigs(const std::map<std::string, std::string>&,
                                         const std::map<std::string, std::string>&) {
    scheduler_->Post(options_.fetchDelay, [this] { RunFetch(); });
}

// The url, when set, is the sole source: if that request fails the file is not tried, and the
// fetch ends as refused.
bool RemoteSettingsService::ReadDocument(std::string& text, std::string& source) const {
    if (!options_.url.empty()) {
        source = options_.url;
        std::string error;
        // Parsed again because Options can also be filled in by hand, without the check in
        // Options::Read. When parsing fails, the empty HttpReply has ok false, and the warning
        // shows the parser's error instead of the reply's.
        const auto url = ParseLoopbackUrl(options_.url, error);
        const HttpReply reply = url ? LoopbackGet(*url, options_.timeout, kMaxDocumentBytes) : HttpReply{};
        if (!reply.ok) {
            engine::log::Warning(kClass, "Fetch", "{}: {}", source, url ? reply.error : error);
            return false;
        }
        text = reply.body;
        return true;
    }
    source = options_.file.string();
    std::error_code ec;
    if (!std::filesystem::exists(options_.file, ec)) {
        engine::log::Warning(kClass, "Fetch", "{}: no settings document there", source);
        return false;
    }
    // On failure this form of file_size returns the largest value its type can hold, so an
    // unreadable size also fails the limit test.
    if (std::filesystem::file_size(options_.file, ec) > kMaxDocumentBytes || !ReadFile(options_.file, text)) {
        engine::log::Warning(kClass, "Fetch", "{}: cannot be read (or is larger than {} bytes)", source,
                             kMaxDocumentBytes);
        return false;
    }
    return true;
}

// Runs one fetch from start to finish on the scheduler. Whatever goes wrong while reading or
// checking, the current values stay as they were and the completion is still raised, with an
// origin that tells which case it was.
void RemoteSettingsService::RunFetch() {
    std::string text;
    std::string source;
    ConfigResponse response;
    if (ReadDocument(text, source)) {
        const SettingsCheck check = CheckSettings(text, source, schema_);
        for (const auto& key : check.unknownKeys)
            engine::log::Warning(kClass, "Fetch", "{}: /{}: not a setting of this app; ignored", source, key);
        if (check.Accepted()) {
            {
                // The values and the flag change under one lock, so a reader gets the old set or
                // the new one. The lock ends before WriteCache, so readers do not wait for the
                // disk.
                std::lock_guard guard(mutex_);
                values_ = check.values;
                hasCache_ = true;
            }
            WriteCache(check.values);
            response.requestOrigin = ConfigOrigin::Remote;
        } else {
            for (const auto& e : check.errors) engine::log::Warning(kClass, "Fetch", "{}", e);
        }
    }
    // The origin starts as Default and becomes Remote only on success, so this covers both a
    // document that could not be read and one that was refused.
    if (response.requestOrigin != ConfigOrigin::Remote) {
        std::lock_guard guard(mutex_);
        // hasCache_ is also set by a good fetch in this run, so a later failure reports Cached
        // even if no cache file was there at the start.
        response.requestOrigin = hasCache_ ? ConfigOrigin::Cached : ConfigOrigin::Default;
    }
    if (response.requestOrigin == ConfigOrigin::Cached)
        engine::log::Warning(kClass, "Fetch", "{}: refused; the values kept from the last good fetch stay",
                             source);
    else if (response.requestOrigin == ConfigOrigin::Default)
        engine::log::Warning(kClass, "Fetch", "{}: refused; falling back to the shipped defaults", source);
    // Raised with mutex_ released: it is not recursive, so a handler calling GetInt or another
    // reader would otherwise lock up.
    onFetchCompleted.Raise(response);
}

// Shared by the typed getters. The type test must come before get, which throws on a value it
// cannot convert; a value of the wrong type is treated like a missing key and gives the default.
template <class T, class Check>
T RemoteSettingsService::Read(const std::string& key, T defaultValue, Check isType) const {
    std::lock_guard guard(mutex_);
    const auto it = values_.find(key);
    if (it == values_.end() || !isType(*it)) return defaultValue;
    return it->template get<T>();
}

std::string RemoteSettingsService::GetString(const std::string& key, const std::string& defaultValue) const {
    return Read<std::string>(key, defaultValue, [](const json& v) { return v.is_string(); });
}

std::int32_t RemoteSettingsService::GetInt(const std::string& key, std::int32_t defaultValue) const {
    // The range is tested in 64 bits before narrowing: 3000000000 is above 2147483647, so it gives
    // the default rather than a wrapped number.
    return Read<std::int32_t>(key, defaultValue, [](const json& v) {
        return v.is_number_integer() && v.get<std::int64_t>() >= std::numeric_limits<std::int32_t>::min() &&
               v.get<std::int64_t>() <= std::numeric_limits<std::int32_t>::max();
    });
}

float RemoteSettingsService::GetFloat(const std::string& key, float defaultValue) const {
    // is_number also accepts whole numbers, so a setting written as 2 reads as 2.0.
    return Read<float>(key, defaultValue, [](const json& v) { return v.is_number(); });
}

std::int64_t RemoteSettingsService::GetLong(const std::string& key, std::int64_t defaultValue) const {
    // A value written with a decimal point, such as 5.0, is not an integer to the JSON library and
    // gives the default.
    return Read<std::int64_t>(key, defaultValue, [](const json& v) { return v.is_number_integer(); });
}

bool RemoteSettingsService::GetBool(const std::string& key, bool defaultValue) const {
    return Read<bool>(key, defaultValue, [](const json& v) { return v.is_boolean(); });
}

std::string RemoteSettingsService::GetJson(const std::string& key, const std::string& defaultValue) const {
    std::lock_guard guard(mutex_);
    const auto it = values_.find(key);
    // dump writes JSON, so a text value comes back with its quotes and escapes, unlike from
    // GetString. The default is returned as given.
    return it == values_.end() ? defaultValue : it->dump();
}

}  // namespace Corvane::Services
