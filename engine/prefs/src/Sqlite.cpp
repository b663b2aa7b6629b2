/*
 * Wraps the SQLite calls behind the prefs store, handing back owned statements, result codes and
 * text. Prepare gives a Statement that finalizes itself; QueryText builds on it and on ColumnText.
 * Failures show up as a null statement or a result code, and ErrorMessage then reads the details
 * from the connection.
 */
#include "Sqlite.hpp"

#include "engine/prefs/PrefsStore.hpp"

namespace engine::prefs {

void detail::ConnectionCloser::operator()(sqlite3* connection) const noexcept {
    sqlite3_close_v2(connection);
}

namespace sqlite {

Statement Prepare(sqlite3* connection, std::string_view sql) {
    sqlite3_stmt* raw = nullptr;
    sqlite3_prepare_v2(connection, sql.data(), static_cast<int>(sql.size()), &raw, nullptr);
    return Statement(raw);
}

int Execute(sqlite3* connection, const char* sql) {
    return sqlite3_exec(connection, sql, nullptr, nullptr, nullptr);
}

std::string QueryText(sqlite3* connection, std::string_view sql, int& code) {
    const Statement statement = Prepare(connection, sql);
    if (!statement) {
        code = sqlite3_errcode(connection);
        return {};
    }
    code = sqlite3_step(statement.get());
    if (code == SQLITE_ROW) {
        code = SQLITE_OK;
        // Copied into a string because the column's memory belongs to the statement, which is
        // finalized on return.
        return std::string(ColumnText(statement.get(), 0));
    }
    if (code == SQLITE_DONE) code = SQLITE_OK;
    return {};
}

std::string_view ColumnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    if (text == nullptr) return {};
    // The length is asked for after the text, so it counts the bytes of the UTF-8 form just
    // fetched.
    return {text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column))};
}

int BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    // A non-null pointer even for empty text, so the value binds as '' rather than NULL.
    return sqlite3_bind_text64(statement, index, text.empty() ? "" : text.data(), text.size(), SQLITE_STATIC,
                               SQLITE_UTF8);
}

std::string ErrorMessage(sqlite3* connection) {
    return connection == nullptr ? std::string("out of memory") : std::string(sqlite3_errmsg(connection));
}

}  // namespace sqlite
}  // namespace engine::prefs
