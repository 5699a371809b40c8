// The key-value store in which the game keeps its settings, its progress and the running map.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

/// The store's folder is in use by another running instance.
class StoreError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// What keeps the store's file from being read whole or written, as far as the player must know.
enum class StoreTrouble {
  kNone,
  /// The file failed its checks: it was put aside and what could be read of it carried over.
  kDamaged,
  /// The file is there but cannot be opened; it is left as it is and tried again at every save.
  kCannotOpen,
  /// The file or its folder takes no writes.
  kReadOnly,
  /// There is no folder that can be written: the store lives in memory alone.
  kNotKept,
};

/// Ints, floats and strings by key. They are held in memory and reach the disk only through Save().
class Store {
 public:
  /// A store without a file, whose saves always succeed.
  Store();
  /// Loads the store in `folder`, which is made if need be. A damaged file is renamed and kept, and its
  /// readable entries are carried over. Throws StoreError if another instance has the folder.
  /// An empty path stands for no folder at all: the store is kept in memory, and says so.
  explicit Store(const std::filesystem::path& folder);
  /// Releases the folder without saving.
  ~Store();

  /// A sentence for the log on what went wrong while opening; empty if nothing did.
  const std::string& OpeningNotice() const;
  /// What the notice is about; kNone once it has been told.
  StoreTrouble OpeningTrouble() const;
  /// Marks the notice as told to the player, so that a reloaded scene does not tell it again.
  void DismissOpeningNotice();

  /// The int under `key`, or `fallback` if there is none or a value of another type. A number written as
  /// text reads as that number.
  int GetInt(std::string_view key, int fallback = 0) const;
  /// As GetInt(), and a value outside `low` to `high` is unreadable too and gives `fallback`.
  int GetIntWithin(std::string_view key, int low, int high, int fallback = 0) const;
  /// The float under `key`, or `fallback` if there is none or a value of another type. A number written as
  /// text reads as that number.
  float GetFloat(std::string_view key, float fallback = 0.0f) const;
  /// The string under `key`, or `fallback` if there is none or a value of another type.
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;

  /// Puts an int under `key`, in place of whatever was there.
  void SetInt(std::string_view key, int value);
  /// Puts a float under `key`, in place of whatever was there.
  void SetFloat(std::string_view key, float value);
  /// Puts a string under `key`, in place of whatever was there.
  void SetString(std::string_view key, std::string_view value);

  /// Whether there is a value of any type under `key`.
  bool HasKey(std::string_view key) const;
  /// Removes the value under `key`, if there is one.
  void DeleteKey(std::string_view key);
  /// Removes every value.
  void DeleteAll();

  /// Writes what has changed, in one transaction. After a failure the next call tries it all again. With
  /// nothing changed it still fails where the file is not kept: unread, or where no write could be finished.
  bool Save();
  /// Why the last Save() failed; empty if it succeeded.
  const std::string& LastError() const;
  /// Told the reason of every failed save.
  std::function<void(const std::string&)> onFailure;
  /// Told, once for each key, of a value that was there but could not be read as what was asked for.
  std::function<void(std::string_view key)> onUnreadable;

 private:
  void Unreadable(std::string_view key) const;

  class State;
  std::unique_ptr<State> state_;
};

}  // namespace platform
