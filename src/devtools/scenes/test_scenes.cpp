/*
 * Lists the entries of the developer tools in one table and fills their pages. A fill function
 * puts the component to be tried on the page's node, asks the page for labels, inputs and buttons,
 * and stores them in the component or adds click listeners. The older login is the exception: its
 * client sits on a persistent node and is shared by later visits. Some entries have no page and
 * only open a panel through its controller. All of this is reached through Entries().
 */
#include "devtools/scenes/test_scenes.h"

#include "campus/students/student_manager.h"
#include "devtools/older/city_panel_controller.h"
#include "devtools/older/play_fab_login.h"
#include "devtools/scenes/test_page.h"
#include "devtools/test_screens/animation_tests.h"
#include "devtools/test_screens/area_tests.h"
#include "devtools/test_screens/campus_tests.h"
#include "devtools/test_screens/custom_iap_manager.h"
#include "devtools/test_screens/json_test.h"
#include "devtools/test_screens/service_tests.h"
#include "devtools/test_screens/test_offline.h"
#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "foundation/camera/camera_controller.h"
#include "foundation/config/text_asset_helper.h"
#include "platform/purchasing/sandbox_purchasing.h"
#include "scenes/debug/debug_overlays.h"
#include "scenes/store/store_builders.h"
#include "screens/main/main_panel_buttons.h"
#include "screens/president/president_and_attribute_controller.h"
#include "screens/settings/setting_panel_controller.h"
#include "services/social/facebook_manager.h"
#include "services/social/invite_panel_controller.h"
#include "services/update/version.h"

