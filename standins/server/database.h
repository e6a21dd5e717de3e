#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace Standins {

/// One SQLite connection, for one thread at a time. Failures throw `std::runtime_error`.
class Database {
public:
    using Value = std::variant<std::int64_t, std::string_view>;
    using Row = std::vector<std::string>;

    explicit Database(const std::filesystem::path& file);

    /// Runs one statement with `values` bound to its question marks.
    std::vector<Row> run(const char* sql, std::initializer_list<Value> values = {});

    /// Commits what `work` did and returns its result; undoes all of it if it throws.
    template <typename Work>
    auto transaction(Work work) {
        run("BEGIN IMMEDIATE");
        try {
            auto result = work();
            run("COMMIT");
            return result;
        } catch (...) {
            rollBack();
            throw;
        }
    }

private:
    void rollBack();
    void check(int result) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
};

} // namespace Standins
