#include <fmt/core.h>

#include <fstream>

#include "campus/cities/city_panel2_controller.h"
#include "campus/live_campus_fixture.h"
#include "campus/students/student_save_file.h"
#include "engine/time/time.h"
#include "foundation/config/game_config.h"
#include "platform/prefs/key_value_store.h"
#include "screens/settings/new_setting_panel.h"
#include "services/login/login.h"

namespace campus {
namespace {

using foundation::GameConfig;

// How long a reload fades to black.
constexpr double kFadeSeconds = 2;

constexpr char kSignInAndUpload[] = R"(tap MainPanel/SettingBtn
                                     tap FBBtn
                                     until SignInDialog
                                     type ada
                                     tap SignInDialog/Accept
                                     tap SaveSyncBtn
                                     tap saveSyncSaveButton
                                     gone loadingPanel 5
                                     tap NewSettingPanel/CloseBtn 2)";
constexpr char kDownload[] = R"(tap MainPanel/SettingBtn
                               tap SaveSyncBtn
                               tap saveSyncLoadButton
                               until BlackMask 5)";

class StudentSaveTest : public LiveCampusTest {
 protected:
  // Three students hold a place, and the first of them has just sat down to its exam.
  void StartWithAnExam() {
    StartEmpty();
    for (int i = 0; i < 3; ++i) Arrive();
    ASSERT_TRUE(game.Until([] { return CountIn(Step::ClassTeacherCheck) == 1; }, 120));
  }
  static int RestoredExams() { return CountIn(Step::ClassTeacherCheck); }
};

TEST_F(StudentSaveTest, ARestartRefillsTheDormitoryAndResumesTheExam) {
  StartWithAnExam();
  const engine::DateTime began =
      StudentSave::studentSaveData().progressBarInfos.at(0).progressStartTime;
  const std::filesystem::path file = StudentSave::StudentSaveFilePath();
  game.Quit();
  std::ofstream(file) << "damaged, so that the copy is read";

  StartEmpty();
  EXPECT_EQ(Students().domitoryStudentsCount(), 3);
  ASSERT_EQ(RestoredExams(), 1);
  EXPECT_EQ(StudentSave::studentSaveData().progressBarInfos.at(0).progressStartTime, began);

  game.Quit();
  game.clock().Advance(60);
  StartEmpty();
  game.Step();
  EXPECT_EQ(exams.size(), 1u) << "it ended while the game was closed";
}

TEST_F(StudentSaveTest, AnExamThatWasSavedAndThenPaidIsNotPaidAgain) {
  const std::vector<std::pair<const char*, std::function<void()>>> interruptions{
      {"reload", [this] { ReloadScene(); }}, {"crash", [this] {
                                                platform::Prefs().Flush();
                                                game.Kill();
                                                StartEmpty();
                                              }}};
  StartEmpty();
  for (const auto& [name, interrupt] : interruptions) {
    SCOPED_TRACE(name);
    exams.clear();
    ASSERT_TRUE(Reaches(Knock(0), Step::ClassTeacherCheck));
    game.Away(1);
    ASSERT_TRUE(game.Until([this] { return !exams.empty(); }, 60));
    interrupt();
    game.Wait(30);
    EXPECT_EQ(exams.size(), 1u);
  }
}

// Paying one of the saved exams takes it out of the file at the next flush; the others stay owed.
TEST_F(StudentSaveTest, TheSavedExamsLeftUnpaidSurviveAKillAfterAnotherIsPaid) {
  StartEmpty();
  BuildClassroom(1);
  ASSERT_TRUE(Reaches(Knock(0), Step::ClassTeacherCheck));
  ASSERT_TRUE(Reaches(Knock(1), Step::ClassTeacherCheck));
  game.Away(1);
  ASSERT_EQ(ReadStudentSaveFile().progressBarInfos.size(), 2u);
  ASSERT_TRUE(game.Until([this] { return !exams.empty(); }, 60));
  ASSERT_EQ(RestoredExams(), 1) << "the other exam still runs";

  platform::Prefs().Flush();
  game.Kill();
  StartEmpty();
  // Counted when the second fee comes: afterwards its student walks on to the other classroom.
  EXPECT_TRUE(game.Until([this] { return exams.size() >= 2; }, 120));
  EXPECT_EQ(exams, (std::vector<int>{0, 1}));
}

