/*
 * Wires and refreshes upgrade buttons through the ButtonPressComponent that PressOf finds or adds
 * on the button's node, so that binding and enabling act on the same component.
 */
#include "screens/areas/upgrade_button.h"

#include "campus/wallet/wallet.h"
#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "foundation/util/tools.h"
#include "foundation/widgets/button_press_component.h"

namespace screens {
using namespace engine;
using foundation::ButtonPressComponent;

ButtonPressComponent& PressOf(Button& button) {
  return button.node().GetOrAdd<ButtonPressComponent>();
}

ButtonPressComponent& BindUpgrade(Button& button, const Callback<>& buy, const Callback<>& finish) {
  ButtonPressComponent& press = PressOf(button);
  // Without clearing first, binding a button again would make one tap buy twice.
  const auto replace = [](Event<>& event, const Callback<>& handler) {
    event.Clear();
    event.Add(handler);
  };
  replace(press.OnSingleClickTrigger, buy);
  replace(press.OnLongPressRepeatTrigger, buy);
  replace(press.OnPressFinish, finish);
  return press;
}

void ShowPriceOrTop(Button& button, Label& price, Node& topPlaque, bool atTop, double cost) {
  if (!atTop) price.SetText(foundation::Tools::ConvertToReadableString(cost));
  topPlaque.SetActive(atTop);
  button.SetActive(!atTop);
}

void EnableIfAffordable(Button& button, double cost) {
  // Money equal to the cost is enough.
  PressOf(button).interactable = campus::Wallet::Money() >= cost;
}

float ShareOf(double reached, double top) {
  // 30 of 40 gives 0.75; a top of 0 skips the division and gives 1.
  return top > 0 ? static_cast<float>(reached / top) : 1;
}

}  // namespace screens
