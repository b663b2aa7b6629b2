#pragma once
/// Persistent player preferences: string, 32-bit integer and float values under text keys, kept in
/// one SQLite file.
///
/// Setters change the in-memory view at once; Save() writes every pending change in one transaction
/// (WAL journal, synchronous=FULL), so a process killed at any moment leaves the file as it was after
/// some whole Save. Dropping the store without Save() discards unsaved changes. Not thread-safe: use
/// one store from one thread.

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;

namespace engine::prefs {

struct PrefsOpenResult;
struct MoveAsideResult;

namespace detail {
struct ConnectionCloser {
    void operator()(sqlite3* connection) const noexcept;
};
}  // namespace detail

class PrefsStore {
  public:
    using Value = std::variant<std::string, std::int32_t, float>;

    /// Opens or creates `file` and loads every value into memory. The folder must exist.
    /// Never throws; a file that cannot be used gives an error naming it (see PrefsOpenResult).
    static PrefsOpenResult Open(const std::filesystem::path& file);

    /// Like Open, but a corrupt file is moved aside (see MoveAside) and a fresh store opened in its
    /// place; the result then names where the old file went. Other failures are returned as is.
    static PrefsOpenResult OpenRecovering(const std::filesystem::path& file);

    /// Renames `file` (and its -wal and -shm companions, when present) to
    /// "<name>.corrupt-<UTC yyyymmdd-hhmmss>[-n]" in the same folder, so nothing is lost.
    static MoveAsideResult MoveAside(const std::filesystem::path& file);

    PrefsStore(PrefsStore&&) noexcept = default;
    PrefsStore& operator=(PrefsStore&&) noexcept = default;
    PrefsStore(const PrefsStore&) = delete;
    PrefsStore& operator=(const PrefsStore&) = delete;
    ~PrefsStore() = default;

    /// Each setter replaces any value under `key`, whatever its type.
    void SetString(std::string_view key, std::string_view value);
    void SetInt(std::string_view key, std::int32_t value);
    void SetFloat(std::string_view key, float value);

    /// Each getter returns `fallback` when `key` is missing or holds another type.
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    std::int32_t GetInt(std::string_view key, std::int32_t fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0.0f) const;

    bool HasKey(std::string_view key) const;
    /// Calls `visit` with every key and its value (unsaved changes included), in key order.
    template <class Visit>
    void ForEach(Visit&& visit) const {
        for (const auto& [key, value] : values_) visit(std::string_view(key), value);
    }
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Writes pending changes in one transaction. On failure logs an error naming the file, keeps
    /// the changes pending (a later Save retries them) and returns false.
    bool Save();
    bool HasUnsavedChanges() const;

    const std::filesystem::path& File() const { return file_; }

  private:
    using ValueMap = std::map<std::string, Value, std::less<>>;

    PrefsStore(std::filesystem::path file, std::unique_ptr<sqlite3, detail::ConnectionCloser> connection,
               ValueMap values);
    void Set(std::string_view key, Value value);
    bool WritePending();

    std::filesystem::path file_;
    std::unique_ptr<sqlite3, detail::ConnectionCloser> connection_;
    ValueMap values_;
    // Changes since the last Save: a value to write, or nullopt for a key to delete.
    std::map<std::string, std::optional<Value>, std::less<>> pending_;
    bool pendingDeleteAll_ = false;
};

/// Why a file could not be opened.
enum class OpenFailure {
    None,
    Corrupt,      ///< Not a usable prefs database; MoveAside lets the caller start empty.
    Unavailable,  ///< Cannot be opened or read now (permissions, missing folder, I/O, newer layout);
                  ///< the file is left alone.
};

struct PrefsOpenResult {
    std::optional<PrefsStore> store;  ///< Set on success.
    OpenFailure failure = OpenFailure::None;
    std::string error;                   ///< Names the file and the reason; empty on success.
    std::filesystem::path movedAsideTo;  ///< Set when OpenRecovering moved a corrupt file away.

    explicit operator bool() const { return store.has_value(); }
};

struct MoveAsideResult {
    std::filesystem::path movedTo;  ///< The new name of the main file; empty on failure.
    std::string error;              ///< Names the file and the reason; empty on success.
};

}  // namespace engine::prefs
