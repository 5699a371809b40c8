/// The store keeps what it is given, whatever happens to its file, its disk or its process.
#include "platform/store/Store.h"
#include "tools/drive/TemporaryFolder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>

namespace platform {
namespace {

namespace fs = std::filesystem;

// Enough entries that the file outgrows the two pages SaveOnFullDisk allows, and that it has a
// fourth page for the damage test to overwrite; std::string::replace would throw on a shorter
// file.
constexpr int kKeys = 3000;
// SQLite's usual page size, used both for the file size limit and for placing the damage on a page
// boundary.
constexpr size_t kPage = 4096;

std::string Key(int index) { return "Tile" + std::to_string(index); }

// Changes only the open store. Nothing reaches the file until the caller saves.
void Fill(Store& store, int value) {
  for (int i = 0; i < kKeys; ++i) store.SetInt(Key(i), value);
}

// A missing key reads as -1, so Count(store, -1) gives the number of missing keys. No test may
// therefore save -1 as a value.
int Count(const Store& store, int value) {
  int count = 0;
  for (int i = 0; i < kKeys; ++i) count += store.GetInt(Key(i), -1) == value;
  return count;
}

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
// string, just as an empty file does, so rights have to be restored before a comparison.
std::string ReadBytes(const fs::path& file) {
  std::ostringstream bytes;
  bytes << std::ifstream(file, std::ios::binary).rdbuf();
  return bytes.str();
}

/// Saves while no file may grow beyond two pages, as on a full disk.
bool SaveOnFullDisk(Store& store) {
  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  // Lowers only the soft limit, to 8192 bytes. The hard limit stays, because a process without
  // special rights could not raise it again.
  const rlimit tight{2 * kPage, usual.rlim_max};
  // By default SIGXFSZ ends the process. Ignored, it lets the write that goes too far fail with an
  // error, which the store can then report.
  const auto handler = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &tight);
  const bool saved = store.Save();
  // The limit goes back before the signal handler, so that no write meets the tight limit while
  // the signal can still end the process.
  setrlimit(RLIMIT_FSIZE, &usual);
  std::signal(SIGXFSZ, handler);
  return saved;
}

class StoreTest : public testing::Test {
 protected:
  // The store is closed when this returns, which a caller needs before it opens its own, since a
  // second store on the same folder is refused. A failed assertion leaves only this helper, not
  // the test that called it.
  void SaveFilled(int value) {
    Store store(folder_);
    Fill(store, value);
    ASSERT_TRUE(store.Save());
  }

