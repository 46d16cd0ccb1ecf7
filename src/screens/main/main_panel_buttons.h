// What the buttons of the main screen do: each opens its panel and reports the tap.
#pragma once

namespace screens {

class MainPanel;

class MainPanelButtons {
 public:
  static void AddBtnEvents(MainPanel& view);

  static void OnClickSettingBtn();
  static void OnClickFeedbackBtn();
  static void OnClickDiamondUpgradeBtn();
  static void OnClickCityBtn();
  static void OnClickAttributeBtn();
  static void OnClickInvitePanelBtn();

  static void OnClickADBtn();
  static void OnClickQuestBtn();
  static void OnClickMessageBtn();
  static void OnClickDailyMainBtn();
  static void OnClickGiftLoadBtn();

  static void OnClickStoreBtn();
  static void OnClickAddCoinBtn();
  static void OnClickAddDiamondBtn();
  static void OnClickCardBtn();
  static void OnClickPig1Btn();
  static void OnClickPig2Btn();
  static void OnClickPackage1Btn();
  static void OnClickPackage2Btn();

  // For the developers; AddBtnEvents leaves them unwired.
  static void OnClickDebugAddMoney();
  static void OnClickDebugAddDiamond();
  static void OnClickFCMBtn();
  static void OnClickTestLessonBtn();
  static void OnClickTestDormitoryBtn();
};

}  // namespace screens
