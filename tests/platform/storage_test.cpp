/*
 * Checks what survives restarts, kills, full disks, read-only folders and damaged files, for the
 * preference database and for plain files in the data folder. The encrypted store writes through
 * the plain one, so tests write with one and look at the stored form with the other. Closing a
 * store saves it, and many lines rely on that: a temporary from Open is closed at the end of its
 * statement, before the next line reads the files. The log capture counts the warnings on the way.
 */
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <stdexcept>

#include "platform/files.h"
#include "platform/preferences.h"
#include "tests/fixtures/log_capture.h"
#include "tests/fixtures/read_only_folder.h"
#include "tests/fixtures/temp_dir.h"

namespace dozen::platform {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

/// No file can grow while this lives, not even for root.
class FullDisk {
 public:
  // A write past the size limit raises SIGXFSZ, which ends the process by default. With the signal
  // ignored, the write just fails with an error that the code under test can handle.
  FullDisk() : handler_(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &before_);
    // Only the soft limit drops to zero. The hard limit stays, so the destructor may raise the
    // soft one again without privileges.
    const rlimit none{0, before_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &none);
  }
  ~FullDisk() {
    // The limit goes back first, so the signal is never deadly while the limit is still zero.
    setrlimit(RLIMIT_FSIZE, &before_);
    std::signal(SIGXFSZ, handler_);
  }

 private:
  void (*handler_)(int);
  rlimit before_{};
};

class Storage : public testing::Test {
 protected:
  struct Stores {
    explicit Stores(const std::string& path) : plain(path), secure(plain, path) {
      secure.SetEncryption(true);
    }
    // Declared before the encrypted store, which is constructed from it.
    PreferenceStore plain;
    EncryptedStore secure;
  };

  Stores Open() const { return Stores(dir.Path()); }

  /// What a restart would find if the program were killed now.
  int IntAfterCrash(std::string_view key) const {
    // The copy is taken while the original store may still be open, so it misses whatever that
    // store has not yet written.
    const fixtures::TempDir copy;
    fs::copy(dir.Path(), copy.Path());
    return Stores(copy.Path()).secure.GetInt(key, -1);
  }

  fixtures::TempDir dir;
  fixtures::LogCapture log;
};

TEST_F(Storage, ValuesKeepTheirTypesOverARestart) {
  // Thirteen bytes with a quote, Chinese text and a zero byte; it serves as key and value, so
  // neither may be cut short or read as SQL.
  const std::string awkward("'; 硬币\0end", 13);
  {
    // The folder does not exist yet, and ?, # and % would have a meaning of their own if the path
    // were read as a URI.
    const std::string path = dir.PathOf("new/what?#%");
    PreferenceStore(path).SetInt("elsewhere", 1);
    EXPECT_EQ(PreferenceStore(path).GetInt("elsewhere"), 1);
    PreferenceStore store(dir.Path());
    store.SetInt("int", -7);
    store.SetFloat("float", 2);
    store.SetString("digits", "12");
    store.SetString(awkward, awkward);
    store.SetInt("gone", 1);
    store.Commit();
    // Deleted after the commit, so only closing the store can make this last.
    store.DeleteKey("gone");
  }
  {
    PreferenceStore store(dir.Path());
    EXPECT_EQ(store.GetInt("int"), -7);
    EXPECT_EQ(store.GetFloat("float"), 2);
    EXPECT_EQ(store.GetString(awkward), awkward);
    // A value of another type reads as missing: the text 12 is no int, and neither is the float 2.
    EXPECT_EQ(store.GetInt("digits", 5), 5);
    EXPECT_EQ(store.GetInt("float", 5), 5);
    EXPECT_FALSE(store.HasKey("gone"));
    store.DeleteAll();
  }
  EXPECT_THAT(Open().plain.All(), IsEmpty());
  EXPECT_THAT(log.warnings, IsEmpty());
}

TEST_F(Storage, ACrashLosesOnlyWhatWasNotCommitted) {
  Stores stores = Open();
  stores.secure.SetInt("coins", 1);
  stores.plain.Commit();
  stores.secure.SetInt("coins", 2);
  // The 2 was set but not committed, so the copy still has the 1.
  EXPECT_EQ(IntAfterCrash("coins"), 1);
}

