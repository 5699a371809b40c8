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

/// Ints, floats and strings by key. They are held in memory and reach the disk only through Save().
class Store {
 public:
  /// A store without a file, whose saves always succeed.
  Store();
  /// Loads the store in `folder`, which is made if need be. A damaged file is renamed and kept, and its
  /// readable entries are carried over. Throws StoreError if another instance has the folder.
  explicit Store(const std::filesystem::path& folder);
  /// Releases the folder without saving.
  ~Store();

  /// A sentence for the log on what went wrong while opening; empty if nothing did.
  const std::string& OpeningNotice() const;
  /// Marks the notice as told to the player, so that a reloaded scene does not tell it again.
  void DismissOpeningNotice();

  /// The int under `key`, or `fallback` if there is none or a value of another type.
  int GetInt(std::string_view key, int fallback = 0) const;
  /// The float under `key`, or `fallback` if there is none or a value of another type.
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

  /// Writes what has changed, in one transaction. After a failure the next call tries it all again.
  bool Save();
  /// Why the last Save() failed; empty if it succeeded.
  const std::string& LastError() const;
  /// Told the reason of every failed save.
  std::function<void(const std::string&)> onFailure;

 private:
  class State;
  std::unique_ptr<State> state_;
};

}  // namespace platform
