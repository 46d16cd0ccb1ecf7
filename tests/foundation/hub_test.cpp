/*
 * Drives the hub that opens panels and locks the campus, together with the shared popup, the
 * command bus and the black fade. The fixture starts a game before each test; the tests then call
 * the singletons directly and let simulated time pass, because panels open and close by animation.
 * Probe writes each callback into a string, so a test compares which calls came and in what order.
 */
#include "engine/scene/scenes.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "foundation/camera/camera_controller.h"
#include "foundation/config/game_config.h"
#include "foundation/hub/black_mask.h"
#include "foundation/hub/game_canvas_manager.h"
#include "foundation/hub/general_popup_panel.h"
#include "foundation/ports.h"
#include "support/game_test.h"

namespace foundation {
namespace {

using namespace engine;
using Command = NewGuideHelper::Command;
using testing::ElementsAre;

// A window that is not among the modal ones and notes what is called.
struct Probe : PanelControllerBase {
  void OnLoadingSceneStart() override {}
  void OnGameSceneStart() override {}
  Node* GetPanel() override { return &node(); }
  void OnShow() override { calls += IsPanelOpening() ? "show-late " : "show "; }
  void OnHide() override { calls += "hide "; }
  void UpdateUI() override { calls += "update "; }

  // Callbacks in order of arrival, each followed by a space. "show-late" would mean that the panel
  // already counted as open when OnShow ran.
  std::string calls;
};

class HubTest : public support::GameTest {
 protected:
  void SetUp() override { game.Start(); }