TEST_F(Storage, SettingAnEqualValueWritesNothing) {
  Stores stores = Open();
  const auto setAll = [&] {
    stores.plain.SetInt("plain", 1);
    stores.secure.SetInt("secure", 1);
    stores.plain.Commit();
    // SQLite appends changes to this write-ahead log, so equal bytes after the second round mean
    // that nothing was written.
    return ReadFile(dir.PathOf("preferences.db-wal")).value();
  };
  const std::string first = setAll();
  EXPECT_TRUE(setAll() == first);
}

TEST_F(Storage, ADamagedDatabaseIsMovedAsideAndNeverOverwritten) {
  const std::string path = dir.PathOf("preferences.db");
  Open().plain.SetInt("coins", 1);
  const std::string sound = ReadFile(path).value();
  const std::size_t half = sound.size() / 2;
  // Each kind of damage gets a file name of its own, so an earlier damaged file is not replaced by
  // a later one.
  const std::pair<std::string, std::string> damages[] = {
      {"not a database at all", ".damaged"},
      {sound.substr(0, half), ".damaged-2"},
      {sound.substr(0, half) + std::string(half, 'x'), ".damaged-3"}};
  for (const auto& [bytes, suffix] : damages) {
    WriteFileAtomically(path, bytes);
    EXPECT_FALSE(Open().plain.HasKey("coins"));
    Open().plain.SetInt("coins", 2);
    EXPECT_EQ(Open().plain.GetInt("coins"), 2);
    EXPECT_TRUE(ReadFile(path + suffix) == bytes) << suffix;
  }
  // One warning for each damage, although the database is opened several times after it.
  EXPECT_THAT(log.warnings, SizeIs(std::size(damages)));
}

TEST_F(Storage, AFullDiskIsLoggedOnceAndTheWriteIsTriedAgain) {
  Open().plain.SetInt("coins", 1);
  std::optional<PreferenceStore> store;
  int loaded = 0;
  {
    const FullDisk full;
    // The store outlives the full disk, so the same object can try again once there is room.
    store.emplace(dir.Path());
    loaded = store->GetInt("coins");
    for (int coins = 2; coins <= 4; ++coins) {
      store->SetInt("coins", coins);
      store->Save();
      store->Commit();
    }
  }
  // Checked outside the block, because a failure report that goes to a file could not be written
  // while the limit is zero.
  EXPECT_EQ(loaded, 1);
  EXPECT_THAT(log.warnings, SizeIs(1));
  store->Commit();
  EXPECT_EQ(IntAfterCrash("coins"), 1) << "no new attempt in the very next frame";
  // After a failure, Commit alone does not try again; Save asks for a new attempt, which then
  // stores the latest value, 4.
  store->Save();
  store->Commit();
  EXPECT_EQ(IntAfterCrash("coins"), 4);
}

TEST_F(Storage, AFirstRunOnAFullDiskLosesNothingOnceThereIsRoom) {
  {
    std::optional<Stores> stores;
    {
      const FullDisk full;
      stores.emplace(dir.Path());
      stores->secure.SetInt("coins", 3);
      stores->plain.Commit();
    }
    // Nothing could reach the disk, so this comes from memory. The read after the restart also
    // needs the encryption key to have been stored late.
    EXPECT_EQ(stores->secure.GetInt("coins"), 3);
  }
  EXPECT_EQ(Open().secure.GetInt("coins"), 3);
}

TEST_F(Storage, AReadOnlyFolderStillGivesItsProgress) {
  Open().secure.SetInt("coins", 1);
  {
    // Declared first and so destroyed last: the stores close while the folder is still read-only,
    // and the 2 is lost with a single warning.
    const fixtures::ReadOnlyFolder readOnly(dir.Path());
    const DataFolder folder(dir.Path());
    Stores stores = Open();
    EXPECT_EQ(stores.secure.GetInt("coins"), 1);
    stores.secure.SetInt("coins", 2);
    stores.plain.Commit();
    EXPECT_EQ(stores.secure.GetInt("coins"), 2);
  }
  EXPECT_THAT(log.warnings, ElementsAre(HasSubstr("Cannot store")));
  EXPECT_EQ(Open().secure.GetInt("coins"), 1);
}

