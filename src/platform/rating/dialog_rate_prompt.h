// The rate prompt as a small dialog. It asks at the first good moment; after "later" it waits for
// another start of the game and a few more good moments; after "never" or a rating it is silent.
// Its memory is in the saved values, under keys that travel with the cloud save.
#pragma once

#include "engine/core/object.h"
#include "platform/dialogs/dialogs.h"
#include "platform/rating/rate_prompt.h"

namespace platform {

class DialogRatePrompt : public RatePrompt, public engine::Object {
 public:
  void IncreaseCustomEvents() override;
  void ShowRatePopup() override;

 private:
  void OnAnswer(const DialogAnswer& answer);

  bool askedThisRun_ = false;
};

}  // namespace platform
