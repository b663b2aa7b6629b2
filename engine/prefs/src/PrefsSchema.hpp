#pragma once
// The table behind the prefs store. One row per key; `kind` says which type `value` holds. `value`
// has no declared type, so SQLite keeps each value exactly as bound (no text-to-number conversion).
// A NaN float is stored as NULL, which SQLite does for NaN anyway, and read back as NaN.

namespace engine::prefs::schema {

inline constexpr int kLayoutVersion = 1;

enum Kind : int { kString = 1, kInt = 2, kFloat = 3 };

// Run on a file whose layout is older than kLayoutVersion (a new file has 0).
inline constexpr const char* kCreateLayout =
    "BEGIN IMMEDIATE;"
    "CREATE TABLE IF NOT EXISTS prefs ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " kind INTEGER NOT NULL CHECK (kind IN (1, 2, 3)),"
    " value);"
    "PRAGMA user_version = 1;"
    "COMMIT";

inline constexpr const char* kSelectAll = "SELECT key, kind, value FROM prefs";
inline constexpr const char* kUpsert =
    "INSERT INTO prefs (key, kind, value) VALUES (?1, ?2, ?3)"
    " ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value";
inline constexpr const char* kDeleteOne = "DELETE FROM prefs WHERE key = ?1";
inline constexpr const char* kDeleteAll = "DELETE FROM prefs";

}  // namespace engine::prefs::schema