// The language change reloads the scene over the same game.
TEST_F(StudentSaveTest, AnExamRunningAtAReloadGoesOnAndIsPaidOnce) {
  StartEmpty();
  ASSERT_TRUE(Reaches(Knock(0), Step::ClassTeacherCheck));
  game.Away(1);
  ASSERT_TRUE(exams.empty());
  ReloadScene();
  EXPECT_EQ(RestoredExams(), 1);
  ASSERT_TRUE(game.Until([this] { return !exams.empty(); }, 60));

  platform::Prefs().Flush();
  game.Kill();
  StartEmpty();
  game.Wait(30);
  EXPECT_EQ(exams.size(), 1u);
}

// A fee has come since the last save, and an exam has begun that only the record in memory knows
// of. A kill during the reload's fade or soon after the new scene keeps the fee and pays the exam,
// once; the paid exam, when it was in the file, is not paid again.
TEST_F(StudentSaveTest, AKillAtAReloadLosesNeitherTheFeesNorTheExamsSinceTheLastSave) {
  constexpr char kLanguageChange[] = R"(tap MainPanel/SettingBtn
                                        tap LangBtn
                                        tap langArea/{}
                                        tap NewSettingPanel/CloseBtn)";
  StartEmpty();
  // Halfway through the fade, and just after the new scene's start.
  for (const double kill : {kFadeSeconds / 2, kFadeSeconds + 0.5}) {
    for (const bool isPaidExamSaved : {false, true}) {
      SCOPED_TRACE(fmt::format("killed after {} s, the paid exam {}", kill,
                               isPaidExamSaved ? "saved" : "not saved"));
      if (!isPaidExamSaved) game.Away(1);
      ASSERT_TRUE(Reaches(Knock(0), Step::ClassTeacherCheck));
      if (isPaidExamSaved) game.Away(1);
      exams.clear();
      ASSERT_TRUE(game.Until([this] { return !exams.empty(); }, 60));
      ASSERT_TRUE(Reaches(Knock(0), Step::ClassTeacherCheck));

      const engine::Handle<StudentManager> oldScene = Students();
      const bool isGerman = GameConfig::CurLang() == GameConfig::LangEnum::German;
      Play(fmt::format(fmt::runtime(kLanguageChange), isGerman ? "English" : "German"));
      game.Wait(kill);
      ASSERT_EQ(oldScene.Get() != nullptr, kill < kFadeSeconds);
      ASSERT_EQ(RestoredExams(), 1) << "the second exam still runs";
      const double money = Wallet::Money();
      game.Kill();

      exams.clear();
      earned = 0;
      StartEmpty();
      EXPECT_TRUE(game.Until([this] { return !exams.empty(); }, 60));
      game.Wait(30);
      EXPECT_EQ(exams, std::vector<int>{0}) << "the second exam, and only that";
      EXPECT_EQ(Wallet::Money(), money + earned);
    }
  }
}

// The campus runs on behind the fade, so the reload itself saves again.
TEST_F(StudentSaveTest, AnExamBegunDuringTheFadeOutlivesAKillAfterTheReload) {
  StartEmpty();
  Knock(0);
  // It walks for longer than that before it sits down to the exam.
  game.Wait(1);
  auto& settings = *screens::NewSettingPanel::Instance();
  settings.MarkLanguage(GameConfig::LangEnum::German);
  settings.OnLangConfirm();
  const double confirmed = engine::Time::Now();
  ASSERT_TRUE(game.Until([] { return RestoredExams() == 1; }, 2));
  ASSERT_LT(engine::Time::Now() - confirmed, kFadeSeconds);
  game.Wait(kFadeSeconds + 0.5 - (engine::Time::Now() - confirmed));
  ASSERT_EQ(RestoredExams(), 1);
  ASSERT_TRUE(exams.empty());
  game.Kill();

  StartEmpty();
  EXPECT_TRUE(game.Until([this] { return !exams.empty(); }, 60));
  game.Wait(30);
  EXPECT_EQ(exams, std::vector<int>{0});
}

