/*
 * Builds two settings screens from the same row helpers. The popup stacks a main, a language and a
 * sync area in one window body and binds its buttons straight to methods of its view. The older
 * panel is smaller, has toggles in place of most buttons, and only stores its controls in the
 * view, with no handlers bound here.
 */
#include "foundation/config/translate_text_util.h"
#include "foundation/hub/game_canvas_manager.h"
#include "scenes/common/masks.h"
#include "scenes/game_scene.h"
#include "scenes/kit/kit.h"
#include "scenes/screens/screen_builders.h"
#include "screens/settings/lang_item.h"
#include "screens/settings/new_setting_panel.h"
#include "screens/settings/setting_panel_controller.h"
#include "services/support/mail.h"

namespace scenes {
using namespace engine;
using screens::LangItem;
using screens::NewSettingPanel;

namespace {

using Action = void (NewSettingPanel::*)();

constexpr float kRowHeight = 108;
constexpr float kRowGap = 12;
// Captions stop at this width plus 26 from the right edge. A row button ends 12 from the edge and
// so reaches 282 in, which leaves 14 clear of a caption that stops at 296.
constexpr float kControlWidth = 270;
// The rows end this far above the bottom. The footer itself is one row gap lower than this, 104 -
// 12 = 92, which keeps it apart from the last row.
constexpr float kFooterHeight = 104;

// Holds references to parts that the scene owns, so it can be returned by value but must not
// outlive the row.
struct Row {
  Node& node;
  Label& caption;
};

// An icon and a caption, with room for a control on the right.
Row AddSettingRow(Node& list, const std::string& name, std::string_view icon,
                  std::string_view key = {}) {
  // Every row asks for the same centred box; the stack layout on the list is what spreads them
  // out.
  Node& row = AddRow(list, name + "Row", AtCenter(kBodyWidth, kRowHeight));
  AddIcon(row, "Icon", AtLeft(20, 76, 76), icon);
  return {row, AddCaption(row, name + "Text", Inset(116, 6, kControlWidth + 26, 6),
                          InkText(34).Left().Wrapped(), key)};
}

Node& AddRowList(Node& parent, const Box& box) {
  Node& list = AddNode(parent, "Rows", box);
  list.Add<StackLayout>(StackLayout::Direction::Vertical, kRowGap).alignment = {0.5f, 1};
  return list;
}

TextButton AddRowButton(Node& row, const std::string& name, Hue hue, std::string_view key = {}) {
  const TextButton made = AddButton(row, name + "Btn", AtRight(12, kControlWidth, 88), hue, key);
  // Naming the label after its row keeps the pair findable: "Music" gives "MusicBtn" and
  // "MusicBtnText".
  made.label.node().SetName(name + "BtnText");
  return made;
}

// Fills the area that holds the setting rows and the footer. The order of the addEntry calls is
// the order of the rows.
void BuildMainArea(NewSettingPanel& view, Node& body) {
  view.settingArea = AddNode(body, "settingArea");
  Node& list = AddRowList(*view.settingArea, Inset(0, 0, 0, kFooterHeight));
  // Adds to a row the two parts of its button that the view may change later: the label, and the
  // image that is the button's face.
  struct Entry : Row {
    Label& buttonText;
    Image& face;
  };
  // Binds the click to the view itself, so nothing of this lambda has to live on after the build.
  // An action must be a method of NewSettingPanel that takes and returns nothing. The button's
  // node must carry an Image, since the result of Get is dereferenced unchecked.
  const auto addEntry = [&](const std::string& name, std::string_view icon, Action action,
                            std::string_view key = {}, std::string_view buttonKey = {}) {
    const Row row = AddSettingRow(list, name, icon, key);
    const TextButton made = AddRowButton(row.node, name, Hue::Blue, buttonKey);
    made.button.onClick.Add(&view, action);
    return Entry{row, made.label, *made.button.node().Get<Image>()};
  };

  const Entry music = addEntry("Music", "ui/icons/music", &NewSettingPanel::OnClickMusicBtn);
  view.MusicText = music.caption;
  view.MusicBtnText = music.buttonText;
  view.MusicImage = music.face;
  const Entry effects = addEntry("SFX", "ui/icons/sound", &NewSettingPanel::OnClickEffectBtn);
  view.SFXText = effects.caption;
  view.SFXBtnText = effects.buttonText;
  view.SFXImage = effects.face;
  // Music and effects share one pair of faces, green for on and grey for off. The buttons are
  // built blue like the other rows, so the face shows no state until one of these sprites is put
  // on it.
  view.BGMOnSprite = view.SFXOnSprite = ButtonFace(Hue::Green);
  view.BGMOffSprite = view.SFXOffSprite = ButtonFace(Hue::Grey);

  const Entry language = addEntry("Lang", "ui/icons/globe", &NewSettingPanel::OnClickLangBtn);
  view.LangText = language.caption;
  view.LangBtnText = language.buttonText;
  const Entry account =
      addEntry("FB", "ui/icons/student", &NewSettingPanel::OnClickFBLoginBtn, "setting_account");
  view.FBText = account.caption;
  view.FBBtnText = account.buttonText;
  // Both texts of this row come from translation keys, so the view keeps no labels for it and
  // takes the whole row node instead.
  view.syncSaveItem = addEntry("SaveSync", "ui/icons/cloud", &NewSettingPanel::OnClickSaveSyncBtn,
                               "setting_sync_title", "setting_sync_open")
                          .node;
  const Entry page = addEntry("Facebook", "ui/icons/friends", &NewSettingPanel::OnClickFacebookBtn);
  view.FacebookText = page.caption;
  view.FacebookBtnText = page.buttonText;
  const Entry feedback =
      addEntry("Feedback", "ui/icons/chat", &NewSettingPanel::OnClickFeedbackBtn);
  view.FeedbackText = feedback.caption;
  view.FeedbackBtnText = feedback.buttonText;
  const Entry mail = addEntry("Custom", "ui/icons/mail", &NewSettingPanel::OnClickContactBtn);
  view.CustomText = mail.caption;
  view.CustomBtnText = mail.buttonText;

  Node& footer = AddNode(*view.settingArea, "Footer", AcrossBottom(0, kFooterHeight - kRowGap));
  // The two lines meet without overlapping: this one spans 6 to 48 and the version 48 to 84,
  // inside a footer 92 high.
  view.IDText = AddLabel(footer, "IDText", At(20, 6, 520, 42), NoteText(26).Bold().Left());
  view.version = AddLabel(footer, "version", At(20, 48, 520, 36), NoteText(24).Left());
  AddButton(footer, "CopyBtn", AtRight(12, 200, 88), Hue::Cream, "setting_copy")
      .button.onClick.Add(&view, &NewSettingPanel::CopyUserIDToClipboard);
}

// Template for one language. The whole row is the button, and despite its name langSwitchBtn is
// only an icon. The click is bound to this row's own LangItem, so each row answers for its own
// language. The paper is added before the icon and the name so that it lies behind them.
void FillLanguageRow(Node& row) {
  auto& item = row.Add<LangItem>();
  row.Add<Button>().onClick.Add(&item, &LangItem::OnClickLangBtn);
  AddRow(row, "Paper", Inset());
  item.langSwitchBtn = AddIcon(row, "langSwitchBtn", AtLeft(18, 60, 60));
  item.langName = AddLabel(row, "langName", Inset(92, 6, 14, 6), InkText(32).Left());
}

void BuildLanguageArea(NewSettingPanel& view, Node& body) {
  constexpr float kConfirmHeight = 112;
  // Leaves 112 + 12 = 124 free at the bottom, where the confirm strip takes 112 and the gap the
  // rest.
  view.langArea = AddNode(body, "langArea", Inset(0, 0, 0, kConfirmHeight + kRowGap));
  view.langAreaContent = AddNode(*view.langArea, "langAreaContent");
  // Two cells of (kBodyWidth - 16) / 2 and the 16 between them fill the body's width exactly.
  view.langAreaContent->Add<GridLayout>(Vec2{(kBodyWidth - 16) / 2, 116}, 2, Vec2{16, 16});
  view.langItemTemplate = FillLanguageRow;
  view.checkedImg = Sprite("ui/marks/checked");
  view.uncheckedImg = Sprite("ui/marks/unchecked");

  // A sibling of langArea, not a child, so showing or hiding one leaves the other as it is.
  view.langConfirmArea = AddNode(body, "langConfirmArea", AcrossBottom(0, kConfirmHeight));
  const TextButton confirm =
      AddButton(*view.langConfirmArea, "langConfirmBtn", AtCenter(360, kConfirmHeight), Hue::Green);
  confirm.button.onClick.Add(&view, &NewSettingPanel::OnLangConfirm);
  view.langConfirmBtnText = confirm.label;
}

void BuildSyncArea(NewSettingPanel& view, Node& body) {
  Node& area = AddNode(body, "saveSyncArea");
  view.saveSyncArea = area;
  // The rays and the cloud share a centre: 380 / 2 = 190 from the top, and 70 + 240 / 2 = 190 as
  // well. Move or resize them together.
  AddRays(area, "Rays", AtTop(0, 380, 380), kSky);
  AddIcon(area, "Cloud", AtTop(70, 240, 240), "ui/icons/cloud");
  view.saveSyncInfoText =
      AddLabel(area, "saveSyncInfoText", AcrossTop(384, 190, 30), InkText(34).Wrapped());

  // One key serves two texts: "setting_sync_save" labels the button and "setting_sync_save_des" is
  // the description, so a new transfer needs both translations. The rows are 210 high and start at
  // 0 and 230 from the bottom, which leaves 20 between them.
  const auto addTransfer = [&](std::string name, float bottom, const std::string& key,
                               std::string_view arrow, Hue hue, Action action) -> Button& {
    Node& row = AddRow(area, name + "Row", AcrossBottom(bottom, 210));
    AddFramedIcon(row, "Arrow", AtLeft(18, 110, 110), arrow, kLightPlum);
    AddCaption(row, "Desc", Inset(146, 10, kControlWidth + 34, 10), NoteText(28).Left().Wrapped(),
               key + "_des");
    Button& button =
        AddButton(row, std::move(name), AtRight(18, kControlWidth, 110), hue, key).button;
    button.onClick.Add(&view, action);
    return button;
  };
  view.saveSyncSaveButton =
      addTransfer("saveSyncSaveButton", 230, "setting_sync_save", "ui/icons/arrow_up", Hue::Green,
                  &NewSettingPanel::UploadSave);
  view.saveSyncLoadButton =
      addTransfer("saveSyncLoadButton", 0, "setting_sync_load", "ui/icons/arrow_down", Hue::Blue,
                  &NewSettingPanel::DonwloadSave);
}

}  // namespace

// The three areas fill the same window body and none is hidden here, so until the view picks one
// they lie over each other.
void BuildSettingsScreen(GameScene& scene) {
  auto& view = AddPanel<NewSettingPanel>(scene.Canvas(Layer::Popups), "NewSettingPanel");
  Node& panel = view.node();
  view.canvas = panel.Get<Canvas>();
  view.mail = panel.Add<services::MailController>();
  // Added before the window so that it dims what is behind the panel and not the window itself.
  AddShade(panel).color = kDim;
  const PanelWindow window = AddWindow(panel, 1184, {.titleKey = "setting_title"});
  // The view takes the translating component on the title's node rather than the label. The title
  // is made with a key just above.
  view.titleText = window.title.node().Get<foundation::TranslateTextUtil>();
  window.close.onClick.Add(&view, &NewSettingPanel::OnClickCloseBtn);

  BuildMainArea(view, window.body);
  BuildLanguageArea(view, window.body);
  BuildSyncArea(view, window.body);
  // Comes last so that it covers the window and all its areas while shown.
  view.loadingPanel = AddWaitingCover(panel, "loadingPanel");
}

// Unlike the popup, this panel is registered with the hub and has a controller of its own among
// the scene's controllers.
void BuildOlderSettingsPanel(GameScene& scene) {
  auto& view = AddPanel<screens::SettingPanel>(scene.Canvas(Layer::Panels), "SettingPanel");
  scene.hub->AddView(view);
  scene.controllers->Add<screens::SettingPanelController>();
  const PanelWindow window = AddWindow(view.node(), 480, {.titleName = "PanelTitle"});
  view.PanelTitle = window.title;
  view.CloseBtn = window.close;
  Node& list = AddRowList(window.body, Inset());

  struct Switch {
    Label& caption;
    Label& status;
    ToggleButton toggle;
  };
  // Measured from the right edge, the toggle spans 16 to 166 and the status 176 to 286, and the
  // caption stops at 296, so 10 stays free between neighbours. Widening any of them means moving
  // the others.
  const auto addSwitch = [&list](const std::string& name, std::string_view icon) {
    const Row row = AddSettingRow(list, name, icon);
    return Switch{row.caption,
                  AddLabel(row.node, name + "Status", AtRight(176, 110, 60), NoteText(28).Right()),
                  AddToggle(row.node, name + "Btn", AtRight(16, 150, 84))};
  };
  const Switch music = addSwitch("Music", "ui/icons/music");
  view.Music = music.caption;
  view.MusicStatus = music.status;
  view.MusicBtn = music.toggle.button;
  view.MusicOn = music.toggle.on;
  view.MusicOff = music.toggle.off;
  const Switch effects = addSwitch("Effect", "ui/icons/sound");
  view.Effect = effects.caption;
  view.EffectStatus = effects.status;
  view.EffectBtn = effects.toggle.button;
  view.EffectOn = effects.toggle.on;
  view.EffectOff = effects.toggle.off;

  // This row opens something rather than switching it, so it gets a plain button. Its texts come
  // from keys, and the view stores only the button.
  const Row page = AddSettingRow(list, "Facebook", "ui/icons/friends", "setting_facebook");
  view.FacebookBtn = AddRowButton(page.node, "Facebook", Hue::Blue, "setting_sync_open");
}

}  // namespace scenes
