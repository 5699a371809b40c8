// Reads and writes the store's file with bare SQLite, beside the game's own store.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

struct sqlite3;

namespace hearthmere {

/// One entry as the file holds it.
struct StoreRow {
  std::string key;
  /// SQLITE_INTEGER, SQLITE_FLOAT or SQLITE_TEXT.
  int type;
  std::string text;
  double number;
};

class StoreFile {
 public:
  /// Opens the file, and makes it if there is none.
  explicit StoreFile(const std::filesystem::path& file);

  /// The rows whose keys are LIKE the pattern.
  std::vector<StoreRow> Rows(const std::string& pattern);
  /// Empties the file's table.
  void Clear();
  /// Puts the rows into the table, which must not hold their keys, in one transaction.
  void Insert(const std::vector<StoreRow>& rows);

 private:
  void Run(const char* sql);

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};

}  // namespace hearthmere
