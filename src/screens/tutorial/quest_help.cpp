/*
 * Turns a quest's number into a camera flight and, for some quests, a trail of hints. The flight
 * releases the camera by a timer, while the arrow waits for an event: a panel opening or the
 * dormitory's upgrade. The handler then unsubscribes itself and hides the arrow, so the next press
 * of Go starts afresh.
 */
#include "screens/tutorial/quest_help.h"

#include <array>

#include "campus/areas/parking.h"
#include "campus/areas/train.h"

namespace screens {
using campus::Parking;

namespace {

constexpr double kFlightSeconds = 2;

}  // namespace

void QuestHelp::StartGoAction(int number) {
  constexpr std::array kActions = {&QuestHelp::GoAction1_Start, &QuestHelp::GoAction2_Start,
                                   &QuestHelp::GoAction3_Start, &QuestHelp::GoAction4_Start,
                                   &QuestHelp::GoAction5_Start, &QuestHelp::GoAction6_Start};
  // Quests count from 1 and the array from 0, so 6 runs kActions[5], while 0 and 7 do nothing.
  if (number >= 1 && number <= std::ssize(kActions)) (this->*kActions[number - 1])();
}

void QuestHelp::FlyTo(CameraTarget target) {
  Follow(target);
  engine::CallLater(this, kFlightSeconds, StopCameraFollow);
}

void QuestHelp::GoAction1_Start() {
  FlyTo(CameraTarget::classroom);
  // Go can be pressed again before the lesson panel opens. AddUnique keeps that from leaving a
  // second subscription behind.
  Bus().AddUnique(this, &QuestHelp::GoAction1_OnReceiveEvent);
  Send(Command::ArrowUpgradeLessonShow);
}

void QuestHelp::GoAction1_OnReceiveEvent(Command command) {
  if (command != Command::OnOpenLessonPanel) return;
  Bus().Remove(this, &QuestHelp::GoAction1_OnReceiveEvent);
  Send(Command::ArrowUpgradeLessonHide);
  PutHandOn(UIButtonTarget::LessonUpgradeItem1);
}

void QuestHelp::GoAction4_Start() {
  FlyTo(CameraTarget::dormitory2);
  // Past level 1 the flight is all the help given. Returning here also avoids waiting for an
  // upgrade with no arrow to hide.
  if (Parking::Instance().GetCurrentParkingLevel() > 1) return;
  Send(Command::ArrowDomitoryShow);
  Parking::OnDormitoryUpgrade().AddUnique(this, &QuestHelp::GoAction4_OnDormitoryUpgrade);
}

void QuestHelp::GoAction4_OnDormitoryUpgrade() {
  Send(Command::ArrowDomitoryHide);
  Parking::OnDormitoryUpgrade().Remove(this, &QuestHelp::GoAction4_OnDormitoryUpgrade);
}

void QuestHelp::GoAction5_Start() {
  FlyTo(CameraTarget::train);
  Bus().AddUnique(this, &QuestHelp::GoAction5_OnReceiveEvent);
  // Only the arrow depends on the cabins. The subscription above is made in either case, so the
  // hand still appears when the train panel opens.
  if (campus::Train::Instance().GetCurrentCabinNum() <= 1) Send(Command::ArrowTrainShow);
}

void QuestHelp::GoAction5_OnReceiveEvent(Command command) {
  if (command != Command::OnTrainPanelOpen) return;
  Bus().Remove(this, &QuestHelp::GoAction5_OnReceiveEvent);
  Send(Command::ArrowTrainHide);
  PutHandOn(UIButtonTarget::TrainPanelCabinBtn);
}

}  // namespace screens
