// Whatever happens to one saved value or one file, the game starts and the rest is still there.
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <limits>
#include <map>

#include "devtools/scratch_folder.h"
#include "platform/prefs/key_value_store.h"
#include "platform/sqlite/database.h"
#include "support/game_test.h"

namespace app {
namespace {

namespace fs = std::filesystem;
using platform::Prefs;
using Value = platform::KeyValueStore::Value;
using Values = std::map<std::string, Value>;

// What a short visit without taps leaves as it is.
bool IsProgress(const std::string& key) {
  // The suffix and the prefix each cover a family of keys, so a new key of that form is compared
  // by value without being listed here.
  return key.ends_with("RoomStatus") || key.starts_with("DiamondUpgradeConfigLevel") ||
         key == "Diamond" || key == "HasUnlockCityNum" || key == "UserData";
}

// SetUp plays once, notes what was saved and copies the folder. A test then repeats a round: put
// the folder back, damage one thing, and let ExpectAGoodStart start the game and compare it with
// the noted values.
class DamagedSaveTest : public support::GameTest {
 protected:
  // A save with something in most of its keys.
  void SetUp() override {
    game.options.miscSettings.clear();
    game.options.frameSeconds = 0.1;
    const fs::path scripts = fs::read_symlink("/proc/self/exe").parent_path() / "play";
    Play("include \"" + (scripts / "parts/middle_game.play").string() + "\"\nmonkey 1500\naway 1");
    // The keys are read from the file below, so a value still held only in memory would be missing
    // from the list.
    Prefs().Flush();
    {
      // The block closes this second connection before the folder is copied.
      platform::SqliteDatabase file(game.options.folder / "prefs.db",
                                    platform::Durability::ProcessExit);
      for (auto row = file.Query("SELECT key FROM prefs"); row.Step();) {
        saved[row.Text(0)] = *Prefs().Find(row.Text(0));
      }
    }
    // The game has to be dead before the copy, so that no file changes halfway through it and the
    // copy matches the noted values.
    game.Kill();
    fs::copy(game.options.folder, backup_.Path(), fs::copy_options::recursive);
  }

  // Removing the folder first also clears away what a damage or the last run left there, such as a
  // directory in place of a file. In the first round SetUp has already killed the game, so a
  // second Kill has to be harmless.
  void RestoreFolder() {
    game.Kill();
    fs::remove_all(game.options.folder);
    fs::copy(backup_.Path(), game.options.folder, fs::copy_options::recursive);
  }

  // Only the damaged key is excused; the others must still exist, and those that count as progress
  // must be unchanged. A failed ASSERT leaves just this function, so the callers' loops go on to
  // the next damage.
  void ExpectAGoodStart(const std::string& damagedKey = {}) {
    // Counting from here keeps an error of an earlier round from being blamed on this one. The
    // last error is looked up only when the comparison fails, so a clean run never calls back() on
    // an empty list.
    const std::size_t earlierErrors = game.Errors().size();
    ASSERT_NO_THROW(game.Start());
    game.Wait(3);
    game.Away(300);
    game.Wait(1);
    EXPECT_EQ(game.Errors().size(), earlierErrors) << game.Errors().back();
    for (const auto& [key, value] : saved) {
      if (key == damagedKey) continue;
      ASSERT_TRUE(Prefs().HasKey(key)) << key;
      if (IsProgress(key)) {
        EXPECT_EQ(*Prefs().Find(key), value) << key;
      }
    }
  }

  Values saved;

