/*
 * Tests what the preference store keeps from one run of the app to the next. A run ends by Quit,
 * by EnterBackground and a relaunch, or by a bare Launch, which kills it and loses what was not
 * flushed. Where a flush or an opening has to fail, a second SQLite connection to prefs.db sets a
 * trigger or holds a lock, or the file itself is overwritten.
 */
#include "platform/prefs/key_value_store.h"

#include "platform/platform_fixture.h"
#include "platform/sqlite/database.h"

namespace platform {
namespace {

using KeyValueStoreTest = PlatformFixture;
using testing::HasSubstr;

TEST_F(KeyValueStoreTest, KeepsEachTypeAndWhatWasDeletedThroughARestart) {
  // The quote would break SQL built by pasting, and the zero byte would cut a text passed as a C
  // string.
  const std::string awkward = std::string("12'); DROP TABLE prefs;") + '\0' + "é";
  Prefs().SetInt("int", -7);
  Prefs().SetFloat("float", 3);
  Prefs().SetString("digits", "12");
  Prefs().SetString("empty", "");
  Prefs().SetString(awkward, awkward);
  Prefs().SetInt("gone", 1);
  Prefs().Flush();
  // The key is already in the file, so the deletion itself has to be stored at Quit.
  Prefs().DeleteKey("gone");
  app->Quit();
  Launch();

  EXPECT_EQ(Prefs().GetInt("int"), -7);
  EXPECT_EQ(Prefs().GetFloat("float"), 3);
  EXPECT_EQ(Prefs().GetString("digits"), "12");
  // A text of digits is not converted: asking for an int gives the default.
  EXPECT_EQ(Prefs().GetInt("digits", 99), 99);
  EXPECT_EQ(Prefs().GetString("empty", "absent"), "");
  EXPECT_EQ(Prefs().GetString(awkward), awkward);
  EXPECT_FALSE(Prefs().HasKey("gone"));

  Prefs().DeleteAll();
  // Set after DeleteAll and before any flush, so the deletion must not sweep it away.
  Prefs().SetInt("int", -7);
  app->EnterBackground();
  Launch();
  EXPECT_EQ(Prefs().GetInt("int"), -7);
  EXPECT_FALSE(Prefs().HasKey("digits"));
}

TEST_F(KeyValueStoreTest, AKillKeepsTheLastFlushWithWhatItsHooksWrote) {
  int level = 2;
  // The hook flushes from within a flush, which must not recurse without end, and its write must
  // join the flush under way.
  Prefs().AddBeforeFlush([&] {
    Prefs().Flush();
    Prefs().SetInt("level", level);
  });
  Prefs().Flush();
  level = 3;
  Prefs().SetInt("restored", 1);
  // The hook would have stored level 3; without it, the 2 of the first flush stays.
  Prefs().FlushWithoutHooks();
  Prefs().SetInt("late", 1);
  Launch();

  EXPECT_EQ(Prefs().GetInt("level"), 2);
  EXPECT_TRUE(Prefs().HasKey("restored"));
  EXPECT_FALSE(Prefs().HasKey("late"));
}

TEST_F(KeyValueStoreTest, AFailedFlushStoresNothingAndTheNextOneMakesUpForIt) {
  SqliteDatabase outside(folder / "prefs.db", Durability::ProcessExit);
  outside.Execute(
      "CREATE TRIGGER full BEFORE INSERT ON prefs WHEN NEW.key = 'b'"
      " BEGIN SELECT RAISE(ABORT, 'disk full'); END");
  Prefs().SetInt("a", 1);
  Prefs().SetInt("b", 2);
  EXPECT_FALSE(Prefs().Flush());
  // The trigger rejects just "b", so an empty table shows that "a" was rolled back with it.
  EXPECT_FALSE(outside.Query("SELECT * FROM prefs").Step());
  EXPECT_THAT(Contents(folder / "pellmoor.log"), HasSubstr("disk full"));

  outside.Execute("DROP TRIGGER full");
  EXPECT_TRUE(Prefs().Flush());
  Launch();
  EXPECT_EQ(Prefs().GetInt("a") + Prefs().GetInt("b"), 3);
}

TEST_F(KeyValueStoreTest, AnUnreadableFileIsKeptAsideAndThePlayerIsTold) {
  ReportSaveTrouble();
  EXPECT_EQ(dialogs->Current(), nullptr);

  // The long value makes the file big enough that losing half of it is real damage.
  Prefs().SetString("long", std::string(20'000, 'x'));
  Prefs().Flush();
  const std::string sound = Contents(folder / "prefs.db");
  int number = 0;
  for (const std::string& damaged : {std::string(500, '?'), sound.substr(0, sound.size() / 2)}) {
    std::ofstream(folder / "prefs.db") << damaged;
    Launch();
    // The number goes up, so a second damaged file does not overwrite the first one kept.
    const auto aside = folder / ("prefs.db.damaged-" + std::to_string(++number));
    EXPECT_EQ(Contents(aside), damaged);
    EXPECT_FALSE(Prefs().HasKey("long"));
    ReportSaveTrouble();
    ASSERT_NE(dialogs->Current(), nullptr);
    EXPECT_THAT(dialogs->Current()->text.arguments.at(0), HasSubstr(aside.filename()));
    Prefs().SetInt("fresh", 1);
    EXPECT_TRUE(Prefs().Flush());
  }
}

TEST_F(KeyValueStoreTest, ALockedFileIsNotMistakenForADamagedOne) {
  SqliteDatabase outside(folder / "prefs.db", Durability::ProcessExit);
  // The lock makes opening fail although the file is sound, so it must stay under its own name.
  outside.Execute("BEGIN EXCLUSIVE");
  EXPECT_THROW(Launch(), SqliteError);
  EXPECT_FALSE(std::filesystem::exists(folder / "prefs.db.damaged-1"));
}

}  // namespace
}  // namespace platform
