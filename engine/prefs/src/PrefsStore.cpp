// The in-memory view and Save. Every setter records the change in `pending_`; Save replays it.
#include "engine/prefs/PrefsStore.hpp"

#include "PrefsSchema.hpp"
#include "Sqlite.hpp"
#include "engine/log/Log.hpp"

#include <bit>
#include <cassert>
#include <utility>

namespace engine::prefs {
namespace {

// Floats compare by bits so that 0.0 -> -0.0 counts as a change and NaN equals itself.
bool SameValue(const PrefsStore::Value& a, const PrefsStore::Value& b) {
    // A change of type alone counts as a change: int 1 and float 1.0 differ here. This check also
    // guarantees that `b` holds a float when std::get runs below.
    if (a.index() != b.index()) return false;
    if (const float* first = std::get_if<float>(&a)) {
        return std::bit_cast<std::uint32_t>(*first) == std::bit_cast<std::uint32_t>(std::get<float>(b));
    }
    return a == b;
}

// Fills parameters 2 (kind) and 3 (value) of kUpsert; the caller binds the key as parameter 1.
// Text is bound without a copy, so `value` must stay alive and unchanged until the statement has
// been stepped.
int BindValue(sqlite3_stmt* statement, const PrefsStore::Value& value) {
    if (const auto* text = std::get_if<std::string>(&value)) {
        sqlite3_bind_int(statement, 2, schema::kString);
        return sqlite::BindText(statement, 3, *text);
    }
    if (const auto* number = std::get_if<std::int32_t>(&value)) {
        sqlite3_bind_int(statement, 2, schema::kInt);
        return sqlite3_bind_int(statement, 3, *number);
    }
    sqlite3_bind_int(statement, 2, schema::kFloat);
    return sqlite3_bind_double(statement, 3, static_cast<double>(std::get<float>(value)));
}

// Runs a bound statement and readies it for the next key. Clearing the bindings also drops the
// pointers into the caller's text. SQLITE_DONE becomes SQLITE_OK so that callers test for one
// success code.
int StepOnce(sqlite3_stmt* statement) {
    const int code = sqlite3_step(statement);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return code == SQLITE_DONE ? SQLITE_OK : code;
}

}  // namespace

// The given values go straight into `values_`, bypassing Set, so they aren't recorded as pending
// changes.
PrefsStore::PrefsStore(std::filesystem::path file,
                       std::unique_ptr<sqlite3, detail::ConnectionCloser> connection, ValueMap values)
    : file_(std::move(file)), connection_(std::move(connection)), values_(std::move(values)) {}

void PrefsStore::Set(std::string_view key, Value value) {
    assert(connection_ && "used a moved-from PrefsStore");
    const auto current = values_.find(key);
    if (current != values_.end() && SameValue(current->second, value)) return;  // nothing to save
    // Copied here, before `value` is moved from below. A key keeps only its latest change: setting
    // 1 and then 2 leaves a single pending 2.
    pending_.insert_or_assign(std::string(key), value);
    if (current != values_.end()) {
        current->second = std::move(value);
    } else {
        values_.emplace(std::string(key), std::move(value));
    }
}

void PrefsStore::SetString(std::string_view key, std::string_view value) {
    Set(key, Value(std::string(value)));
}
void PrefsStore::SetInt(std::string_view key, std::int32_t value) {
    Set(key, Value(value));
}
void PrefsStore::SetFloat(std::string_view key, float value) {
    Set(key, Value(value));
}

std::string PrefsStore::GetString(std::string_view key, std::string_view fallback) const {
    const auto found = values_.find(key);
    if (found != values_.end()) {
        // A value held under another type gives the fallback too. Nothing is converted: for a key
        // holding int 5, GetString returns `fallback`, not the text of the number.
        if (const auto* text = std::get_if<std::string>(&found->second)) return *text;
    }
    return std::string(fallback);
}

std::int32_t PrefsStore::GetInt(std::string_view key, std::int32_t fallback) const {
    const auto found = values_.find(key);
    if (found != values_.end()) {
        if (const auto* number = std::get_if<std::int32_t>(&found->second)) return *number;
    }
    return fallback;
}

float PrefsStore::GetFloat(std::string_view key, float fallback) const {
    const auto found = values_.find(key);
    if (found != values_.end()) {
        if (const auto* number = std::get_if<float>(&found->second)) return *number;
    }
    return fallback;
}

bool PrefsStore::HasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

void PrefsStore::DeleteKey(std::string_view key) {
    assert(connection_ && "used a moved-from PrefsStore");
    const auto found = values_.find(key);
    if (found == values_.end()) return;  // not on disk either, or its deletion is already pending
    values_.erase(found);
    // An empty optional marks a deletion and replaces any unsaved value for the key. If the key
    // never reached the file, the DELETE simply matches no row.
    pending_.insert_or_assign(std::string(key), std::nullopt);
}

void PrefsStore::DeleteAll() {
    assert(connection_ && "used a moved-from PrefsStore");
    values_.clear();
    pending_.clear();
    pendingDeleteAll_ = true;
}

bool PrefsStore::HasUnsavedChanges() const {
    return pendingDeleteAll_ || !pending_.empty();
}

bool PrefsStore::Save() {
    assert(connection_ && "used a moved-from PrefsStore");
    if (!HasUnsavedChanges()) return true;
    if (!WritePending()) {
        // Logged before the rollback, because ROLLBACK is itself a call on this connection and
        // would replace the error message.
        log::Error("PrefsStore", "Save", "cannot save prefs file '{}': {}; changes stay pending",
                   file_.string(), sqlite::ErrorMessage(connection_.get()));
        // Ends a transaction that failed midway, so the next Save can begin one. If none was open,
        // ROLLBACK just returns an error, which is ignored.
        sqlite::Execute(connection_.get(), "ROLLBACK");
        return false;
    }
    pending_.clear();
    pendingDeleteAll_ = false;
    return true;
}

// One transaction: either every pending change reaches the file or none does.
bool PrefsStore::WritePending() {
    sqlite3* connection = connection_.get();
    const sqlite::Statement upsert = sqlite::Prepare(connection, schema::kUpsert);
    const sqlite::Statement remove = sqlite::Prepare(connection, schema::kDeleteOne);
    if (!upsert || !remove) return false;
    // Takes the write lock up front, so a competing writer makes Save fail here rather than
    // partway through the changes.
    if (sqlite::Execute(connection, "BEGIN IMMEDIATE") != SQLITE_OK) return false;
    // Must come before the loop: after DeleteAll and SetInt("a", 1) the table ends with just that
    // row, while the other order would lose it.
    if (pendingDeleteAll_ && sqlite::Execute(connection, schema::kDeleteAll) != SQLITE_OK) return false;
    for (const auto& [key, change] : pending_) {
        sqlite3_stmt* statement = change ? upsert.get() : remove.get();
        if (sqlite::BindText(statement, 1, key) != SQLITE_OK) return false;
        if (change && BindValue(statement, *change) != SQLITE_OK) return false;
        if (StepOnce(statement) != SQLITE_OK) return false;
    }
    return sqlite::Execute(connection, "COMMIT") == SQLITE_OK;
}

}  // namespace engine::prefs
