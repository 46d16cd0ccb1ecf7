/*
 * Tests the desktop device layer: the hold on the player folder, file writes, the capped log, the
 * faults that can be set on asynchronous calls, device ids and the launching of programs. These
 * run on the fixture's app and temporary folder. The parsing of locale names and deployment
 * settings needs neither and is tested by plain calls.
 */
#include <thread>

#include "platform/device/desktop_device.h"
#include "platform/device/launch.h"
#include "platform/files/capped_file.h"
#include "platform/platform_fixture.h"

namespace platform {
namespace {

using DeviceTest = PlatformFixture;
using testing::HasSubstr;

TEST_F(DeviceTest, OnlyOneGameHoldsAFolder) {
  EXPECT_THROW(PlayerFolder{folder}, FolderInUse);
  // Launch destroys the running app first, which gives up its hold on the folder.
  EXPECT_NO_THROW(Launch());
}

TEST_F(DeviceTest, AFailedWriteLeavesTheOldFile) {
  Folder().Write("a.sav", AsBytes("the longer, older one"));
  // Shorter than the text before it, so leftover bytes of the old file would show in the read
  // below.
  Folder().Write("a.sav", AsBytes("good"));
  // A folder under the name of the temporary file makes the next write fail before it can touch
  // a.sav.
  std::filesystem::create_directory(folder / "a.sav.new");
  EXPECT_THROW(Folder().Write("a.sav", AsBytes("lost")), std::system_error);
  EXPECT_EQ(AsText(Folder().Read("a.sav").value()), "good");
  EXPECT_EQ(Folder().Read("a.sav.new"), std::nullopt);
}

TEST_F(DeviceTest, ACappedFileKeepsItsLatestLinesAcrossRuns) {
  for (const char* line : {"one", "two", "six", "ten", "end"}) {
    // With a cap of 8 bytes, "one\ntwo\n" fills the log, "six" moves it to log.1, and "end"
    // replaces that with "six\nten\n". A new object for each line means the size must come from
    // the file.
    CappedFile(home / "log", 8).AppendLine(line);
  }
  EXPECT_EQ(Contents(home / "log.1"), "six\nten\n");
  EXPECT_EQ(Contents(home / "log"), "end\n");
}

TEST_F(DeviceTest, CallsAnswerLaterAndCanBeFailedDelayedAndStalled) {
  std::string answers;
  const auto start = [&](const std::string& call) {
    // The name is captured by value because the callback runs frames after start has returned.
    Calls().Start(call, [&, call](const auto& fault) { answers += call + (fault ? "! " : " "); });
  };
  Calls().Stall("stalled");
  Calls().Delay("late", 0.25);
  Calls().Fail("flaky");
  for (const char* call : {"stalled", "late", "flaky", "flaky"}) start(call);
  EXPECT_EQ(answers, "");
  Step(2);
  // Two frames make 0.2 seconds, short of the 0.25 of "late". Fail struck just the first of the
  // two flaky calls.
  EXPECT_EQ(answers, "flaky! flaky ");
  Step(20);
  Calls().Restore("stalled");
  Step();
  EXPECT_EQ(answers, "flaky! flaky late stalled ");
}

TEST_F(DeviceTest, IdsAreRandomAndKept) {
  const std::string id = DesktopDevice(Calls(), Folder(), "").DeviceId();
  EXPECT_EQ(DesktopDevice(Calls(), Folder(), "").DeviceId(), id);
  EXPECT_NE(DesktopDevice(Calls(), PlayerFolder(home / "other"), "").DeviceId(), id);
}

TEST_F(DeviceTest, NoShellSeesAnArgumentAndOnlyAddressesAreOpened) {
  const auto file = home / "a b; $(c) `d`";
  // Qualified, because the fixture's own Launch would hide the function that starts a program.
  ASSERT_TRUE(platform::Launch({"touch", file}));
  // The program runs on its own, so its file is awaited for up to 2000 × 10 ms, or 20 seconds.
  for (int i = 0; i < 2000 && !exists(file); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_TRUE(exists(file));
  EXPECT_FALSE(platform::Launch({"pellmoor-no-such-program"}));

  DesktopDevice(Calls(), Folder(), "").OpenUrl("--version");
  EXPECT_THAT(Contents(folder / "pellmoor.log"), HasSubstr("Not a web or mail address"));
}

TEST(LocaleTest, NamesTheLanguage) {
  using enum DeviceLanguage;
  // The script outranks the region in zh-Hans-HK, an encoding suffix is ignored, and kok must not
  // be taken for ko by its first two letters.
  const std::pair<const char*, DeviceLanguage> cases[] = {{"pt_BR.UTF-8", Portuguese},
                                                          {"de", German},
                                                          {"zh", Chinese},
                                                          {"zh_CN.GBK", ChineseSimplified},
                                                          {"zh_HK", ChineseTraditional},
                                                          {"zh-Hans-HK", ChineseSimplified},
                                                          {"kok_IN", Other},
                                                          {"C.UTF-8", Other}};
  for (const auto& [locale, language] : cases) {
    EXPECT_EQ(LanguageOfLocale(locale), language) << locale;
  }
}

TEST(DeploymentTest, NamesTheMemberThatIsWrong) {
  EXPECT_THAT([] { DeploymentSettings::Parse(R"({"app_version": "1", "backend_path": 5})"); },
              testing::ThrowsMessage<std::runtime_error>(HasSubstr("backend_path")));
}

}  // namespace
}  // namespace platform
