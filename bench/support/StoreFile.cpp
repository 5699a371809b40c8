/*
 * Holds one SQLite connection for the object's lifetime and carries rows of the entries table
 * between the file and memory. Rows copies entries out along with their storage type, and Insert
 * binds each value by that type. Statements finalize themselves when they leave scope, also on a
 * throw, and so before the connection closes.
 */
#include "bench/support/StoreFile.h"

#include <sqlite3.h>

#include <stdexcept>

namespace hearthmere {
namespace {

using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

Statement Prepare(sqlite3* connection, const char* sql) {
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(connection, sql, -1, &statement, nullptr) != SQLITE_OK)
    throw std::runtime_error(sqlite3_errmsg(connection));
  return {statement, sqlite3_finalize};
}

}  // namespace

StoreFile::StoreFile(const std::filesystem::path& file) : connection_(nullptr, sqlite3_close) {
  sqlite3* connection = nullptr;
  const int code = sqlite3_open(file.c_str(), &connection);
  // SQLite mostly hands out a connection even when opening fails, so it is owned before the code
  // is checked and the throw still closes it.
  connection_.reset(connection);
  if (code != SQLITE_OK) throw std::runtime_error(sqlite3_errstr(code));
}

std::vector<StoreRow> StoreFile::Rows(const std::string& pattern) {
  const Statement select = Prepare(connection_.get(), "SELECT key, value FROM entries WHERE key LIKE ?1");
  sqlite3_bind_text(select.get(), 1, pattern.c_str(), -1, SQLITE_STATIC);
  std::vector<StoreRow> rows;
  while (sqlite3_step(select.get()) == SQLITE_ROW) {
    const auto text = [&](int column) {
      return std::string(reinterpret_cast<const char*>(sqlite3_column_text(select.get(), column)));
    };
    // The type is asked for before the value is fetched, since SQLite leaves it undefined after a
    // conversion.
    const int type = sqlite3_column_type(select.get(), 1);
    rows.push_back(
        {text(0), type, type == SQLITE_TEXT ? text(1) : "", sqlite3_column_double(select.get(), 1)});
  }
  return rows;
}

void StoreFile::Clear() { Run("DROP TABLE IF EXISTS entries"); }

void StoreFile::Insert(const std::vector<StoreRow>& rows) {
  // As the game's store writes: one transaction, which makes the table if need be.
  Run("BEGIN IMMEDIATE; CREATE TABLE IF NOT EXISTS entries(key TEXT PRIMARY KEY, value)");
  const Statement insert = Prepare(connection_.get(), "INSERT INTO entries VALUES(?1, ?2)");
  sqlite3_stmt* statement = insert.get();
  for (const StoreRow& row : rows) {
    // SQLITE_STATIC makes SQLite keep the pointer without copying, so the rows must stay unchanged
    // until the step is done.
    sqlite3_bind_text(statement, 1, row.key.c_str(), -1, SQLITE_STATIC);
    if (row.type == SQLITE_TEXT) {
      sqlite3_bind_text(statement, 2, row.text.c_str(), -1, SQLITE_STATIC);
    } else if (row.type == SQLITE_INTEGER) {
      sqlite3_bind_int(statement, 2, static_cast<int>(row.number));
    } else {
      sqlite3_bind_double(statement, 2, row.number);
    }
    if (sqlite3_step(statement) != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(connection_.get()));
    // A statement must be reset before it can be bound again for the next row.
    sqlite3_reset(statement);
  }
  Run("COMMIT");
}

void StoreFile::Run(const char* sql) {
  if (sqlite3_exec(connection_.get(), sql, nullptr, nullptr, nullptr) != SQLITE_OK)
    throw std::runtime_error(sqlite3_errmsg(connection_.get()));
}

}  // namespace hearthmere