namespace devtools {
using namespace engine;
using namespace scenes;

namespace {

constexpr auto kFull = TestPage::Width::Full;

// The upgrades are paid ones.
void AddMoneyButton(TestPage& page) {
  page.AddAction("AddMoneyBtn", "Add money")
      .onClick.Add(&page.node(), screens::MainPanelButtons::OnClickDebugAddMoney);
}

// The order of the calls is the layout: the 14 readouts make seven rows of two, and the buttons
// fall into pairs below, such as Lesson +1 beside Lesson +110. A half piece added in between would
// shift those after it to the other column.
void FillClassroom(TestPage& page) {
  auto& test = page.node().Add<TestShopBase>();
  test.ID = page.AddReadout("ID", "Area");
  test.LessonLevel = page.AddReadout("LessonLevel", "Lesson level");
  test.Teachers = page.AddReadout("Teachers", "Teachers");
  test.StartPrice = page.AddReadout("StartPrice", "Start price");
  test.SecondsPerStudent = page.AddReadout("SecondsPerStudent", "Seconds a student");
  test.StudentsPerMin = page.AddReadout("StudentsPerMin", "Students a minute");
  test.NextBonusLevel = page.AddReadout("NextBonusLevel", "Next bonus level");
  test.NextBonusFactor = page.AddReadout("NextBonusFactor", "Next bonus factor");
  test.Fee = page.AddReadout("Fee", "Fee");
  test.LessonCost = page.AddReadout("LessonCost", "Lesson cost");
  test.TeacherCost = page.AddReadout("TeacherCost", "Teacher cost");
  test.EfficiencyCost = page.AddReadout("EfficiencyCost", "Efficiency cost");
  test.EfficiencyBonus = page.AddReadout("EfficiencyBonus", "Efficiency bonus");
  test.EfficiencyLevel = page.AddReadout("EfficiencyLevel", "Efficiency level");
  test.LessonBtn = page.AddAction("LessonBtn", "Lesson +1");
  test.LessonManyBtn = page.AddAction("LessonManyBtn", "Lesson +110");
  test.EfficiencyBtn = page.AddAction("EfficiencyBtn", "Efficiency +1");
  test.EfficiencyManyBtn = page.AddAction("EfficiencyManyBtn", "Efficiency +10");
  test.TeacherBtn = page.AddAction("TeacherBtn", "Teacher +1");
  AddMoneyButton(page);
}

// Makes one row of the gate list; FillGates hands it over as the template. It returns nothing, so
// the names of the labels and of the button are what tells the pieces apart, and a change to one
// must reach whoever looks it up.
void BuildGateRow(Node& row) {
  PutInBox(row, At(0, 0, 600, 140));
  Node& paper = AddRow(row, "Plate", Inset(), kCream);
  // The three lines start at 10, 50 and 90, and the last ends at 130, inside the row's 140.
  float top = 10;
  // The first pair fixes the type of the whole list, so the others can be bare braces.
  for (const auto& [name, caption] : {std::pair{"Level", "Level"},
                                      {"UpgradeCost", "Upgrade cost"},
                                      {"ServeSpeed", "Students a minute"}}) {
    AddLabel(paper, "Caption", At(20, top, 230, 40), NoteText().Left(), caption);
    AddLabel(paper, name, At(250, top, 140, 40), InkText(26).Right());
    top += 40;
  }
  AddDeveloperButton(paper, "UpgradeButton", AtRight(16, 176, 92), "Upgrade", Hue::Green)
      .label.node()
      .SetName("UpgradeButtonText");
}

void FillGates(TestPage& page) {
  auto& test = page.node().Add<TextPortal>();
  test.PortalNum = page.AddReadout("PortalNum", "Gates");
  test.MaxPortalNum = page.AddReadout("MaxPortalNum", "At most");
  test.TotalServeSpeed = page.AddReadout("TotalServeSpeed", "Students a minute", kFull);
  test.HireBtn = page.AddAction("HireBtn", "Hire a gate");
  AddMoneyButton(page);
  // A row is 140 high, which leaves 10 of each gate's 150 for the space between.
  test.List = page.AddArea("List", 150 * campus::kGateCount);
  test.RowTemplate = BuildGateRow;
}

void FillDormitory(TestPage& page) {
  auto& test = page.node().Add<TestParking>();
  test.BedLevel = page.AddReadout("BedLevel", "Bed level");
  test.EnrollmentLevel = page.AddReadout("EnrollmentLevel", "Enrollment level");
  test.Beds = page.AddReadout("Beds", "Beds");
  test.EnrollmentRate = page.AddReadout("EnrollmentRate", "Enrollment rate");
  test.BedCost = page.AddReadout("BedCost", "Bed cost");
  test.EnrollmentCost = page.AddReadout("EnrollmentCost", "Enrollment cost");
  test.BedBtn = page.AddAction("BedBtn", "Beds +1");
  test.EnrollmentBtn = page.AddAction("EnrollmentBtn", "Enrollment +1");
  // Added at this point to take the left column, so that Enrollment +10 comes right under
  // Enrollment +1.
  AddMoneyButton(page);
  test.EnrollmentManyBtn = page.AddAction("EnrollmentManyBtn", "Enrollment +10");
}

void FillOffline(TestPage& page) {
  auto& test = page.node().Add<TestOffline>();
  test.LeftTime = page.AddText("LeftTime", 64);
  test.Events = page.AddText("Events", 800);
}

void FillJson(TestPage& page) {
  auto& test = page.node().Add<JsonTest>();
  test.mappedArea = "lesson1";
  test.namedArea = "dormitory";
  page.AddAction("RecordBtn", "Map a record").onClick.Add(&test, &JsonTest::LogMappedRecord);
  page.AddAction("IdBtn", "Read an id").onClick.Add(&test, &JsonTest::LogRecordId);
  test.Output = page.AddText("Output", 800);
}

void FillAnalyticsClient(TestPage& page) {
  auto& test = page.node().Add<FireBaseTest>();
  test.FoodInput = page.AddInput("FoodInput", "food", "");
  test.ColorInput = page.AddInput("ColorInput", "color", "");
  page.AddAction("SendBtn", "Send test_event", kFull).onClick.Add(&test, &FireBaseTest::OnClick);
}

void FillAnalytics(TestPage& page) {
  auto& test = page.node().Add<AnalyticsTest>();
  page.AddAction("TestBtn", "Through the queue").onClick.Add(&test, AnalyticsTest::Test);
  page.AddAction("Test2Btn", "Straight to the client").onClick.Add(&test, AnalyticsTest::Test2);
}

void FillAds(TestPage& page) {
  auto& test = page.node().Add<ADTest>();
  // Read once, as the page is built; the copy button asks for the id again at its click.
  page.AddReadout("DeviceId", "Device", kFull).SetText(ADTest::GetAndroidID());
  page.AddAction("BannerBtn", ADTest::kBannerSlot);
  page.AddAction("InterstitialBtn", ADTest::kInterstitialSlot);
  page.AddAction("RewardVideoBtn", ADTest::kRewardVideoSlot);
  page.AddAction("CopyBtn", "Copy the device's id").onClick.Add(&test, [] {
    ClipboardExtension::CopyToClipboard(ADTest::GetAndroidID());
  });
}

// It outlives the scene, because its requests may.
struct SecondStore : platform::SandboxPurchasing {
  SecondStore() : SandboxPurchasing(platform::Calls(), platform::Folder()) {}
};

// The component is given the second store through its constructor. The ending is added to the id
// that a new component starts with, hence once for each visit and not over and over.
void FillPurchase(TestPage& page) {
  auto& test = page.node().Add<CustomIAPManager>(State<SecondStore>());
  // The sandbox sells only ids that end in a price.
  test.ProductID += ".99";
  test.Title = page.AddReadout("Title", "Title", kFull);
  test.Description = page.AddReadout("Description", "Description", kFull);
  test.Price = page.AddReadout("Price", "Price");
  test.Result = page.AddReadout("Result", "Result");
  page.AddAction("BuyBtn", "Buy", kFull).onClick.Add(&test, &CustomIAPManager::BuyConsumable);
}

// Fills a bar as far as a material's cutoff says.
class CutoffBar : public Component {
 public:
  // Copied late in the frame, so that a cutoff set during Update already shows in the bar in that
  // frame.
  void LateUpdate() override { bar->SetValue(material->GetFloat(BarTest::kCutoff)); }

