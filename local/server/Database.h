// A thin wrapper of SQLite. Failures throw std::runtime_error.
#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

namespace vardel::server {

class Database {
public:
    using Parameters = std::initializer_list<std::string_view>;

    // Opens or creates the database in a folder; with no folder, in memory.
    explicit Database(const std::string& folder);

    // Runs one statement and returns the first column of its rows.
    std::vector<std::string> run(const char* sql, Parameters parameters = {});
    std::optional<std::string> first(const char* sql, Parameters parameters = {});
    // Undoes the open transaction, if there is one.
    void roll_back() noexcept;
    bool in_memory() const;

private:
    [[noreturn]] void fail() const;

    std::string path_;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> handle_;
};

}  // namespace vardel::server
