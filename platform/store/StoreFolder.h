/// The store's place on disk: holds the folder's lock and decides what becomes of a damaged file.
#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>

#include "platform/store/Database.h"
#include "platform/store/Store.h"

namespace platform::store {

/// A data folder, held by one instance at a time. Only Store uses it.
class StoreFolder {
 public:
  /// Touches nothing yet.
  explicit StoreFolder(const std::filesystem::path& folder);
  StoreFolder(const StoreFolder&) = delete;
  StoreFolder& operator=(const StoreFolder&) = delete;
  /// Releases the lock.
  ~StoreFolder();

  /// Locks the folder and reads all that is readable. Returns a sentence on what went wrong, or "".
  /// Throws StoreError if the folder or its file is in use. A file that cannot be opened is left as it is,
  /// and is read again, into `sink`, before the next write.
  std::string Load(const EntrySink& sink);
  /// What kept the file from being read whole or from being written.
  StoreTrouble Trouble() const { return trouble_; }
  /// Gets ready for Write(). True if the file starts out empty and needs every entry. Throws on failure.
  bool PrepareWrite();
  /// Throws unless the file holds all that was read and could take the next write.
  void CheckKept() const;
  /// Writes all changes, or none and throws.
  void Write(std::span<const Change> changes);
  const std::filesystem::path& File() const { return file_; }

 private:
  void Lock();
  std::string Recover(const std::string& reason);
  std::filesystem::path SetFileAside();
  /// The first of the folder, the file and its journal that takes no writes, as far as the system tells
  /// beforehand; none where a save could be finished.
  std::optional<std::filesystem::path> Unwritable() const;
  bool Writable() const { return !Unwritable(); }
  /// Throws, before anything is begun, if a save could not be finished.
  void RefuseUnlessWritable();

  std::filesystem::path folder_;
  std::filesystem::path file_;
  int lock_ = -1;
  /// A file that was not read whole is never written to: a damaged one is put aside, an unread one read.
  enum class Standing { kUnread, kDamaged, kSound } standing_ = Standing::kUnread;
  StoreTrouble trouble_ = StoreTrouble::kNone;
  EntrySink sink_;
  std::optional<Database> database_;
};

}  // namespace platform::store