  // Members are built in the order they are declared, and each path below is made from the one
  // before it, so this order has to stay.
  hearthmere::TemporaryFolder temporary_;
  const fs::path root_ = temporary_.Path();
  const fs::path folder_ = root_ / "data";
  const fs::path file_ = folder_ / "hearthmere.db";
};

TEST_F(StoreTest, SavedValuesComeBackWithTheirTypes) {
  // Used as key and as value: it holds letters beyond ASCII, a quote and a comment mark that would
  // break SQL put together as text, and a zero byte. The zero byte is added as a char, because a
  // plain literal would end there.
  const std::string text = std::string("마을'); --\n") + '\0' + "end";
  {
    Store store(folder_);
    store.SetInt("int", INT_MIN);
    store.SetFloat("float", 0.1f);
    store.SetInt("whole float", 2);
    store.SetString(text, text);
    store.SetString("digits", "12");
    store.SetString("empty", "");
    store.SetInt("deleted", 1);
    ASSERT_TRUE(store.Save());
    // The number stays 2 and only its type changes from int to float. This has to count as a
    // change, or GetInt below would still find 2 instead of giving its default 7.
    store.SetFloat("whole float", 2.0f);
    // The key is in the file by now, so the deletion has to reach the file and not just the open
    // store.
    store.DeleteKey("deleted");
    ASSERT_TRUE(store.Save());
    // No save follows, so closing the store must not write this.
    store.SetInt("unsaved", 1);
  }
  const Store store(folder_);
  EXPECT_EQ(store.OpeningNotice(), "");
  EXPECT_EQ(store.GetInt("int"), INT_MIN);
  EXPECT_EQ(store.GetFloat("float"), 0.1f);
  EXPECT_EQ(store.GetFloat("whole float"), 2.0f);
  EXPECT_EQ(store.GetString(text), text);
  EXPECT_EQ(store.GetString("empty", "fallback"), "");
  // Text made of digits can be read as an int, while a float gives the default even when it is
  // whole, and an int is not given out as a string.
  EXPECT_EQ(store.GetInt("digits", 7), 12);
  EXPECT_EQ(store.GetInt("whole float", 7), 7);
  EXPECT_EQ(store.GetString("int", "fallback"), "fallback");
  EXPECT_FALSE(store.HasKey("deleted"));
  EXPECT_FALSE(store.HasKey("unsaved"));
}

TEST_F(StoreTest, DeleteAllKeepsOnlyWhatIsSetAfterIt) {
  SaveFilled(1);
  {
    Store store(folder_);
    store.DeleteAll();
    // The file already holds 1 for this key. The set must still count after DeleteAll, or the
    // entry would be lost with the others.
    store.SetInt(Key(5), 1);
    ASSERT_TRUE(store.Save());
  }
  EXPECT_EQ(Count(Store(folder_), 1), 1);
}

TEST_F(StoreTest, OnlyRealChangesAreWrittenAndAFailedSaveIsTriedAgain) {
  SaveFilled(1);
  {
    Store store(folder_);
    // Deleting and refilling with the same values leaves nothing to write, so the save succeeds
    // even though rewriting 3000 entries would not fit in two pages.
    store.DeleteAll();
    Fill(store, 1);
    EXPECT_TRUE(SaveOnFullDisk(store));
    Fill(store, 2);
    store.DeleteKey(Key(0));
    EXPECT_FALSE(SaveOnFullDisk(store));
    EXPECT_NE(store.LastError(), "");
    // Nothing is set between the two saves, so this one succeeds only if the changes of the failed
    // save are still pending. The fresh store below shows that they arrived: 2999 values of 2 and
    // one deleted key.
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(store.LastError(), "");
  }
  const Store store(folder_);
  EXPECT_EQ(Count(store, 2), kKeys - 1);
  EXPECT_FALSE(store.HasKey(Key(0)));
}

TEST_F(StoreTest, RunsWithoutAUsableFolderAndSavesOnceThereIsOne) {
  // A plain file under the folder's name keeps the folder from being made. The stream is a
  // temporary, so it is closed at the end of this statement.
  std::ofstream(folder_) << "a file in the folder's place";
  {
    Store store(folder_);
    EXPECT_NE(store.OpeningNotice(), "");
    Fill(store, 1);
    EXPECT_FALSE(store.Save());
    // With the obstacle gone, the same store has to make the folder and write what it held in
    // memory through the failed save.
    fs::remove(folder_);
    EXPECT_TRUE(store.Save());
  }
  EXPECT_EQ(Count(Store(folder_), 1), kKeys);
}

TEST_F(StoreTest, ADamagedFileIsKeptAndItsReadableEntriesAreCarriedOver) {
  SaveFilled(7);
  const std::string whole = ReadBytes(file_);
  const struct {
    const char* name;
    std::string bytes;
    // The least number of the 3000 entries that must survive: 750 for half a file, 2250 when one
    // byte or one page is lost. The lost page is the fourth, bytes 12288 to 16383, overwritten so
    // that the file keeps its length.
    int least_rescued;
  } cases[] = {
      {"no database", "Dear diary", 0},
      {"one byte", whole.substr(0, 1), 0},
      {"cut in half", whole.substr(0, whole.size() / 2), kKeys / 4},
      {"last byte missing", whole.substr(0, whole.size() - 1), kKeys * 3 / 4},
      {"an early page lost", std::string(whole).replace(3 * kPage, kPage, kPage, 'x'), kKeys * 3 / 4},
  };
  // Runs on through the cases, because they share a folder and the files put aside earlier stay
  // there. The first case expects the ending 1, the last one 5.
  int number = 0;
  for (const auto& [name, bytes, least_rescued] : cases) {
    SCOPED_TRACE(name);
    std::ofstream(file_, std::ios::binary) << bytes;
    const std::string kept = "hearthmere.db.damaged-" + std::to_string(++number);
    // Opening alone has to put the damaged file aside and write a sound one. The temporary store
    // is closed at the end of the statement, so the folder is free to be opened again below.
    EXPECT_NE(Store(folder_).OpeningNotice().find(kept), std::string::npos);
    EXPECT_TRUE(ReadBytes(folder_ / kept) == bytes);
    const Store reopened(folder_);
    EXPECT_EQ(reopened.OpeningNotice(), "");
    EXPECT_GE(Count(reopened, 7), least_rescued);
    // An entry is either rescued with its value or missing. A key that came back with another
    // number would make this sum fall short of 3000.
    EXPECT_EQ(Count(reopened, 7) + Count(reopened, -1), kKeys);
  }
}

/// Makes a store file by hand, as another program or a damaged disk might leave it.
void MakeFile(const fs::path& file, const char* sql) {
  fs::create_directories(file.parent_path());
  sqlite3* database = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &database), SQLITE_OK);
  // Runs the statements in the text one after another. The value column is declared without a
  // type, so SQLite keeps numbers as numbers and text as text.
  EXPECT_EQ(sqlite3_exec(database, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(database);
  sqlite3_close(database);
}

TEST_F(StoreTest, AFileThatCannotBeOpenedIsLeftAsItIsAndReadBeforeTheNextSave) {
  // A folder with something in it stands where the file belongs, so SQLite cannot open it, and a
  // plain remove would not clear it away.
  fs::create_directories(file_ / "not a file");
  {
    Store store(folder_);
    EXPECT_EQ(store.OpeningTrouble(), StoreTrouble::kCannotOpen);
    EXPECT_NE(store.OpeningNotice(), "");
    store.SetInt("CurrentCampaignStage", 3);
    EXPECT_FALSE(store.Save());
    EXPECT_NE(store.LastError(), "");
    EXPECT_TRUE(fs::exists(file_ / "not a file"));
    EXPECT_FALSE(fs::exists(folder_ / "hearthmere.db.damaged-1"));

    // Once the file can be opened, what it holds stays beside what was set since.
    fs::remove_all(file_);
    MakeFile(
        file_,
        "CREATE TABLE entries(key TEXT PRIMARY KEY, value); INSERT INTO entries VALUES('Level1HighScore', "
        "72), ('CurrentCampaignStage', 1)");
    // This save has to merge: 72 is known only to the file, while the stage set here, 3, wins over
    // the file's older 1.
    EXPECT_TRUE(store.Save());
  }
  const Store store(folder_);
  EXPECT_EQ(store.OpeningTrouble(), StoreTrouble::kNone);
  EXPECT_EQ(store.GetInt("Level1HighScore"), 72);
  EXPECT_EQ(store.GetInt("CurrentCampaignStage"), 3);
}

/// Runs `check` in a child process as a player without special rights, and returns its exit code.
int RunAsPlayer(const fs::path& root, const std::function<int()>& check) {
  constexpr uid_t kNobody = 65534;
  // Permission bits do not hold root back, so as root the test hands its files to another user and
  // runs the check as that user. Codes from 100 up mean that the preparation failed, and the
  // checks themselves return small numbers.
  if (geteuid() == 0) {
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
      if (lchown(entry.path().c_str(), kNobody, kNobody) != 0) return 100;
    }
    // The iterator visits what is inside the folder but not the folder itself.
    if (chown(root.c_str(), kNobody, kNobody) != 0) return 100;
  }
  const pid_t child = fork();
  if (child == 0) {
    // The group has to change first, since a process that has given up root may no longer change
    // it.
    if (geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) _exit(101);
    // Leaves without running exit handlers or writing out buffered output copied from the parent.
    // The check has returned by then, so its own store is closed.
    _exit(check());
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 102;
}

TEST_F(StoreTest, WithoutTheRightToReadOrWriteTheFileIsLeftAsItIs) {
  SaveFilled(7);
  const std::string whole = ReadBytes(file_);
  fs::permissions(file_, fs::perms::none);
  // Each number names the check that failed.
  EXPECT_EQ(RunAsPlayer(root_,
                        [&] {
                          Store store(folder_);
                          if (store.OpeningTrouble() != StoreTrouble::kCannotOpen) return 1;
                          if (store.GetInt(Key(0), -1) != -1) return 2;
                          store.SetInt(Key(0), 1);
                          if (store.Save()) return 3;
                          return 0;
                        }),
            0);
  // The rights come back before the file is read, or a test not run as root would compare against
  // an empty string.
  fs::permissions(file_, fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_TRUE(ReadBytes(file_) == whole);
  EXPECT_FALSE(fs::exists(folder_ / "hearthmere.db.damaged-1"));

  fs::permissions(file_, fs::perms::owner_read);
  // Without write permission on the folder, no journal can be created beside the file, so saving
  // is impossible although reading works.
  fs::permissions(folder_, fs::perms::owner_read | fs::perms::owner_exec);
  EXPECT_EQ(RunAsPlayer(root_,
                        [&] {
                          Store store(folder_);
                          if (store.OpeningTrouble() != StoreTrouble::kReadOnly) return 1;
                          if (Count(store, 7) != kKeys) return 2;
                          store.SetInt(Key(0), 1);
                          if (store.Save()) return 3;
                          return 0;
                        }),
            0);
  fs::permissions(folder_, fs::perms::owner_all);
  EXPECT_TRUE(ReadBytes(file_) == whole);
  EXPECT_FALSE(fs::exists(folder_ / "hearthmere.db.damaged-1"));
}

/// Leaves a journal beside the file as a save that is killed does: one whose pages reached the file already
/// when `spilled`, else one whose header was never written.
void KillDuringAChange(const fs::path& file, bool spilled) {
  const pid_t child = fork();
  if (child == 0) {
    sqlite3* database = nullptr;
    sqlite3_open(file.c_str(), &database);
    // With room for a single page, SQLite has to write changed pages to the file before the
    // commit, and the journal with its header before them. With its usual cache the changes stay
    // in memory.
    const std::string cache = spilled ? "PRAGMA cache_size = 1;" : "";
    sqlite3_exec(database, (cache + "BEGIN; UPDATE entries SET value = -value").c_str(), nullptr, nullptr,
                 nullptr);
    // Ends without commit or close, since closing the database would roll the change back and
    // remove the journal.
    _exit(0);
  }
  waitpid(child, nullptr, 0);
}

TEST_F(StoreTest, WhereASaveCannotBeFinishedNoneIsBegunAndTheJournalIsLeftAsItIs) {
  const fs::path journal = file_.string() + "-journal";
  const struct {
    const char* name;
    bool spilled;
    StoreTrouble trouble;
    // How many entries can still be read. A journal with a written header must be rolled back
    // before reading, which the read-only folder prevents, so the count is 0. One without a header
    // asks for no rollback, so the full 3000 remain readable.
    int readable;
  } cases[] = {
      {"a save broken off while writing the file", true, StoreTrouble::kCannotOpen, 0},
      {"a save broken off before its journal was whole", false, StoreTrouble::kReadOnly, kKeys},
  };
  for (const auto& [name, spilled, trouble, readable] : cases) {
    SCOPED_TRACE(name);
    // Starts afresh, so that the journal of the case before is not taken for this one's.
    fs::remove_all(folder_);
    SaveFilled(7);
    KillDuringAChange(file_, spilled);
    ASSERT_TRUE(fs::exists(journal));
    const std::string store_bytes = ReadBytes(file_), journal_bytes = ReadBytes(journal);
    fs::permissions(folder_, fs::perms::owner_read | fs::perms::owner_exec);
    // Each number names the check that failed.
    EXPECT_EQ(RunAsPlayer(root_,
                          [&] {
                            Store store(folder_);
                            if (store.OpeningTrouble() != trouble) return 1;
                            if (Count(store, 7) != readable) return 2;
                            // Not even a save with nothing new is reported as made.
                            if (store.Save()) return 3;
                            store.SetInt(Key(0), 1);
                            if (store.Save() || store.LastError().empty()) return 4;
                            return 0;
                          }),
              0);
    fs::permissions(folder_, fs::perms::owner_all);
    EXPECT_TRUE(ReadBytes(file_) == store_bytes);
    EXPECT_TRUE(ReadBytes(journal) == journal_bytes);
  }
}

TEST_F(StoreTest, AStoreThatTakesNoWritesNamesWhatRefusesThem) {
  SaveFilled(7);
  const fs::path journal = file_.string() + "-journal";
  const struct {
    const char* named;
    fs::path path;
    fs::perms perms;
  } cases[] = {
      {"data folder", folder_, fs::perms::owner_read | fs::perms::owner_exec},
      {"save file", file_, fs::perms::owner_read},
      // An empty journal is none to roll back, but a save would still have to write it.
      {"journal", journal, fs::perms::owner_read},
  };
  for (const auto& [named, path, perms] : cases) {
    SCOPED_TRACE(named);
    // Made only for its own case, and before RunAsPlayer, which then hands it to the player along
    // with the other files.
    if (path == journal) std::ofstream{journal};
    fs::permissions(path, perms);
    const std::string told =
        std::string("The ") + named + " " + path.string() + " is read-only, so progress cannot be saved.";
    EXPECT_EQ(RunAsPlayer(root_,
                          [&] {
                            Store store(folder_);
                            if (store.OpeningTrouble() != StoreTrouble::kReadOnly) return 1;
                            if (store.OpeningNotice() != told) return 2;
                            return Count(store, 7) == kKeys ? 0 : 3;
                          }),
              0);
    // The folder must be writable again before the journal can be removed. In the cases without a
    // journal the removal does nothing.
    fs::permissions(path, fs::perms::owner_all);
    fs::remove(journal);
  }
}

TEST_F(StoreTest, AnUnreadableValueGivesItsKeysDefaultAndIsNamedOnce) {
  MakeFile(
      file_,
      "CREATE TABLE entries(key TEXT PRIMARY KEY, value); INSERT INTO entries VALUES ('stage as text', '8'), "
      "('beyond an int', 99999999999), ('no number', 'eight'), ('beyond its range', 30), ('volume as text', "
      "'0.5'), ('sound', 72)");
  auto store = std::make_unique<Store>(folder_);
  std::vector<std::string> named;
  // Set after opening, so the names collected come from the reads below. The key arrives as a view
  // and is copied into a string to keep it.
  store->onUnreadable = [&](std::string_view key) { named.emplace_back(key); };
  EXPECT_EQ(store->OpeningTrouble(), StoreTrouble::kNone);
  EXPECT_EQ(store->GetInt("stage as text"), 8);
  EXPECT_EQ(store->GetFloat("volume as text"), 0.5f);
  EXPECT_EQ(store->GetInt("beyond an int", -1), -1);
  EXPECT_EQ(store->GetInt("no number", -1), -1);
  // Read a second time on purpose: the default comes back again, but the list below holds the key
  // once. The missing key is not in that list either.
  EXPECT_EQ(store->GetInt("no number", -1), -1);
  EXPECT_EQ(store->GetIntWithin("beyond its range", 0, 23, -1), -1);
  EXPECT_EQ(store->GetIntWithin("sound", 0, 100, -1), 72);
  EXPECT_EQ(store->GetInt("missing", -1), -1);
  EXPECT_EQ(named, (std::vector<std::string>{"beyond an int", "no number", "beyond its range"}));
  // Reading alone changes nothing in the file.
  ASSERT_TRUE(store->Save());
  // Closes the store so that the next line may open the folder, and shows that the number too
  // large for an int is still whole in the file.
  store.reset();
  EXPECT_EQ(Store(folder_).GetString("beyond an int"), "99999999999");
}

TEST_F(StoreTest, ATableOfAnotherShapeIsPutAsideAndItsEntriesSavedInARightOne) {
  // A third column is enough to make the table differ from the key and value pair the other tests
  // create, although its entries can be read.
  MakeFile(file_,
           "CREATE TABLE entries(key TEXT PRIMARY KEY, value, extra); INSERT INTO entries VALUES "
           "('Level1HighScore', 72, 'x'), ('CurrentCampaignStage', 8, NULL)");
  {
    Store store(folder_);
    EXPECT_EQ(store.OpeningTrouble(), StoreTrouble::kDamaged);
    EXPECT_EQ(store.GetInt("Level1HighScore"), 72);
    store.SetInt("Achievement3", 1);
    EXPECT_TRUE(store.Save());
  }
  EXPECT_TRUE(fs::exists(folder_ / "hearthmere.db.damaged-1"));
  const Store store(folder_);
  EXPECT_EQ(store.OpeningTrouble(), StoreTrouble::kNone);
  EXPECT_EQ(store.GetInt("Level1HighScore"), 72);
  EXPECT_EQ(store.GetInt("CurrentCampaignStage"), 8);
  EXPECT_EQ(store.GetInt("Achievement3"), 1);
}

TEST_F(StoreTest, WithoutAFolderTheStoreLivesInMemoryAndSaysSo) {
  // Braces are needed here, because with round brackets this line would declare a function.
  Store store{fs::path()};
  EXPECT_EQ(store.OpeningTrouble(), StoreTrouble::kNotKept);
  store.SetInt("stars", 3);
  EXPECT_TRUE(store.Save());
  EXPECT_EQ(store.GetInt("stars"), 3);
}

TEST_F(StoreTest, ASecondInstanceIsRefusedWhileTheFirstRuns) {
  {
    const Store first(folder_);
    // Braces again: as a statement of its own, Store(folder_) would declare a variable named
    // folder_ instead of opening the folder.
    EXPECT_THROW(Store{folder_}, StoreError);
  }
  EXPECT_NO_THROW(Store{folder_});
}

[[noreturn]] void SaveForEver(const fs::path& folder, int started) {
  Store store(folder);
  // Tells the parent that the store is open, so the time until the kill is spent on saves and not
  // on starting up.
  if (write(started, "!", 1) != 1) _exit(1);
  while (true) {
    // The new value is worked out once before filling, so each save carries one number for the
    // full set of keys, one higher than the last.
    Fill(store, store.GetInt(Key(0)) + 1);
    if (!store.Save()) _exit(1);
  }
}

void KillWhileSaving(const fs::path& folder, int microseconds) {
  int started[2];
  ASSERT_EQ(pipe(started), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) SaveForEver(folder, started[1]);
  // While the parent held this end open, a child that died early would leave the read below
  // waiting for ever. Closed, the read returns 0 and the check fails.
  close(started[1]);
  char sign = 0;
  EXPECT_EQ(read(started[0], &sign, 1), 1);
  close(started[0]);
  usleep(microseconds);
  kill(child, SIGKILL);
  int status = 0;
  // Waits until the process is really gone, so that the next store can claim the folder. A child
  // that gave up by itself after a failed save shows as an exit, not as SIGKILL.
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
}

TEST_F(StoreTest, AKillDuringSavesLeavesOneWholeState) {
  SaveFilled(1);
  int last = 1;
  for (int round = 0; round < 30; ++round) {
    // From 0 to 20300 microseconds in steps of 700, so the kills fall at different moments of a
    // save.
    KillWhileSaving(folder_, round * 700);
    const Store store(folder_);
    ASSERT_EQ(store.OpeningNotice(), "");
    // A finished save must not be undone, so the number may stay or grow from round to round but
    // never fall. The count below then rules out a mixture of two saves.
    ASSERT_GE(store.GetInt(Key(0)), last);
    last = store.GetInt(Key(0));
    ASSERT_EQ(Count(store, last), kKeys);
  }
}

}  // namespace
}  // namespace platform
