#include "platform/store/Database.h"

#include <sqlite3.h>

#include <algorithm>
#include <fstream>
#include <utility>
#include <vector>

namespace platform::store {
namespace {

constexpr int kBusyMilliseconds = 250;
constexpr size_t kPageSize = 4096;
constexpr int kSalvageAttempts = 8192;
constexpr int kAttemptsPerStride = 512;

/// The kind of a result, without the detail of an extended code.
int Primary(int code) { return code & 0xff; }

void Check(int code) {
  if (Primary(code) != SQLITE_OK && code != SQLITE_ROW && code != SQLITE_DONE) throw DatabaseError(code);
}

void Execute(sqlite3* connection, const char* sql) {
  Check(sqlite3_exec(connection, sql, nullptr, nullptr, nullptr));
}

/// A prepared statement. Bound texts must outlive its steps.
class Statement {
 public:
  Statement(sqlite3* connection, const char* sql) {
    Check(sqlite3_prepare_v2(connection, sql, -1, &statement_, nullptr));
  }
  Statement(const Statement&) = delete;
  ~Statement() { sqlite3_finalize(statement_); }

  void Bind(int index, std::monostate) { Check(sqlite3_bind_null(statement_, index)); }
  void Bind(int index, int value) { Check(sqlite3_bind_int(statement_, index, value)); }
  void Bind(int index, sqlite3_int64 value) { Check(sqlite3_bind_int64(statement_, index, value)); }
  void Bind(int index, float value) { Check(sqlite3_bind_double(statement_, index, value)); }
  void Bind(int index, std::string_view text) {
    Check(sqlite3_bind_text64(statement_, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8));
  }

  bool NextRow() {
    const int code = sqlite3_step(statement_);
    Check(code);
    return code == SQLITE_ROW;
  }

  void Run() {
    NextRow();
    sqlite3_reset(statement_);
  }

  sqlite3_int64 Integer(int column) { return sqlite3_column_int64(statement_, column); }

  std::string_view Text(int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    return {text, static_cast<size_t>(sqlite3_column_bytes(statement_, column))};
  }

  /// What the store cannot have written reads as nothing.
  Value Get(int column) {
    switch (sqlite3_column_type(statement_, column)) {
      case SQLITE_INTEGER:
        // A number beyond an int is kept as its digits, which read as no int.
        return std::in_range<int>(Integer(column)) ? Value(static_cast<int>(Integer(column)))
                                                   : Value(std::to_string(Integer(column)));
      case SQLITE_FLOAT:
        return static_cast<float>(sqlite3_column_double(statement_, column));
      case SQLITE_TEXT:
        return std::string(Text(column));
      default:
        return {};
    }
  }

