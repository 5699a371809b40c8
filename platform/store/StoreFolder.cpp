#include "platform/store/StoreFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include <fmt/format.h>

#include "platform/store/Store.h"

namespace platform::store {

namespace fs = std::filesystem;

namespace {

constexpr char kNoWrites[] = "the file, its journal or its folder takes no writes, so nothing is written";

/// Where SQLite keeps what a save in progress overwrites.
fs::path Journal(const fs::path& file) { return file.string() + "-journal"; }

}  // namespace

StoreFolder::StoreFolder(const fs::path& folder)
    : folder_(fs::current_path() / folder), file_(folder_ / "hearthmere.db") {}

StoreFolder::~StoreFolder() {
  database_.reset();
  if (lock_ >= 0) close(lock_);
}

std::string StoreFolder::Load(const EntrySink& sink) {
  sink_ = sink;
  try {
    Lock();
    // Where a save cannot be finished, the file is only read. Even the rollback of a save that was broken
    // off would write to it, and would leave the journal behind to be rolled over whatever is put back.
    const std::optional<fs::path> unwritable = Unwritable();
    const bool writable = !unwritable;
    if (fs::exists(file_) && writable) database_.emplace(file_).Read(sink_);
    if (fs::exists(file_) && !writable) Database::ForReading(file_).Read(sink_);
    standing_ = Standing::kSound;
    trouble_ = writable ? StoreTrouble::kNone : StoreTrouble::kReadOnly;
    if (trouble_ == StoreTrouble::kNone) return "";
    const char* what = *unwritable == folder_ ? "data folder"
                       : *unwritable == file_ ? "save file"
                                              : "journal";
    return fmt::format("The {} {} is read-only, so progress cannot be saved.", what, unwritable->string());
  } catch (const DatabaseError& error) {
    database_.reset();
    if (error.IsBusy()) throw StoreError("Another program is using " + file_.string() + ".");
    if (error.IsDamage()) return Recover(error.what());
    // Only what opens and fails its checks is damaged; this file is not touched.
    trouble_ = StoreTrouble::kCannotOpen;
    if (error.NeedsRollback()) {
      return "The save file " + file_.string() + " has the journal of a save that was broken off, which " +
             "cannot be rolled back where nothing can be written, so both are left as they are and " +
             "progress cannot be saved.";
    }
    return "The save file " + file_.string() + " cannot be opened (" + error.what() +
           "), so it is left as it is and progress cannot be saved.";
  } catch (const std::system_error& error) {
    trouble_ = StoreTrouble::kCannotOpen;
    return "The data folder " + folder_.string() + " cannot be used (" + error.code().message() +
           "), so progress may not be saved.";
  }
}

bool StoreFolder::PrepareWrite() {
  if (standing_ == Standing::kUnread) {
    const std::string notice = Load(sink_);
    if (standing_ == Standing::kUnread) throw std::runtime_error(notice);
  }
  Lock();
  RefuseUnlessWritable();
  if (database_) return false;
  if (standing_ == Standing::kDamaged && fs::exists(file_)) SetFileAside();
  standing_ = Standing::kSound;
  const bool is_new = !fs::exists(file_);
  database_.emplace(file_);
  return is_new;
}

void StoreFolder::CheckKept() const {
  if (standing_ != Standing::kSound)
    throw std::runtime_error("the file was not read whole, so it is not kept");
  if (!Writable()) throw std::runtime_error(kNoWrites);
}

// A save that cannot be finished is not begun: it would leave a journal behind that undoes it, or worse.
void StoreFolder::RefuseUnlessWritable() {
  if (Writable()) return;
  database_.reset();
  trouble_ = StoreTrouble::kReadOnly;
  throw std::runtime_error(kNoWrites);
}

void StoreFolder::Write(std::span<const Change> changes) {
  try {
    database_->Write(changes);
    trouble_ = StoreTrouble::kNone;
  } catch (const DatabaseError& error) {
    database_.reset();
    if (error.IsDamage()) standing_ = Standing::kDamaged;
    throw;
  }
}

// The lock is on the folder itself: that needs no right to write, and ends with the process.
void StoreFolder::Lock() {
  fs::create_directories(folder_);
  if (lock_ < 0) lock_ = open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (lock_ < 0) throw std::system_error(errno, std::generic_category(), folder_.string());
  if (flock(lock_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    throw StoreError("The game is already running with the data folder " + folder_.string() + ".");
  }
}

std::string StoreFolder::Recover(const std::string& reason) {
  standing_ = Standing::kDamaged;
  trouble_ = StoreTrouble::kDamaged;
  int count = 0;
  Database::Salvage(file_, [&](std::string_view key, Value value) {
    sink_(key, std::move(value));
    ++count;
  });
  const std::string notice =
      "The save file " + file_.string() + " is unreadable (" + reason + "); " +
      (count == 0 ? "the game starts fresh" : std::to_string(count) + " entries were carried over");
  try {
    return notice + ", and the file is kept as " + SetFileAside().filename().string() + ".";
  } catch (const fs::filesystem_error& error) {
    return notice + ", but nothing is saved until the file can be renamed (" + error.code().message() + ").";
  }
}

// A save makes the journal beside the file, writes both, and deletes the journal in the end.
std::optional<fs::path> StoreFolder::Unwritable() const {
  if (access(folder_.c_str(), W_OK | X_OK) != 0) return folder_;
  // What is not there yet is made in the folder, which takes writes.
  for (const fs::path& path : {file_, Journal(file_)}) {
    if (access(path.c_str(), F_OK) == 0 && access(path.c_str(), W_OK) != 0) return path;
  }
  return std::nullopt;
}

fs::path StoreFolder::SetFileAside() {
  const auto name = [&](int number) { return file_.string() + ".damaged-" + std::to_string(number); };
  int number = 1;
  while (fs::exists(name(number))) ++number;
  fs::rename(file_, name(number));
  if (fs::exists(Journal(file_))) fs::rename(Journal(file_), Journal(name(number)));
  return name(number);
}

}  // namespace platform::store
