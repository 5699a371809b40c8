/// The store's file: one SQLite table of keys and values. Only Store uses it.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;

namespace platform::store {

/// What a key holds; the first alternative is "nothing".
using Value = std::variant<std::monostate, int, float, std::string>;

/// A key's new value; nothing deletes the key.
struct Change {
  std::string_view key;
  const Value* value;
};

/// Takes the entries that are read, one by one.
using EntrySink = std::function<void(std::string_view key, Value value)>;

/// A failure to read or write the file.
class DatabaseError : public std::runtime_error {
 public:
  /// The failure that an SQLite result code stands for.
  explicit DatabaseError(int code);
  /// Whether another program holds the file.
  bool IsBusy() const;
  /// Whether the file's content is at fault.
  bool IsDamage() const;
  /// Whether the file was left by a write that was broken off and cannot be read until it is rolled back.
  bool NeedsRollback() const;

 private:
  int code_;
};

/// An open file. Its members throw DatabaseError.
class Database {
 public:
  /// Opens `file`, and makes it if there is none.
  explicit Database(const std::filesystem::path& file);
  /// Opens `file` to be read alone: nothing of it or beside it is written, not even a rollback.
  static Database ForReading(const std::filesystem::path& file);

  /// Checks that the file is whole, then reads every entry.
  void Read(const EntrySink& sink);
  /// Makes all changes or none. After a failure the object must be dropped, which rolls back.
  void Write(std::span<const Change> changes);
  /// Reads what can still be read of a damaged file, without changing it and without throwing.
  static void Salvage(const std::filesystem::path& file, const EntrySink& sink);

 private:
  Database(const std::filesystem::path& file, int flags);

  std::filesystem::path file_;
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};

}  // namespace platform::store