 private:
  sqlite3_stmt* statement_ = nullptr;
};

/// Hands on a row that begins with a key and a value.
void Deliver(Statement& row, const EntrySink& sink) {
  const Value key = row.Get(0);
  Value value = row.Get(1);
  if (std::holds_alternative<std::string>(key) && value != Value()) {
    sink(std::get<std::string>(key), std::move(value));
  }
}

sqlite3_int64 AskNumber(sqlite3* connection, const char* sql) {
  Statement question(connection, sql);
  return question.NextRow() ? question.Integer(0) : 0;
}

/// The bytes of a file without a torn last page, whose missing end would be read as zeros.
std::vector<unsigned char> ReadWholePages(const std::filesystem::path& file) {
  std::vector<unsigned char> bytes;
  std::ifstream stream(file, std::ios::binary);
  for (char page[kPageSize]; stream.read(page, kPageSize);) bytes.insert(bytes.end(), page, page + kPageSize);
  return bytes;
}

/// Reads on from the row `next`, and moves that along. False if it met damage before the end.
bool ReadOn(sqlite3* connection, sqlite3_int64& next, const EntrySink& sink) {
  Statement rows(connection, "SELECT key, value, rowid FROM entries WHERE rowid >= ? ORDER BY rowid");
  rows.Bind(1, next);
  try {
    while (rows.NextRow()) {
      Deliver(rows, sink);
      // A row number beyond all reason is itself damage, and must not hide the rows that follow.
      if (std::in_range<int>(rows.Integer(2))) next = std::max(next, rows.Integer(2));
    }
    return true;
  } catch (const DatabaseError&) {
    return false;
  }
}

}  // namespace

DatabaseError::DatabaseError(int code) : std::runtime_error(sqlite3_errstr(code)), code_(code) {}

bool DatabaseError::IsBusy() const { return Primary(code_) == SQLITE_BUSY; }

bool DatabaseError::IsDamage() const {
  return Primary(code_) == SQLITE_CORRUPT || Primary(code_) == SQLITE_NOTADB;
}

bool DatabaseError::NeedsRollback() const { return code_ == SQLITE_READONLY_ROLLBACK; }

Database::Database(const std::filesystem::path& file)
    : Database(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE) {}

Database Database::ForReading(const std::filesystem::path& file) { return {file, SQLITE_OPEN_READONLY}; }

Database::Database(const std::filesystem::path& file, int flags)
    : file_(file), connection_(nullptr, sqlite3_close) {
  sqlite3* connection = nullptr;
  // Extended codes tell a journal that waits for its rollback from other refusals.
  const int code = sqlite3_open_v2(file.c_str(), &connection, flags | SQLITE_OPEN_NOMUTEX, nullptr);
  if (connection) sqlite3_extended_result_codes(connection, 1);
  connection_.reset(connection);
  Check(code);
  sqlite3_busy_timeout(connection, kBusyMilliseconds);
}

void Database::Read(const EntrySink& sink) {
  sqlite3* connection = connection_.get();
  // The first question also rolls back a save that was broken off, so the size is taken after it.
  const bool sound = AskNumber(connection, "SELECT integrity_check = 'ok' FROM pragma_integrity_check(1)");
  const auto expected_size =
      AskNumber(connection, "SELECT page_count * page_size FROM pragma_page_count, pragma_page_size");
  std::error_code ignored;
  if (!sound || std::cmp_not_equal(std::filesystem::file_size(file_, ignored), expected_size)) {
    throw DatabaseError(SQLITE_CORRUPT);
  }
  if (expected_size == 0) return;  // The very first save never finished.
  // Another shape of table takes no write of ours, so it counts as damage.
  Statement shape(connection,
                  "SELECT group_concat(name || ':' || pk, ',') FROM "
                  "(SELECT name, pk FROM pragma_table_info('entries') ORDER BY cid)");
  if (!shape.NextRow() || shape.Text(0) != "key:1,value:0") throw DatabaseError(SQLITE_CORRUPT);
  for (Statement rows(connection, "SELECT key, value FROM entries"); rows.NextRow();) Deliver(rows, sink);
}

void Database::Write(std::span<const Change> changes) {
  sqlite3* connection = connection_.get();
  Execute(connection, "BEGIN IMMEDIATE; CREATE TABLE IF NOT EXISTS entries(key TEXT PRIMARY KEY, value)");
  Statement put(connection, "INSERT INTO entries VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = ?2");
  Statement erase(connection, "DELETE FROM entries WHERE key = ?1");
  for (const auto& [key, value] : changes) {
    Statement& statement = std::holds_alternative<std::monostate>(*value) ? erase : put;
    statement.Bind(1, key);
    if (&statement == &put) std::visit([&](const auto& content) { put.Bind(2, content); }, *value);
    statement.Run();
  }
  Execute(connection, "COMMIT");
}

void Database::Salvage(const std::filesystem::path& file, const EntrySink& sink) {
  std::vector<unsigned char> bytes = ReadWholePages(file);
  if (bytes.empty()) return;
  try {
    const Database copy(":memory:");
    sqlite3* connection = copy.connection_.get();
    const auto size = std::ssize(bytes);
    Check(sqlite3_deserialize(connection, "main", bytes.data(), size, size, SQLITE_DESERIALIZE_READONLY));
    // Only with the first of these does SQLite read a file that is shorter than its header says.
    Execute(connection, "PRAGMA writable_schema = ON; PRAGMA cell_size_check = ON");
    sqlite3_int64 next = 0;
    for (int attempt = 0; attempt < kSalvageAttempts && !ReadOn(connection, next, sink); ++attempt) {
      next += 1 + attempt / kAttemptsPerStride;  // Feels its way over the lost pages, ever faster.
    }
  } catch (const DatabaseError&) {
    // Without its header or its table the file has nothing to give.
  }
}

}  // namespace platform::store