 private:
  devtools::ScratchFolder backup_;
};

// The answer may hold another type than the value passed in. The name ends up in the test's name,
// so it has to be unique and made of letters and digits.
struct Damage {
  const char* name;
  Value (*apply)(const Value&);
};
void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.name; }

// In a text, every run of digits is replaced, so that records keep their shape.
Value WithNumbers(const Value& value, int whole, const std::string& digits) {
  // A value that is not a text becomes the whole number, even if it was a float.
  const auto* text = std::get_if<std::string>(&value);
  if (!text) return whole;
  std::string changed;
  for (std::size_t i = 0; i < text->size(); ++i) {
    // A digit right after a letter or an underscore belongs to a name and stays: with "-7", the
    // text "a1:25,3.5E+2" becomes "a1:-7,-7".
    const bool startsNumber = std::isdigit((*text)[i]) &&
                              (i == 0 || !std::isalpha((*text)[i - 1])) &&
                              (i == 0 || (*text)[i - 1] != '_');
    if (!startsNumber) {
      changed += (*text)[i];
      continue;
    }
    changed += digits;
    // Points and exponents count as part of the number, so "3.5E+2" is replaced once. The index
    // stops on the last character of the number because the loop steps on; min turns "not found"
    // into the end of the text.
    i = std::min(text->find_first_not_of("0123456789.E+", i), text->size()) - 1;
  }
  return changed;
}

const Damage kDamages[] = {
    {"Empty", [](const Value&) -> Value { return ""; }},
    {"Truncated",
     [](const Value& value) -> Value {
       // The half is rounded down, so a text of one character becomes empty.
       const auto* text = std::get_if<std::string>(&value);
       return text ? text->substr(0, text->size() / 2) : "-";
     }},
    {"WrongType",
     [](const Value& value) {
       return std::holds_alternative<int>(value) ? Value(0.5f) : Value(7);
     }},
    {"Negative", [](const Value& value) { return WithNumbers(value, -7, "-7"); }},
    {"Huge",
     [](const Value& value) {
       // In a text this is the largest signed number of 64 bits, which no longer fits an int.
       return WithNumbers(value, std::numeric_limits<int>::max(), "9223372036854775807");
     }},
};

// The parameter comes through WithParamInterface because the fixture already brings in the test
// base class, and TestWithParam would add a second one.
class DamagedValueTest : public DamagedSaveTest, public testing::WithParamInterface<Damage> {};

TEST_P(DamagedValueTest, CostsNothingButItself) {
  // With a nearly empty save the loop would pass without having tested much.
  ASSERT_GT(saved.size(), 50u);
  for (const auto& entry : saved) {
    SCOPED_TRACE(entry.first);
    RestoreFolder();
    // This runs when ExpectAGoodStart starts the game, after the folder was put back, so the key
    // and the value are captured by copy. The value is stored under the type it now has, which is
    // how a wrong type gets into the save.
    BeforeStart([key = entry.first, damaged = GetParam().apply(entry.second)] {
      if (const auto* whole = std::get_if<int>(&damaged)) Prefs().SetInt(key, *whole);
      if (const auto* real = std::get_if<float>(&damaged)) Prefs().SetFloat(key, *real);
      if (const auto* text = std::get_if<std::string>(&damaged)) Prefs().SetString(key, *text);
    });
    ExpectAGoodStart(entry.first);
  }
}
INSTANTIATE_TEST_SUITE_P(Each, DamagedValueTest, testing::ValuesIn(kDamages),
                         testing::PrintToStringParamName());

// Each file is emptied, cut in half, overwritten with 300 bytes of 0xff and replaced by a
// directory, one damage per start. No key is excused here.
TEST_F(DamagedSaveTest, NoOtherFileCanTakeTheSavedValuesWithIt) {
  const std::function<void(const fs::path&)> damages[] = {
      [](const fs::path& file) { fs::resize_file(file, 0); },
      [](const fs::path& file) { fs::resize_file(file, fs::file_size(file) / 2); },
      [](const fs::path& file) { std::ofstream(file) << std::string(300, '\xff'); },
      [](const fs::path& file) { fs::remove(file), fs::create_directory(file); }};
  // The list is made once, before any damage, and its paths stay valid because RestoreFolder puts
  // the same names back.
  std::vector<fs::path> files(fs::directory_iterator(game.options.folder), {});
  std::erase(files, game.options.folder / "prefs.db");
  for (const fs::path& file : files) {
    for (const auto& damage : damages) {
      SCOPED_TRACE(file.filename().string() + " " + std::to_string(&damage - damages));
      RestoreFolder();
      damage(file);
      ExpectAGoodStart();
    }
  }
}

// While it lives no file of this process can grow, as on a full disk.
class FullDisk {
 public:
  // Writing past the limit raises SIGXFSZ, which would end the process by default; once ignored,
  // the write just fails. So the signal is dealt with before the limit drops. Only the soft limit
  // changes, since an ordinary process could not raise the hard one again.
  FullDisk() : handler_(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &limit_);
    const rlimit none{0, limit_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &none);
  }
  // The limit goes back first, so that no write can meet the old handler while the limit is still
  // 0.
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &limit_);
    std::signal(SIGXFSZ, handler_);
  }

 private:
  sighandler_t handler_;
  rlimit limit_{};
};

// Permissions do not bind root, so root gives up its privilege to override them meanwhile.
class ReadOnlyFolder {
 public:
  explicit ReadOnlyFolder(fs::path folder) : folder_(std::move(folder)) { SetWritable(false); }
  ~ReadOnlyFolder() { SetWritable(true); }

 private:
  void SetWritable(bool writable) const {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct sets[2]{};
    syscall(SYS_capget, &header, sets);
    // Only the effective set loses the privilege. It stays in the permitted set, from which the
    // destructor takes it back; for an ordinary user both are without it and nothing changes.
    sets[0].effective = sets[0].permitted & ~(writable ? 0 : CAP_TO_MASK(CAP_DAC_OVERRIDE));
    syscall(SYS_capset, &header, sets);

    const auto change = writable ? fs::perm_options::add : fs::perm_options::remove;
    // Reading and searching stay allowed, so the game can still load its save and the walk below
    // still works.
    fs::permissions(folder_, fs::perms::owner_write, change);
    for (const auto& entry : fs::recursive_directory_iterator(folder_)) {
      fs::permissions(entry, fs::perms::owner_write, change);
    }
  }

  fs::path folder_;
};

TEST_F(DamagedSaveTest, AFolderThatTakesNothingIsReportedAndLeftAsItWas) {
  const fs::path home = game.options.folder.parent_path();
  // The obstacle is a temporary of the call, so it lasts until the script has ended and is gone
  // before the next one is set up.
  const auto playWith = [this](const auto& /*obstacle*/) {
    // The embedded backend, and with it the server's time, shares the folder's fate.
    Play("launch\ntapuntil PlayOnBtn MainPanel 20\naway 1\nuntil SaveFailedDialog 10\nquit");
  };
  playWith(FullDisk());
  playWith(ReadOnlyFolder(home));
  ExpectAGoodStart();

  // A first start has no file to read, nor even a folder.
  game.Kill();
  // The read-only round comes first, while there is no folder: a limit on file size does not stop
  // a directory from being made.
  fs::remove_all(game.options.folder);
  playWith(ReadOnlyFolder(home));
  playWith(FullDisk());
  game.Start();
  EXPECT_TRUE(Prefs().Flush());
}

}  // namespace
}  // namespace app
