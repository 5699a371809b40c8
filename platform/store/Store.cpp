/*
 * Keeps ints, floats and strings by key in memory and writes to the file just those that differ
 * from it. Setters change an entry and list its slot as touched. Save() compares the listed slots
 * with what the file last held, hands the differences to StoreFolder and only then marks them
 * saved, so a failed save leaves the list for the next try. A default Value stands for no value
 * throughout.
 */
#include "platform/store/Store.h"

#include <charconv>
#include <climits>
#include <optional>
#include <set>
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
  StoreTrouble opening_trouble = StoreTrouble::kNone;
  std::string lastError;
  std::set<std::string, std::less<>> unreadable;

  void Open(const std::filesystem::path& folder) {
    if (folder.empty()) {
      opening_notice = "No data folder can be written, so progress is kept in memory and lost at the end.";
      opening_trouble = StoreTrouble::kNotKept;
      return;
    }
    // A file that is read late, before a save, must not undo what was set since the start.
    opening_notice = folder_.emplace(folder).Load([this](std::string_view key, Value value) {
      // Value and saved start out equal, so a loaded entry costs no write until it is changed.
      // StoreFolder keeps this callback for a late read; the captured pointer holds because State
      // stays put behind Store's unique_ptr.
      entries_.try_emplace(std::string(key), Entry{value, value});
    });
    opening_trouble = folder_->Trouble();
    if (opening_trouble != StoreTrouble::kDamaged) return;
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
      // Emptied, not erased: the entry must stay until Write() has passed the deletion on, and
      // MarkSaved() then erases it.
      slot.second.value = {};
      Touch(slot);
    }
  }

  bool Save() {
    try {
      if (folder_) Write();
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
    // With nothing new the file may still fail to hold what the store does, as in a folder that takes no
    // writes: that save is not reported as made.
    if (touched_.empty()) return folder_->CheckKept();
    // Must come before the changes are gathered: it may read the file late and add entries, and
    // for a new file each entry has to be touched again.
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
      // The touched flag keeps a slot from being listed twice; a second listing would reach this
      // line through a pointer to an entry already erased.
      if (entry.value == Value()) entries_.erase(entries_.find(slot->first));
    }
    touched_.clear();
  }

  std::unordered_map<std::string, Entry, KeyHash, std::equal_to<>> entries_;
  // Points into entries_, whose elements keep their addresses while the map grows. Erasing is left
  // to MarkSaved(), which empties this list in the same go.
  std::vector<Slot*> touched_;
  std::optional<store::StoreFolder> folder_;
};

namespace {

/// The value as a T, also from its digits; nothing if it is none.
template <typename T>
std::optional<T> Read(const Value& value) {
  if (const T* content = std::get_if<T>(&value)) return *content;
  const std::string* text = std::get_if<std::string>(&value);
  if (!text || text->empty()) return std::nullopt;
  T number{};
  const char* end = text->data() + text->size();
  const auto [stop, error] = std::from_chars(text->data(), end, number);
  // The number must take up the whole text and fit the type: as an int, "12" gives 12, while "12a"
  // stops early and "3000000000" overflows, so both give nothing.
  if (error != std::errc() || stop != end) return std::nullopt;
  return number;
}

}  // namespace

Store::Store() : state_(std::make_unique<State>()) {}

// The delegated constructor has finished by the time Open() runs, so if that throws, ~Store()
// still runs and the folder is released.
Store::Store(const std::filesystem::path& folder) : Store() { state_->Open(folder); }

Store::~Store() = default;

const std::string& Store::OpeningNotice() const { return state_->opening_notice; }

StoreTrouble Store::OpeningTrouble() const { return state_->opening_trouble; }

void Store::DismissOpeningNotice() {
  state_->opening_notice.clear();
  state_->opening_trouble = StoreTrouble::kNone;
}

int Store::GetInt(std::string_view key, int fallback) const {
  return GetIntWithin(key, INT_MIN, INT_MAX, fallback);
}

int Store::GetIntWithin(std::string_view key, int low, int high, int fallback) const {
  const Value& value = state_->Find(key);
  const std::optional<int> number = Read<int>(value);
  if (number && *number >= low && *number <= high) return *number;
  // A missing key falls back silently; a value that is no int or out of range is reported. With 0
  // to 10, a stored 12 gives the fallback, which itself is not held to the range.
  if (value != Value()) Unreadable(key);
  return fallback;
}

float Store::GetFloat(std::string_view key, float fallback) const {
  const Value& value = state_->Find(key);
  if (const std::optional<float> number = Read<float>(value)) return *number;
  if (value != Value()) Unreadable(key);
  return fallback;
}

std::string Store::GetString(std::string_view key, std::string_view fallback) const {
  const std::string* text = std::get_if<std::string>(&state_->Find(key));
  return text ? *text : std::string(fallback);
}

void Store::Unreadable(std::string_view key) const {
  if (state_->unreadable.contains(key)) return;
  // Noted before the call, so a handler that reads the same key again does not bring on another
  // report.
  state_->unreadable.emplace(key);
  if (onUnreadable) onUnreadable(key);
}

void Store::SetInt(std::string_view key, int value) { state_->Set(key, value); }

void Store::SetFloat(std::string_view key, float value) { state_->Set(key, value); }

void Store::SetString(std::string_view key, std::string_view value) { state_->Set(key, std::string(value)); }

bool Store::HasKey(std::string_view key) const { return state_->Find(key) != Value(); }

void Store::DeleteKey(std::string_view key) {
  // On an unknown key, Set() with an empty value would add an empty, untouched entry that
  // MarkSaved() passes by.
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
