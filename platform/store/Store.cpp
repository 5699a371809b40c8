#include "platform/store/Store.h"

#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/store/StoreFolder.h"

namespace platform {

using store::Value;

/// The entries, and which of them differ from the file.
class Store::State {
 public:
  std::string opening_notice;
  std::string lastError;

  void Open(const std::filesystem::path& folder) {
    opening_notice = folder_.emplace(folder).Load([this](std::string_view key, Value value) {
      entries_[std::string(key)] = {value, value};
    });
    if (opening_notice.empty()) return;
    // What was rescued lives only in memory so far.
    ForgetWhatIsSaved();
    Save();
  }

  const Value& Find(std::string_view key) const {
    static const Value kNothing;
    const auto found = entries_.find(key);
    return found == entries_.end() ? kNothing : found->second.value;
  }

  void Set(std::string_view key, Value value) {
    auto found = entries_.find(key);
    if (found == entries_.end()) found = entries_.emplace(key, Entry{}).first;
    if (found->second.value == value) return;
    found->second.value = std::move(value);
    Touch(*found);
  }

  void Clear() {
    for (Slot& slot : entries_) {
      slot.second.value = {};
      Touch(slot);
    }
  }

  bool Save() {
    try {
      if (folder_ && !touched_.empty()) Write();
    } catch (const std::runtime_error& error) {
      lastError = folder_->File().string() + ": " + error.what();
      return false;
    }
    MarkSaved();
    lastError.clear();
    return true;
  }

 private:
  struct Entry {
    Value value;
    Value saved;  // What the file holds: a key that is deleted and set again costs no write.
    bool touched = false;
  };

  /// Lets a string_view look up a key without being copied.
  struct KeyHash : std::hash<std::string_view> {
    using is_transparent = void;
  };

  using Slot = std::pair<const std::string, Entry>;

  void Touch(Slot& slot) {
    if (!std::exchange(slot.second.touched, true)) touched_.push_back(&slot);
  }

  void ForgetWhatIsSaved() {
    for (Slot& slot : entries_) {
      slot.second.saved = {};
      Touch(slot);
    }
  }

  void Write() {
    if (folder_->PrepareWrite()) ForgetWhatIsSaved();
    std::vector<store::Change> changes;
    for (const Slot* slot : touched_) {
      if (slot->second.value != slot->second.saved) changes.push_back({slot->first, &slot->second.value});
    }
    if (!changes.empty()) folder_->Write(changes);
  }

  void MarkSaved() {
    for (Slot* slot : touched_) {
      Entry& entry = slot->second;
      entry.saved = entry.value;
      entry.touched = false;
      if (entry.value == Value()) entries_.erase(entries_.find(slot->first));
    }
    touched_.clear();
  }

  std::unordered_map<std::string, Entry, KeyHash, std::equal_to<>> entries_;
  std::vector<Slot*> touched_;
  std::optional<store::StoreFolder> folder_;
};

namespace {

template <typename T, typename Fallback>
T ValueOr(const Value& value, Fallback fallback) {
  const T* content = std::get_if<T>(&value);
  return content ? *content : T(fallback);
}

}  // namespace

Store::Store() : state_(std::make_unique<State>()) {}

Store::Store(const std::filesystem::path& folder) : Store() { state_->Open(folder); }

Store::~Store() = default;

const std::string& Store::OpeningNotice() const { return state_->opening_notice; }

void Store::DismissOpeningNotice() { state_->opening_notice.clear(); }

int Store::GetInt(std::string_view key, int fallback) const {
  return ValueOr<int>(state_->Find(key), fallback);
}

float Store::GetFloat(std::string_view key, float fallback) const {
  return ValueOr<float>(state_->Find(key), fallback);
}

std::string Store::GetString(std::string_view key, std::string_view fallback) const {
  return ValueOr<std::string>(state_->Find(key), fallback);
}

void Store::SetInt(std::string_view key, int value) { state_->Set(key, value); }

void Store::SetFloat(std::string_view key, float value) { state_->Set(key, value); }

void Store::SetString(std::string_view key, std::string_view value) { state_->Set(key, std::string(value)); }

bool Store::HasKey(std::string_view key) const { return state_->Find(key) != Value(); }

void Store::DeleteKey(std::string_view key) {
  if (HasKey(key)) state_->Set(key, {});
}

void Store::DeleteAll() { state_->Clear(); }

bool Store::Save() {
  const bool saved = state_->Save();
  if (!saved && onFailure) onFailure(LastError());
  return saved;
}

const std::string& Store::LastError() const { return state_->lastError; }

}  // namespace platform
