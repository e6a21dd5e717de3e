/*
 * Wraps one SQLite connection whose statements all go through `run`, which prepares, binds, steps
 * and collects rows as strings. SQLite's result codes pass through `check`, which turns failures
 * into exceptions; the transaction template depends on that to roll back.
 */
#include "standins/server/database.h"

#include <sqlite3.h>

#include <stdexcept>

namespace Standins {

Database::Database(const std::filesystem::path& file) : _connection(nullptr, sqlite3_close) {
    sqlite3* connection = nullptr;
    const int opened = sqlite3_open(file.c_str(), &connection);
    // SQLite usually hands back a connection even when opening fails. It is owned before the
    // check, so that it is closed and can still supply the error message.
    _connection.reset(connection);
    check(opened);
    // Its journal files take after it.
    permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    // Set first, so that the later statements also wait up to five seconds for another
    // connection's lock instead of failing at once.
    run("PRAGMA busy_timeout = 5000");
    run("PRAGMA journal_mode = WAL");
    run("PRAGMA synchronous = FULL");
}

std::vector<Database::Row> Database::run(const char* sql, std::initializer_list<Value> values) {
    sqlite3_stmt* statement = nullptr;
    check(sqlite3_prepare_v2(_connection.get(), sql, -1, &statement, nullptr));
    // Finalizes the statement on every way out, including a throw from `check` while binding or
    // stepping.
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, sqlite3_finalize);

    int index = 0;
    for (const Value& value : values) {
        // Parameters count from 1, hence `++index` before use. `SQLITE_STATIC` makes no copy of
        // the text, so the caller's views must stay valid until this call returns.
        if (const auto* text = std::get_if<std::string_view>(&value))
            check(sqlite3_bind_text64(statement, ++index, text->data(), text->size(), SQLITE_STATIC,
                                      SQLITE_UTF8));
        else
            check(sqlite3_bind_int64(statement, ++index, std::get<std::int64_t>(value)));
    }

    std::vector<Row> rows;
    int result = SQLITE_OK;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
        Row& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(statement); ++column) {
            // The pointer is fetched before the length, because fetching it may convert the value:
            // an integer 42 arrives as "42". NULL gives a null pointer and length 0, hence an
            // empty string.
            const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
            row.emplace_back(bytes, bytes + sqlite3_column_bytes(statement, column));
        }
    }
    check(result);
    return rows;
}

void Database::rollBack() {
    // Some failures, such as a full disk, have ended the transaction already.
    if (!sqlite3_get_autocommit(_connection.get()))
        run("ROLLBACK");
}

void Database::check(int result) const {
    if (result != SQLITE_OK && result != SQLITE_DONE)
        throw std::runtime_error(std::string("The local server's database failed: ") +
                                 sqlite3_errmsg(_connection.get()));
}

} // namespace Standins
