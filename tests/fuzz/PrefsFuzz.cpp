// Preferences read from a store someone else wrote: rows of any key, declared kind and stored
// value, under layout version 0 or 1. Opening never fails on values, the game's typed reads take
// what fits their type, and a save and reopen gives back exactly what was read.
#include "engine/log/LogSetup.hpp"
#include "tools/EPrefsKey.hpp"
#include "tools/PrefsController.hpp"

#include <fuzzer/FuzzedDataProvider.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <variant>

namespace {
using Corvane::Tools::EPrefsKey;
using Corvane::Tools::PrefsController;
using Value = engine::prefs::PrefsStore::Value;

constexpr EPrefsKey kKeys[] = {EPrefsKey::app_user_id,
                               EPrefsKey::app_remote_config,
                               EPrefsKey::game_tutor_complete,
                               EPrefsKey::game_level_complete,
                               EPrefsKey::player_money,
                               EPrefsKey::player_level_current,
                               EPrefsKey::settings_vibration_enable};
// Used both for writing rows and for reading them, so that fuzzed rows often land on keys the
// reads ask for. They cover no postfix, small numbers, a negative one and the largest 32-bit int.
constexpr const char* kPostfixes[] = {"", "0", "1", "2", "-1", "2147483647"};

// Prefers the memory-backed /dev/shm, as the store is rebuilt for every input. The process id
// keeps fuzzers running side by side out of each other's files.
std::filesystem::path Folder() {
    const std::filesystem::path base =
        std::filesystem::exists("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
    return base / ("pilfero-fuzz-prefs-" + std::to_string(::getpid()));
}

// A store that cannot be written ends the run, so a broken setup is not mistaken for an input that
// passed.
void Exec(sqlite3* db, const std::string& sql) {
    char* message = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
        std::fprintf(stderr, "cannot write the fuzzed store: %s\n", message != nullptr ? message : "?");
        std::abort();
    }
}

// A key of the game (often with a postfix) or any text.
std::string Key(FuzzedDataProvider& in) {
    if (in.ConsumeBool()) return in.ConsumeRandomLengthString(64);
    const EPrefsKey key = in.PickValueInArray(kKeys);
    return PrefsController::GetKey(key, in.PickValueInArray(kPostfixes));
}

// Uses up the whole input. An empty input still gives a valid store, with no rows and layout
// version 0.
void WriteStore(const std::filesystem::path& file, FuzzedDataProvider& in) {
    sqlite3* db = nullptr;
    if (sqlite3_open(file.c_str(), &db) != SQLITE_OK) std::abort();
    // The value column has no declared type, so SQLite keeps each value in the type it was bound
    // with.
    Exec(db, "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)");
    Exec(db, "PRAGMA user_version = " + std::to_string(in.ConsumeIntegralInRange<int>(0, 1)));
    // One transaction for the rows: the store under test is what is read, not these writes.
    Exec(db, "BEGIN");
    sqlite3_stmt* insert = nullptr;
    // A key drawn twice replaces the earlier row, so duplicates do not break the primary key.
    sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?1, ?2, ?3)", -1, &insert,
                       nullptr);
    // Key takes at least one byte each round, so the loop ends. When the bytes run out in the
    // middle of a row, the provider returns the lowest value of each range and the row is still
    // written.
    while (in.remaining_bytes() > 0) {
        const std::string key = Key(in);
        sqlite3_bind_text(insert, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        // Drawn apart from the stored type below, so a row may declare one kind and hold another.
        sqlite3_bind_int(insert, 2, in.ConsumeIntegralInRange<int>(0, 4));
        switch (in.ConsumeIntegralInRange<int>(0, 4)) {
            case 0:
                sqlite3_bind_null(insert, 3);
                break;
            case 1:
                sqlite3_bind_int64(insert, 3, in.ConsumeIntegral<sqlite3_int64>());
                break;
            case 2:
                sqlite3_bind_double(insert, 3, in.ConsumeFloatingPoint<double>());
                break;
            case 3: {
                const std::string text = in.ConsumeRandomLengthString(256);
                // SQLITE_TRANSIENT makes SQLite copy the bytes, which it needs because text is
                // gone before sqlite3_step runs. The explicit length keeps zero bytes inside the
                // text.
                sqlite3_bind_text(insert, 3, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
                break;
            }
            default: {
                const std::string blob = in.ConsumeRandomLengthString(64);
                sqlite3_bind_blob(insert, 3, blob.data(), static_cast<int>(blob.size()), SQLITE_TRANSIENT);
                break;
            }
        }
        sqlite3_step(insert);
        // Makes the statement ready to run again. Old bindings survive a reset, but every round
        // binds all three parameters anew.
        sqlite3_reset(insert);
    }
    // Has to come before sqlite3_close, which refuses to close a connection that still has a
    // prepared statement.
    sqlite3_finalize(insert);
    Exec(db, "COMMIT");
    sqlite3_close(db);
}

bool Same(const Value& a, const Value& b) {
    // A change of type counts as a difference, even between an int 1 and a float 1. It also
    // guarantees that the std::get below finds a float.
    if (a.index() != b.index()) return false;
    if (const float* x = std::get_if<float>(&a)) {
        const float y = std::get<float>(b);
        // NaN is not equal to itself, so a plain == would report a NaN that came back intact as a
        // change.
        return (std::isnan(*x) && std::isnan(y)) || *x == y;
    }
    return a == b;
}

// Copies keys and values out, so the result outlives Close. The map sorts by key, so two snapshots
// line up whatever order the store visits its rows in. Without an open store the result is empty.
std::map<std::string, Value> Snapshot() {
    std::map<std::string, Value> values;
    if (const auto* store = PrefsController::OpenStore())
        store->ForEach([&](std::string_view key, const Value& value) { values.emplace(key, value); });
    return values;
}

// Every read the game makes, under every postfix it uses.
void ReadAsTheGameDoes() {
    // Makes five reads for each of 7 keys and 6 postfixes, 210 in all, whatever kind a row
    // declares. The results are dropped, as the point is that no read crashes on a value of
    // another type.
    for (EPrefsKey key : kKeys) {
        for (const char* postfix : kPostfixes) {
            (void)PrefsController::GetString(key, postfix, "default");
            (void)PrefsController::GetInt(key, postfix, 7);
            (void)PrefsController::GetFloat(key, postfix, 0.5f);
            (void)PrefsController::GetBool(key, postfix, true);
            (void)PrefsController::HasKey(key, postfix);
        }
    }
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Setting the variable to anything, even an empty value, keeps the log on.
    if (std::getenv("PILFERO_FUZZ_LOG") == nullptr) {
        engine::log::Options options;
        options.level = engine::log::Level::Off;
        engine::log::Configure(options);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path folder = Folder();
    // Clears what the previous input left behind. With the old file still there, CREATE TABLE
    // would fail and abort the run.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / "prefs.sqlite";
    FuzzedDataProvider in(data, size);
    WriteStore(file, in);

    // Rows may hold anything, but the table layout is always valid, so a refusal here is a
    // failure.
    if (!PrefsController::Open(file)) {
        std::fprintf(stderr, "a store with a valid layout did not open\n");
        std::abort();
    }
    ReadAsTheGameDoes();
    // The settings write the vibration switch back as they read it, saved at once.
    PrefsController::SetBool(EPrefsKey::settings_vibration_enable,
                             PrefsController::GetBool(EPrefsKey::settings_vibration_enable, true), true);
    // Taken after the vibration switch is written, so both snapshots include it.
    const auto read = Snapshot();
    // Saving and reopening loses or changes nothing.
    PrefsController::Save();
    // Closed before the second Open, so that the next snapshot comes from the saved file.
    PrefsController::Close();
    if (!PrefsController::Open(file)) std::abort();
    const auto reopened = Snapshot();
    PrefsController::Close();
    // Checked first because the loop below stops only at the end of read; a shorter reopened would
    // be walked past its end.
    if (read.size() != reopened.size()) std::abort();
    for (auto a = read.begin(), b = reopened.begin(); a != read.end(); ++a, ++b)
        if (a->first != b->first || !Same(a->second, b->second)) std::abort();
    return 0;
}
