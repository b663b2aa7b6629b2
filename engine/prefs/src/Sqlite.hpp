#pragma once
// Small RAII helpers over the SQLite C interface, used by the prefs store only.

#include <sqlite3.h>

#include <memory>
#include <string>
#include <string_view>

namespace engine::prefs::sqlite {

struct StatementFinalizer {
    void operator()(sqlite3_stmt* statement) const noexcept { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

/// Compiles one statement; null on failure (the connection then holds the error message).
Statement Prepare(sqlite3* connection, std::string_view sql);

/// Runs statements that return no rows needed by the caller. Returns SQLITE_OK or the error code.
int Execute(sqlite3* connection, const char* sql);

/// Runs a statement and returns the text of its first column in its first row ("" when none).
/// `code` receives SQLITE_OK or the error code.
std::string QueryText(sqlite3* connection, std::string_view sql, int& code);

/// Text of a column, embedded NUL bytes included.
std::string_view ColumnText(sqlite3_stmt* statement, int column);

/// Binds `text` without copying it; it must outlive the step.
int BindText(sqlite3_stmt* statement, int index, std::string_view text);

/// The connection's last error message, or a fixed text when there is no connection.
std::string ErrorMessage(sqlite3* connection);

}  // namespace engine::prefs::sqlite
