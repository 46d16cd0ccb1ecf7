/*
 * Play rewinds the clock and shows the label, and Update then poses it along the shared curves
 * until the length is used up. A MoneyShowHelper must have registered itself before Play is
 * called.
 */
#include "foundation/widgets/money_show.h"

#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "engine/time/time.h"
#include "foundation/util/tools.h"

namespace foundation {

void MoneyShow::Play(double money) {
  SetActive(true);
  worldLabel->SetText("+" + Tools::ConvertToReadableString(money, "0.00"));
  totalTime_ = 0;
  // Posed at once, so that a label used before does not appear in its last, faded pose.
  Pose(0);
}

void MoneyShow::Update() {
  totalTime_ += engine::Time::Delta();
  const float progress = totalTime_ / MoneyShowHelper::Instance()->animationLength;
  if (progress > 1) return SetActive(false);
  Pose(progress);
}

void MoneyShow::Pose(float progress) {
  const MoneyShowHelper& curves = *MoneyShowHelper::Instance();
  worldLabel->SetAlpha(curves.alphaCurve.Evaluate(progress));
  engine::Node& label = worldLabel->node();
  label.SetLocalPosition({label.LocalPosition().x, curves.posYCurve.Evaluate(progress)});
}

}  // namespace foundation