  Handle<Bar> bar;
  MaterialPtr material = Material::Make();
};

// The two components meet in one material: BarTest gets the pointer that CutoffBar made, and the
// bar follows whatever cutoff is in it. With a material apiece the bar would not follow the test.
void FillBar(TestPage& page) {
  auto& look = page.node().Add<CutoffBar>();
  look.bar = AddBar(page.AddArea("BarArea", 120), "Bar", Inset(30));
  page.node().Add<BarTest>().material = look.material;
}

void FillVersions(TestPage& page) {
  using services::VersionManager;
  auto& test = page.node().Add<VersionManager>();
  // Ties an input to a version text of the component. The assignment inside the call gives both
  // the same start, which is needed because the field already has its text when the listener is
  // added. From then on the listener copies each change, so the two buttons work on what is typed.
  const auto addInput = [&](const char* name, std::string& text, const char* initial) {
    TextField& field = page.AddInput(name, "1.2.3", text = initial);
    field.onValueChanged.Add(&test, [&text, &field] { text = field.Text(); });
  };
  // Numbers and text disagree on this pair: by number 1.10.0 is the bigger, since 10 is more than
  // 9, but compared as text 1.9.4 would win, since '9' comes after '1'.
  addInput("test1", test.test1, "1.10.0");
  addInput("test2", test.test2, "1.9.4");
  page.AddAction("ParseBtn", "Parse the first").onClick.Add(&test, &VersionManager::ParseTest);
  page.AddAction("BiggerBtn", "Compare").onClick.Add(&test, &VersionManager::BiggerTest);
}

void FillInviteRequest(TestPage& page) {
  using services::FacebookManagerTest;
  auto& test = page.node().Add<FacebookManagerTest>();
  page.AddAction("RequestBtn", "Send an invite request", kFull)
      .onClick.Add(&test, &FacebookManagerTest::OnClick);
}

void FillOlderLogin(TestPage& page) {
  using platform::PlatformKind;
  // Made on the first visit only, on a node that stays through scene loads. The next line reads
  // Instance(), which PlayFabLogin sets in Awake, so this counts on Add running Awake at once.
  if (!PlayFabLogin::Instance()) Scenes::Persistent().AddChild("OlderClient").Add<PlayFabLogin>();
  PlayFabLogin& client = *PlayFabLogin::Instance();
  Label& result = page.AddReadout("Result", "Last answer", kFull);
  // Makes an answer that writes, for example, "login done" or "login failed". It is bound to the
  // label it writes to and not to the client, because the client outlives this page.
  const auto showAs = [&result](const std::string& what) -> Callback<bool> {
    return {&result,
            [&result, what](bool ok) { result.SetText(what + (ok ? " done" : " failed")); }};
  };
  page.AddAction("LoginBtn", "Log in as a developer")
      .onClick.Add(&client, [&client, answer = showAs("login")] {
        // Other makes Login pass over the game service and use the developer's custom id. If the
        // client has already logged in, the answer is true at once, without another request.
        client.platformKind = PlatformKind::Other;
        client.Login(answer);
      });
  page.AddAction("GameServiceBtn", "Log in as an iPhone").onClick.Add(&client, [&client] {
    client.platformKind = PlatformKind::IPhone;
    // Authenticate turns away a login that has a callback, so none is given here, and the outcome
    // shows in the log instead of the readout.
    client.Login(nullptr);
  });
  page.AddAction("UploadBtn", "Upload").onClick.Add(&client, [&client, answer = showAs("upload")] {
    client.UploadSave(answer);
  });
  page.AddAction("DownloadBtn", "Download")
      .onClick.Add(&client,
                   [&client, answer = showAs("download")] { client.DownloadSave(answer); });
}

void FillPiggyBank(TestPage& page) {
  auto& test = page.node().Add<PiggyBankAnimationTest>();
  test.cardConfig = foundation::TextAssetHelper::Instance().card_data;
  // Both ends go on the page's node and not among its pieces, so they are placed from the middle
  // of that node and neither take up a row nor scroll. The first has no size and only marks a
  // point.
  test.from = AddNode(page.node(), "from", AtCenter(0, 0, -120, -200));
  test.to = AddIcon(page.node(), "to", AtCenter(160, 160, 220, 0), "ui/icons/piggy").node();
  AddPiggyBankAnimation(page.node());
  page.AddAction("PlayBtn", "Play", kFull).onClick.Add(&test, &PiggyBankAnimationTest::OnClick);
}

void FillCardFlight(TestPage& page) {
  auto& test = page.node().Add<CardAnimationTest>();
  page.AddAction("PlayBtn", "Play", kFull).onClick.Add(&test, CardAnimationTest::OnClick);
}

void FillStudents(TestPage& page) {
  auto& test = page.node().Add<TestPerson>();
  // The campus objects are looked up at the click, not while the page is being built.
  page.AddAction("CountBtn", "Count the pool").onClick.Add(&test, [] {
    Log::Info("The pool has made {} students", campus::StudentPool::Instance()->studentCount());
  });
  page.AddAction("NamesBtn", "List the dormitory").onClick.Add(&test, [] {
    campus::StudentManager::Instance()->DebugDomitoryStudent();
  });
  page.AddAction("FollowBtn", "Follow the first in 5 s", kFull).onClick.Add(&test, [] {
    foundation::CameraController& camera = *foundation::CameraController::Instance();
    camera.StartRoutine(camera.TestFollowCamera());
  });
}

void FillGuideCommands(TestPage& page) {
  using enum NewGuideHelperTest::Command;
  auto& test = page.node().Add<NewGuideHelperTest>();
  page.AddText("Hint", 64, "Hand the driver a command, then press the space key.");
  for (const auto& [name, command] : {std::pair{"NewGuideReady", NewGuideReady},
                                      {"FirstUnloadStudentIdle", FirstUnloadStudentIdle},
                                      {"FirstStudentBed", FirstStudentBed}}) {
    // The command is copied into the listener, because the list it belongs to is gone once the
    // loop ends, before a click can come.
    page.AddAction(name, name).onClick.Add(&test, [&test, received = command] {
      test.OnReceiveCommand(received);
    });
  }
}

// These openers take no page, so they fit the last column of kEntries. Each looks its controller
// up when called, and the controller must have registered itself by then.
void OpenOlderCityPanel() { CityPanelController::Instance()->Show(); }
void OpenOlderSettings() { screens::SettingPanelController::Instance()->Show(); }
void OpenInvitePanel() { services::InvitePanelController::Instance()->Show(); }
void OpenPresidentPanel() {
  screens::PresidentAndAttributeController::Instance()->OpenPanelPresident();
}

using enum Entry::Place;

// The fourth column is the function that fills a page and the fifth the one that opens a panel.
// Entries with OwnScene all bring a fill function; under Campus an entry has either a page to fill
// or, after a nullptr, a panel to open. A new test needs a fill function above and a row here.
constexpr Entry kEntries[] = {
    {"TestShopBase", "Classroom", OwnScene, FillClassroom},
    {"TextPortal", "Gates", OwnScene, FillGates},
    {"TestParking", "Dormitory", OwnScene, FillDormitory},
    {"TestOffline", "Time away", OwnScene, FillOffline},
    {"JsonTest", "JSON", OwnScene, FillJson},
    {"VersionManager", "Versions", OwnScene, FillVersions},
    {"FireBaseTest", "Analytics client", OwnScene, FillAnalyticsClient},
    {"AnalyticsTest", "Analytics events", OwnScene, FillAnalytics},
    {"ADTest", "Ad slots", OwnScene, FillAds},
    {"CustomIAPManager", "Purchase", OwnScene, FillPurchase},
    {"FacebookManagerTest", "Invite request", OwnScene, FillInviteRequest},
    {"PlayFabLogin", "Older login", OwnScene, FillOlderLogin},
    {"BarTest", "Bar", OwnScene, FillBar},
    {"PiggyBankAnimationTest", "Piggy bank", Campus, FillPiggyBank},
    {"CardAnimationTest", "Card flight", Campus, FillCardFlight},
    {"TestPerson", "Student pool", Campus, FillStudents},
    {"NewGuideHelperTest", "Tutorial commands", Campus, FillGuideCommands},
    {"OlderCityPanel", "Older city panel", Campus, nullptr, OpenOlderCityPanel},
    {"OlderSettingsPanel", "Older settings panel", Campus, nullptr, OpenOlderSettings},
    {"PresidentPanel", "President panel", Campus, nullptr, OpenPresidentPanel},
    {"InvitePanel", "Invite panel", Campus, nullptr, OpenInvitePanel},
};

}  // namespace

// The span points into a constant array with static storage, so it stays valid as long as the
// program runs.
std::span<const Entry> Entries() { return kEntries; }

}  // namespace devtools
