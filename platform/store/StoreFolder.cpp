#include "platform/store/StoreFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "platform/store/Store.h"

namespace platform::store {

namespace fs = std::filesystem;

StoreFolder::StoreFolder(const fs::path& folder)
    : folder_(fs::current_path() / folder), file_(folder_ / "hearthmere.db") {}

StoreFolder::~StoreFolder() {
  database_.reset();
  if (lock_ >= 0) close(lock_);
}

std::string StoreFolder::Load(const EntrySink& sink) {
  try {
    Lock();
    if (fs::exists(file_)) database_.emplace(file_).Read(sink);
    trusted_ = true;
    return "";
  } catch (const DatabaseError& error) {
    database_.reset();
    if (error.IsBusy()) throw StoreError("Another program is using " + file_.string() + ".");
    return Recover(error.what(), sink);
  } catch (const std::system_error& error) {
    return "The data folder " + folder_.string() + " cannot be used (" + error.code().message() +
           "), so progress may not be saved.";
  }
}

bool StoreFolder::PrepareWrite() {
  if (database_) return false;
  Lock();
  if (!trusted_ && fs::exists(file_)) SetFileAside();
  trusted_ = true;
  const bool is_new = !fs::exists(file_);
  database_.emplace(file_);
  return is_new;
}

void StoreFolder::Write(std::span<const Change> changes) {
  try {
    database_->Write(changes);
  } catch (const DatabaseError& error) {
    database_.reset();
    if (error.IsDamage()) trusted_ = false;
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

std::string StoreFolder::Recover(const std::string& reason, const EntrySink& sink) {
  int count = 0;
  Database::Salvage(file_, [&](std::string_view key, Value value) {
    sink(key, std::move(value));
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

fs::path StoreFolder::SetFileAside() {
  const auto name = [&](int number) { return file_.string() + ".damaged-" + std::to_string(number); };
  int number = 1;
  while (fs::exists(name(number))) ++number;
  fs::rename(file_, name(number));
  const fs::path journal = file_.string() + "-journal";
  if (fs::exists(journal)) fs::rename(journal, name(number) + "-journal");
  return name(number);
}

}  // namespace platform::store