  static GameCanvasManager& Hub() { return *GameCanvasManager::Instance(); }
  static GeneralPopupPanel& Popup() { return *GeneralPopupPanel::Instance(); }
  // The canvas is disabled before Probe is added, so that the window starts out closed. Pass
  // another layer to put it under a canvas of its own.
  static Probe& AddProbe(Node& layer = Find("PanelsLayer")) {
    Node& node = layer.AddChild("Probe");
    node.Add<Canvas>().SetEnabled(false);
    return node.Add<Probe>();
  }
  // The mask and the camera must always disagree: locked means that the mask is active and the
  // camera stands still. Each query checks this, so switching just one of the two fails the test.
  static bool IsLocked() {
    EXPECT_NE(Hub().Mask->ActiveSelf(), CameraController::Instance()->UpdateActived);
    return Hub().Mask->ActiveSelf();
  }
};

TEST_F(HubTest, APanelOpensOnceAndStaysOpenUntilItHasShrunk) {
  Probe& panel = AddProbe();
  // Hide and the tick on a closed panel must leave no trace, and neither may the second Show.
  panel.Hide();
  panel.UpdateUIPerSec();
  panel.Show();
  panel.Show();
  EXPECT_EQ(panel.calls, "show update ");
  EXPECT_TRUE(IsLocked());
  EXPECT_FALSE(Hub().IsAnyPanelOpening());
  EXPECT_TRUE(game.Until([&] { return panel.IsPanelAnimating(); }, 0.1));
  game.Wait(0.3);
  EXPECT_FALSE(panel.IsPanelAnimating());

  panel.Hide();
  EXPECT_EQ(panel.calls, "show update hide ");
  // Hide reports and unlocks at once, but the panel counts as open until its closing animation is
  // over.
  EXPECT_TRUE(panel.IsPanelOpening());
  EXPECT_FALSE(IsLocked());
  game.Wait(0.15);
  EXPECT_FALSE(panel.IsPanelOpening());
}

TEST_F(HubTest, TheLockComesBackWhileAModalPanelIsOpenAndTheLastOneSaves) {
  struct Areas : AreasPort {
    void CreateAreas() override {}
    void SaveAllStatusToLocal() override { ++saves; }
    int saves = 0;
  };
  // Provide takes ownership of the port, so the test keeps a reference to read the counter.
  const Areas& areas = Provide<AreasPort>(std::make_unique<Areas>());
  Probe& window = AddProbe();
  Popup().Show();
  window.Show();
  game.Wait(0.3);
  window.Hide();
  game.Wait(0.15);
  // The window has closed but the popup has not, so the lock must be back, and nothing may be
  // saved yet.
  EXPECT_TRUE(IsLocked());
  EXPECT_TRUE(Hub().IsAnyPanelOpening());
  EXPECT_EQ(areas.saves, 0);

  Popup().Hide();
  game.Wait(0.15);
  EXPECT_FALSE(IsLocked());
  EXPECT_GT(areas.saves, 0);
}

TEST_F(HubTest, AWindowThatTheHubShowedHoldsTheCampusWhileADialogOverItCloses) {
  Probe& window = AddProbe();
  window.Show();
  Popup().Show();
  game.Wait(0.3);
  Popup().Hide();
  // Asked both during and after the popup's closing animation, since the window below must keep
  // the lock in both phases.
  EXPECT_TRUE(IsLocked());
  game.Wait(0.15);
  EXPECT_TRUE(IsLocked());
  // Still no modal panel, so the back key would ask to leave rather than close it.
  EXPECT_FALSE(Hub().IsAnyPanelOpening());
  window.Hide();
  EXPECT_FALSE(IsLocked());

  // Under a panel that has closed, a window is open but not seen, and holds nothing.
  Node& map = Find("PanelsLayer").AddChild("Map");
  map.Add<Canvas>();
  AddProbe(map).Show();
  // This hides the window without calling its Hide, and the release that follows must go through
  // all the same.
  map.Get<Canvas>()->SetEnabled(false);
  GameCanvasManager::LockCampus(false);
  EXPECT_FALSE(IsLocked());
}

TEST_F(HubTest, TheTickCallsEachSubscriptionOnceASecond) {
  Probe& panel = AddProbe();
  const Callback<> handler(&panel, &Probe::UpdateUI);
  // Subscribed twice on purpose: both entries are called, so one tick gives two updates, and one
  // removal takes away a single entry.
  Hub().AddToUpdatePerSec(handler);
  Hub().AddToUpdatePerSec(handler);
  game.Wait(0.9);
  EXPECT_EQ(panel.calls, "");
  game.Wait(0.2);
  EXPECT_EQ(std::exchange(panel.calls, ""), "update update ");
  Hub().RemoveFromUpdatePerSec(handler);
  game.Wait(1);
  EXPECT_EQ(panel.calls, "update ");
}

TEST_F(HubTest, ClosedGatesOpenAndReportNothing) {
  Hub().canPresidentPanelOpen = Hub().canLessonPanelOpen = false;
  Hub().canTrainPanelOpen = Hub().canEnrollmentPanelOpen = false;
  // The bus remembers the last command, so comparing it shows whether a closed gate sent one.
  const Command before = NewGuideHelper::command();
  Hub().OpenPresidentPanel();
  Hub().OpenLessonPanel(0);
  Hub().OpenTrainPanel();
  Hub().OpenEnrollmentPanel();
  EXPECT_FALSE(Hub().IsAnyPanelOpening());
  EXPECT_EQ(NewGuideHelper::command(), before);

  Hub().canLessonPanelOpen = true;
  Hub().OpenLessonPanel(0);
  // The count covers the closed attempt too: just the call through the open gate may be reported.
  Play("events 1 game_classroom_click i=0\n events 0 game_headmaster_click");
}

TEST_F(HubTest, LessonLookupsClampTheirLevel) {
  // Levels are held between 1 and 18, so 25 reads level 18 and -3 reads level 1. Lessons count
  // from 0 here but from 1 in the keys.
  EXPECT_EQ(Hub().GetLessonName(0, 25), GameConfig::GetTranslation("lesson_1_lv_18_name"));
  EXPECT_EQ(Hub().GetLessonDesc(2, -3), GameConfig::GetTranslation("lesson_3_lv_1_des"));
  EXPECT_EQ(Hub().GetLessonIcon(12, 20).Name(), "lessons/room_11/lesson_18");
  EXPECT_EQ(Hub().GetClassroomIcon(1).Name(), "lessons/classrooms/room_2");
}

TEST_F(HubTest, AReloadLeavesOneHubOnTheBus) {
  ReloadScene();
  // A hub left over from the old scene would answer as well and double the event.
  NewGuideHelper::SendCommand(Command::OnClickShop);
  Play("events 1 game_diagon_alley_click");
}

TEST_F(HubTest, TheBusBroadcastsOnlyWhatItDoesNotCarryOutItself) {
  Probe& student = AddProbe();
  // The probe's node doubles as the guide arrow, so its active state shows what the arrow commands
  // did.
  NewGuideHelper::Instance()->trainGuideArrow = student.node();
  NewGuideHelper::SetFirstStudent(&student);
  std::vector<Command> heard;
  NewGuideHelper::ReceiveCommandDelegate().Add(&student, [&](Command command) {
    heard.push_back(command);
    // The student must still be set while subscribers run, and is gone once the last command is
    // through.
    EXPECT_EQ(NewGuideHelper::FirstStudent(), &student);
  });
  for (const Command command :
       {Command::Undefined, Command{60}, Command::ArrowExamShow, Command::FirstTrainHasCome,
        Command::FirstTrainCome, Command::ArrowTrainHide, Command::OnClosePortalPanel,
        Command::TeleportComplete}) {
    NewGuideHelper::SendCommand(command);
    EXPECT_EQ(NewGuideHelper::command(), command);
  }
  // Eight commands are sent and each is remembered, but subscribers hear just these two.
  EXPECT_THAT(heard, ElementsAre(Command::OnClosePortalPanel, Command::TeleportComplete));
  EXPECT_FALSE(student.node().ActiveSelf());
  EXPECT_EQ(NewGuideHelper::FirstStudent(), nullptr);
}

TEST_F(HubTest, ThePopupAnswersForItsLayoutAndForgetsEarlierUsers) {
  int stale = 0;
  Popup().Init(GeneralPopupPanel::Type::no_yes);
  EXPECT_EQ(Popup().GetNoButton(0), Popup().LeftNoBtn);
  EXPECT_EQ(Popup().GetYesButtonText(5), Popup().RightYesBtnTitle);
  // The yes button sits on the right in this layout, so the handler lands on the button that is
  // tapped after the next Init.
  Popup().GetYesButton(0)->onClick.Add(Process(), [&] { ++stale; });

  Popup().Init(GeneralPopupPanel::Type::yes_yes_close);
  EXPECT_EQ(Popup().GetNoButton(0), nullptr);
  EXPECT_EQ(Popup().GetYesButton(0), Popup().LeftYesBtn);
  // Init drops earlier handlers, so this one has to be added after it.
  Popup().GetCloseButton()->onClick.Add(&Popup(), &GeneralPopupPanel::DefaultClose);
  Popup().Show();
  Play(R"(
    tap GeneralPopupPanel/RightYesBtn
    tap GeneralPopupPanel/CloseBtn
    gone GeneralPopupPanel
  )");
  EXPECT_EQ(stale, 0);
}

TEST_F(HubTest, FadesReportTheirEndOnce) {
  BlackMask& mask = *BlackMask::Instance();
  std::string calls;
  // Added once while the fade plays twice: a single "black " shows that the subscription ends with
  // its first call.
  mask.OnAnimToBlackComplete.Add(Process(), [&] { calls += "black "; });
  for (int i = 0; i < 2; ++i) {
    mask.PlayAnimToBlack(0.2f);
    game.Wait(0.3);
  }
  EXPECT_TRUE(mask.node().ActiveSelf());

  mask.OnAnimFromBlackComplete.Add(Process(), [&] { calls += "event"; });
  // The callback given to the call runs before the event's subscribers.
  mask.PlayAnimFromBlack(0.2f, {Process(), [&] { calls += "callback "; }});
  game.Wait(0.3);
  EXPECT_EQ(calls, "black callback event");
  EXPECT_FALSE(mask.node().ActiveSelf());
}

}  // namespace
}  // namespace foundation