TEST_F(StudentSaveTest, ANewCityStartsWithoutTheOldCitysExams) {
  StartWithAnExam();
  ASSERT_EQ(StudentSave::studentSaveData().progressBarInfos.size(), 1u);
  Wallet::SetMoney(1e13);
  ASSERT_TRUE(CityPanel2Controller::Instance()->UnlockNewCity());
  game.Step();
  EXPECT_EQ(RestoredExams(), 0);
  EXPECT_TRUE(StudentSave::studentSaveData().progressBarInfos.empty());
  EXPECT_FALSE(std::filesystem::exists(StudentSave::StudentSaveFilePath()));
}

// The cloud's game was uploaded while no exam ran. An exam of the local game, whether it ends in
// the fade or would run on past it, is neither paid nor seated again: not in the downloaded campus,
// not after a kill in the fade or soon after, and not in a new city bought right after it.
TEST_F(StudentSaveTest, ADownloadedGameHasNoneOfTheDiscardedGamesExams) {
  const std::vector<std::pair<const char*, std::function<void()>>> afterwards{
      {"the downloaded campus", [] {}},
      {"a kill in the fade",
       [this] {
         game.Kill();
         StartEmpty();
       }},
      {"a kill after the reload",
       [this] {
         game.Wait(kFadeSeconds + 0.5);
         game.Kill();
         StartEmpty();
       }},
      {"a city change", [this] {
         game.Wait(kFadeSeconds + 0.5);
         Wallet::SetMoney(1e13);
         ASSERT_TRUE(CityPanel2Controller::Instance()->UnlockNewCity());
         game.Step();
       }}};
  StartEmpty();
  Play(kSignInAndUpload);
  const double uploadedMoney = Wallet::Money();
  for (const auto& [name, then] : afterwards) {
    // How long the exam still has to run when the download starts.
    for (const double left : {1.5, kFadeSeconds + 2.5}) {
      SCOPED_TRACE(fmt::format("{}, the exam {}", name,
                               left < kFadeSeconds ? "ends in the fade" : "runs on"));
      ASSERT_TRUE(Reaches(Knock(0), Step::ClassTeacherCheck));
      const double examSeconds = Lesson(0).ExamSeconds();
      ASSERT_GT(examSeconds, left);
      game.Wait(examSeconds - left);
      exams.clear();
      Play(kDownload);
      ASSERT_EQ(RestoredExams(), 1) << "the download lands while it runs";
      then();
      game.Wait(kFadeSeconds + 1);
      EXPECT_EQ(RestoredExams(), 0);
      EXPECT_TRUE(StudentSave::studentSaveData().progressBarInfos.empty());
      EXPECT_TRUE(exams.empty());
      EXPECT_EQ(Wallet::Money(), name == std::string("a city change") ? 0 : uploadedMoney);
      game.Away(1);
      EXPECT_TRUE(ReadStudentSaveFile().progressBarInfos.empty());
      if (name == std::string("a city change")) break;
    }
  }
}

TEST_F(StudentSaveTest, EntriesThatNoLongerFitDoNotStopTheRestore) {
  StartEmpty();
  const engine::DateTime tomorrow = services::Login::GetRealDateTime().AddSeconds(86400);
  // An empty entry, a classroom that is not built, and two exams for the one teacher.
  WriteStudentSaveFile({100, {{0, {}}, {5, {}}, {1, tomorrow}, {1, {}}}});
  ReloadScene();

  EXPECT_EQ(Students().domitoryStudentsCount(), Parking::kBedsPerLevel);
  EXPECT_EQ(RestoredExams(), 1);
  EXPECT_EQ(StudentSave::studentSaveData().progressBarInfos.size(), 3u);
  EXPECT_TRUE(Empties());
  EXPECT_EQ(exams.size(), Parking::kBedsPerLevel - 1u);
}

}  // namespace
}  // namespace campus
