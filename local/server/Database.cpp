/*
 * Owns one SQLite connection and runs statements that take text and return text. The constructor
 * opens the file, limits its permissions and creates the tables through run(), on which first() is
 * also built. Failures to open, prepare or step end in fail(), which throws with the connection's
 * own message.
 */
#include "server/Database.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include <filesystem>
#include <stdexcept>

namespace vardel::server {
namespace {

constexpr char kInMemory[] = ":memory:";
constexpr int kBusyMilliseconds = 2000;

// These run at each start, so they must do no harm when repeated. Each entry holds a single
// statement, because run() compiles only the first one in its text.
constexpr const char* kSetUp[] = {
    "PRAGMA journal_mode = WAL",
    "PRAGMA synchronous = NORMAL",
    "CREATE TABLE IF NOT EXISTS players (id INTEGER PRIMARY KEY, nickname TEXT UNIQUE, state TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS accounts (name TEXT PRIMARY KEY, password_hash TEXT NOT NULL, player TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS devices (uuid_hash TEXT PRIMARY KEY, player TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS sessions (player TEXT PRIMARY KEY, key TEXT NOT NULL)",
};

}  // namespace

Database::Database(const std::string& folder)
    : path_(folder.empty() ? kInMemory : folder + "/server.db"), handle_(nullptr, sqlite3_close) {
    namespace fs = std::filesystem;
    std::error_code ignored;  // Opening reports what matters.
    if (!in_memory()) fs::create_directories(folder, ignored);
    sqlite3* handle = nullptr;
    const int status = sqlite3_open(path_.c_str(), &handle);
    // SQLite usually returns a handle even when opening fails. Taking ownership before the check
    // lets fail() read its message and still gets it closed.
    handle_.reset(handle);
    if (status != SQLITE_OK) fail();
    // The file holds the session keys.
    if (!in_memory()) fs::permissions(path_, fs::perms::owner_read | fs::perms::owner_write, ignored);
    // Waits up to two seconds for another connection's lock instead of failing at once. It comes
    // before the set-up statements because they may need locks too.
    sqlite3_busy_timeout(handle, kBusyMilliseconds);
    for (const char* sql : kSetUp) run(sql);
}

std::vector<std::string> Database::run(const char* sql, Parameters parameters) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(handle_.get(), sql, -1, &statement, nullptr) != SQLITE_OK) fail();
    // Finalizes the statement on every way out, including the throw from fail() below.
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, sqlite3_finalize);
    int index = 0;
    for (const std::string_view text : parameters) {
        // SQLITE_STATIC means that SQLite does not copy the text; the caller's arguments outlive
        // this call, so the views stay valid. Parameters count from 1, hence the increment first.
        sqlite3_bind_text(statement, ++index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
    }
    std::vector<std::string> column;
    int status = SQLITE_OK;
    while ((status = sqlite3_step(statement)) == SQLITE_ROW) {
        // A NULL is skipped, so the result can be shorter than the number of rows, and first()
        // treats a NULL like no row.
        if (const auto* text = sqlite3_column_text(statement, 0)) {
            column.emplace_back(reinterpret_cast<const char*>(text));
        }
    }
    if (status != SQLITE_DONE) fail();
    return column;
}

std::optional<std::string> Database::first(const char* sql, Parameters parameters) {
    const auto column = run(sql, parameters);
    return column.empty() ? std::nullopt : std::optional(column.front());
}

void Database::roll_back() noexcept {
    // Autocommit is off only while a transaction is open, so calling this after a commit does
    // nothing.
    if (!sqlite3_get_autocommit(handle_.get())) sqlite3_exec(handle_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

bool Database::in_memory() const {
    return path_ == kInMemory;
}

void Database::fail() const {
    throw std::runtime_error(fmt::format("cannot use the database {}: {}", path_, sqlite3_errmsg(handle_.get())));
}

}  // namespace vardel::server