TEST_F(Storage, EachEncryptedTypeHasItsStoredForm) {
  // This is -(2^60) + 1, which fits neither an int nor, being odd and longer than 53 bits, a
  // double.
  constexpr std::int64_t kLong = -(std::int64_t{1} << 60) + 1;
  {
    Stores stores = Open();
    stores.secure.SetInt("int", 888);
    stores.secure.SetLong("long", kLong);
    stores.secure.SetFloat("float", 0.1f);
    stores.secure.SetString("string", "secret");
    stores.secure.SetDouble("double", 1769850000.125);
    stores.secure.SetBool("bool", true);
    stores.secure.SetEncryption(false);
    // Written with encryption off, yet read below by a store that has it on, so both forms can
    // stand side by side.
    stores.secure.SetInt("unencrypted", 4);
  }
  const Stores stores = Open();
  EXPECT_EQ(stores.secure.GetInt("int"), 888);
  EXPECT_EQ(stores.secure.GetLong("long"), kLong);
  EXPECT_EQ(stores.secure.GetFloat("float"), 0.1f);
  EXPECT_EQ(stores.secure.GetString("string"), "secret");
  EXPECT_EQ(stores.secure.GetDouble("double"), 1769850000.125);
  EXPECT_EQ(stores.secure.GetInt("unencrypted"), 4);
  EXPECT_EQ(stores.secure.AllDecrypted().at("int"), PreferenceValue(888));

  // The encrypted int is kept as text, so the plain store finds no int here. Doubles and bools are
  // kept readable even with encryption on.
  EXPECT_EQ(stores.plain.GetInt("int", -1), -1);
  EXPECT_THAT(stores.plain.GetString("string"), testing::Not(HasSubstr("secret")));
  EXPECT_EQ(stores.plain.GetString("double"), "1769850000.125");
  EXPECT_EQ(stores.plain.GetInt("bool"), 1);
  EXPECT_EQ(stores.plain.GetInt("unencrypted"), 4);
  EXPECT_EQ(fs::status(dir.PathOf("preferences.key")).permissions(), fs::perms{0600});
}

TEST_F(Storage, CipherTextThatWasMovedOrCutReadsAsMissing) {
  Stores stores = Open();
  stores.secure.SetInt("coins", 888);
  const std::string sealed = stores.plain.GetString("coins");
  stores.plain.SetString("hints", sealed);
  // Sealed text belongs to the key it was written under; copied to another key it does not open.
  EXPECT_FALSE(stores.secure.HasKey("hints"));
  for (std::size_t length = 1; length < sealed.size(); ++length) {
    stores.plain.SetString("coins", sealed.substr(0, length));
    EXPECT_EQ(stores.secure.GetInt("coins", -1), -1);
  }
}

TEST_F(Storage, AWrongOrTruncatedKeyCostsOnlyTheEncryptedValues) {
  // The first key has the right length but is the wrong one, the second is too short to be a key.
  // Both cost the coins but not the level, which is not encrypted.
  for (const std::string& key : {std::string(32, 'k'), std::string("short")}) {
    Open().secure.SetInt("coins", 888);
    Open().plain.SetInt("level", 9);
    WriteFileAtomically(dir.PathOf("preferences.key"), key);
    EXPECT_EQ(Open().secure.GetInt("coins", -1), -1);
    EXPECT_EQ(Open().secure.GetInt("level"), 9);
    Open().secure.SetInt("coins", 5);
    EXPECT_EQ(Open().secure.GetInt("coins"), 5);
  }
  EXPECT_EQ(ReadFile(dir.PathOf("preferences.key.damaged")), "short");
}

TEST_F(Storage, OnlyOneCopyHoldsADataFolder) {
  const std::string path = dir.PathOf("made/as/needed");
  {
    const DataFolder first(path);
    // The braces matter: DataFolder(path) as a statement would declare a variable named path.
    EXPECT_THROW(DataFolder{path}, std::runtime_error);
  }
  EXPECT_NO_THROW(DataFolder{path});
}

TEST_F(Storage, AFailedSaveKeepsTheOldFileAndIsWrittenLater) {
  DataFolder folder(dir.Path());
  ASSERT_TRUE(folder.Write("save", "old"));
  bool written = true;
  {
    const FullDisk full;
    written = folder.Write("save", "new");
    folder.Write("removed", "never");
    folder.RetryWrites();
  }
  EXPECT_FALSE(written);
  // One warning for each file; the failed retry adds none.
  EXPECT_THAT(log.warnings, SizeIs(2));
  EXPECT_EQ(ReadFile(folder.PathOf("save")), "old");
  EXPECT_EQ(folder.Read("save"), "new");

  // Drops the waiting write as well, so the retry stores only the other file and the folder ends
  // with one entry.
  folder.Remove("removed");
  folder.RetryWrites();
  EXPECT_EQ(ReadFile(folder.PathOf("save")), "new");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), {}), 1);
}

}  // namespace
}  // namespace dozen::platform
