// Opening a prefs file: connection settings, checks, layout and loading every row into memory.
#include "PrefsSchema.hpp"
#include "Sqlite.hpp"
#include "engine/log/Log.hpp"
#include "engine/prefs/PrefsStore.hpp"

#include <charconv>
#include <limits>
#include <utility>

namespace engine::prefs {
namespace {

using Connection = std::unique_ptr<sqlite3, detail::ConnectionCloser>;

// How long a statement waits for another connection's lock before it fails as busy, which Classify
// reports as Unavailable.
constexpr int kBusyTimeoutMs = 2000;

// Leaves the store empty, so the result tests as false.
PrefsOpenResult Failed(OpenFailure failure, const std::filesystem::path& file, const std::string& reason) {
    PrefsOpenResult result;
    result.failure = failure;
    result.error = "prefs file '" + file.string() + "' " + reason;
    return result;
}

// Damaged content is worth moving aside; anything else (permissions, I/O, locks) is left alone.
OpenFailure Classify(int code) {
    // The low byte is the primary result code, and extended codes add detail above it: 267 is 11
    // plus 256, so it still counts as SQLITE_CORRUPT.
    switch (code & 0xff) {
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT:
        case SQLITE_FORMAT:
            return OpenFailure::Corrupt;
        default:
            return OpenFailure::Unavailable;
    }
}

// Call this before anything else uses the connection, because the message comes from its latest
// error.
PrefsOpenResult FailedQuery(sqlite3* connection, int code, const std::filesystem::path& file) {
    return Failed(Classify(code), file, "cannot be read: " + sqlite::ErrorMessage(connection));
}

// Converts one row into `out`; false when the stored value does not fit its declared kind.
bool ReadValue(sqlite3_stmt* row, PrefsStore::Value& out) {
    // Relies on the column order of the select: key, kind, value.
    const int kind = sqlite3_column_int(row, 1);
    const int storage = sqlite3_column_type(row, 2);
    if (kind == schema::kString && storage == SQLITE_TEXT) {
        out.emplace<std::string>(sqlite::ColumnText(row, 2));
        return true;
    }
    if (kind == schema::kInt && storage == SQLITE_INTEGER) {
        const sqlite3_int64 number = sqlite3_column_int64(row, 2);
        // Checked before narrowing, so 2147483648 is refused instead of turning into a negative
        // number.
        if (number < std::numeric_limits<std::int32_t>::min() ||
            number > std::numeric_limits<std::int32_t>::max()) {
            return false;
        }
        out.emplace<std::int32_t>(static_cast<std::int32_t>(number));
        return true;
    }
    // SQLite stores a NaN as NULL, so a NULL under the float kind is read back as NaN.
    if (kind == schema::kFloat && (storage == SQLITE_FLOAT || storage == SQLITE_NULL)) {
        out.emplace<float>(storage == SQLITE_NULL ? std::numeric_limits<float>::quiet_NaN()
                                                  : static_cast<float>(sqlite3_column_double(row, 2)));
        return true;
    }
    return false;
}

// PRAGMA user_version always answers with an integer; anything else counts as a layout of 0.
int ParseLayout(std::string_view text) {
    // from_chars leaves this at 0 when the text does not begin with a number.
    int layout = 0;
    std::from_chars(text.data(), text.data() + text.size(), layout);
    return layout;
}

}  // namespace

// The order matters: the lock timeout is set before the first statement, integrity is checked
// before the layout is trusted, and the layout is created before rows are read. Each failure
// returns early and closes the connection.
PrefsOpenResult PrefsStore::Open(const std::filesystem::path& file) {
    // SQLite refuses longer paths with a bare "unable to open database file".
    if (const sqlite3_vfs* vfs = sqlite3_vfs_find(nullptr); vfs != nullptr) {
        std::error_code error;
        // The limit applies to the full path, so a short relative name in a deep folder can still
        // be too long. If no absolute path can be formed, the given one is measured.
        const std::filesystem::path full = std::filesystem::absolute(file, error);
        const std::size_t length = (error ? file : full).string().size();
        // With a limit of 512, a path of 511 characters passes and one of 512 is refused.
        if (length >= static_cast<std::size_t>(vfs->mxPathname))
            return Failed(OpenFailure::Unavailable, file,
                          "cannot be opened: its path is " + std::to_string(length) +
                              " characters long, and the store takes paths shorter than " +
                              std::to_string(vfs->mxPathname) +
                              " (choose a data folder with a shorter path)");
    }
    sqlite3* raw = nullptr;
    const int openCode =
        sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    Connection connection(raw);  // closed on every path, even when opening failed
    if (openCode != SQLITE_OK)
        return Failed(Classify(openCode), file, "cannot be opened: " + sqlite::ErrorMessage(raw));
    sqlite3_busy_timeout(raw, kBusyTimeoutMs);

    // The first statement reads the header, so a file of garbage is refused here.
    int code = SQLITE_OK;
    const std::string journal = sqlite::QueryText(raw, "PRAGMA journal_mode=WAL", code);
    if (code != SQLITE_OK) return FailedQuery(raw, code, file);
    if (journal != "wal") {
        log::Warning("PrefsStore", "Open", "'{}' runs in journal mode '{}' instead of WAL", file.string(),
                     journal);
    }
    // With WAL, FULL syncs the log on every commit, so a commit that returned survives power loss too.
    if ((code = sqlite::Execute(raw, "PRAGMA synchronous=FULL")) != SQLITE_OK)
        return FailedQuery(raw, code, file);

    // Two outcomes are kept apart: a code other than OK means the check could not run, while text
    // other than "ok" describes damage it found.
    const std::string check = sqlite::QueryText(raw, "PRAGMA quick_check", code);
    if (code != SQLITE_OK) return FailedQuery(raw, code, file);
    if (check != "ok") return Failed(OpenFailure::Corrupt, file, "failed its integrity check: " + check);

    const std::string layoutText = sqlite::QueryText(raw, "PRAGMA user_version", code);
    if (code != SQLITE_OK) return FailedQuery(raw, code, file);
    const int layout = ParseLayout(layoutText);
    // A newer layout counts as Unavailable, not Corrupt, so OpenRecovering does not move a good
    // file aside.
    if (layout > schema::kLayoutVersion) {
        return Failed(OpenFailure::Unavailable, file,
                      "has layout " + layoutText + "; this build reads up to " +
                          std::to_string(schema::kLayoutVersion));
    }
    // A newly created file reports layout 0, so it takes this path as an older one does.
    if (layout < schema::kLayoutVersion) {
        if ((code = sqlite::Execute(raw, schema::kCreateLayout)) != SQLITE_OK) {
            // The error text is read first: the rollback, with no transaction begun, replaces it.
            PrefsOpenResult failed = FailedQuery(raw, code, file);
            sqlite::Execute(raw, "ROLLBACK");
            return failed;
        }
    }

    // Preparing fails if a table or column is missing even though the layout number fits, hence
    // Corrupt. Being declared after the connection, the statement is released before the
    // connection closes on an early return.
    const sqlite::Statement select = sqlite::Prepare(raw, schema::kSelectAll);
    if (!select)
        return Failed(OpenFailure::Corrupt, file, "has an unexpected layout: " + sqlite::ErrorMessage(raw));
    ValueMap values;
    while ((code = sqlite3_step(select.get())) == SQLITE_ROW) {
        std::string key(sqlite::ColumnText(select.get(), 0));
        Value value;
        if (ReadValue(select.get(), value)) {
            values.insert_or_assign(std::move(key), std::move(value));
        } else {
            log::Warning("PrefsStore", "Open",
                         "'{}': key '{}' holds a value that does not match its type; ignored", file.string(),
                         key);
        }
    }
    // The loop also ends on a read error. Accepting the rows read so far would make the remaining
    // keys look as if they had never been set.
    if (code != SQLITE_DONE) return FailedQuery(raw, code, file);

    PrefsOpenResult result;
    // The constructor is private, so the store is built here and moved into the optional. It takes
    // over the connection, which stays open for later saves.
    result.store.emplace(PrefsStore(file, std::move(connection), std::move(values)));
    return result;
}

PrefsOpenResult PrefsStore::OpenRecovering(const std::filesystem::path& file) {
    PrefsOpenResult opened = Open(file);
    // Success leaves here too, as its failure is None.
    if (opened.failure != OpenFailure::Corrupt) return opened;

    log::Error("PrefsStore", "OpenRecovering", "{}; moving it aside and starting empty", opened.error);
    // The failed Open has already closed its connection, so the file is not held open here when it
    // is renamed.
    const MoveAsideResult moved = MoveAside(file);
    if (!moved.error.empty()) {
        // The failure stays Corrupt and the text carries both reasons.
        opened.error += "; " + moved.error;
        return opened;
    }
    PrefsOpenResult fresh = Open(file);
    // Set even if the second Open fails, so the caller still learns where the old file went.
    fresh.movedAsideTo = moved.movedTo;
    if (fresh) {
        log::Warning("PrefsStore", "OpenRecovering",
                     "started empty prefs in '{}'; the old file is kept as '{}'", file.string(),
                     moved.movedTo.string());
    }
    return fresh;
}

}  // namespace engine::prefs
