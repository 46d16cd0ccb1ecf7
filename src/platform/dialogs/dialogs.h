// Small modal dialogs over the whole game. On a phone the store, the social network and the rate
// prompt bring screens of their own; their desktop forms show themselves through this interface,
// which `scenes/` draws with the game's kit.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"

namespace platform {

// A translation key with the arguments of its format.
struct DialogText {
  std::string key;
  std::vector<std::string> arguments = {};
};

struct DialogButton {
  enum class Style { Accept, Neutral, Refuse };

  std::string name;  // Names the node and comes back in the answer.
  DialogText label;
  Style style = Style::Neutral;
};

struct DialogRequest {
  std::string name;  // Names the node, so that a script can tap "SignInDialog/Accept".
  DialogText title;
  DialogText text;
  // With a hint the dialog has a one-line text field, the node "Field".
  std::optional<DialogText> fieldHint = {};
  // The back key answers with the last button.
  std::vector<DialogButton> buttons;
  // Shows the mark that this is a local stand-in for an outside service.
  bool standIn = false;
};

struct DialogAnswer {
  std::string button;
  std::string field = {};
};

class Dialogs {
 public:
  using Callback = engine::Callback<const DialogAnswer&>;

  virtual ~Dialogs() = default;

  // Answers once, after the dialog has closed. A dialog asked for while another is open waits its
  // turn. Dialogs outlast scene loads and work while the time scale is 0.
  virtual void Show(DialogRequest request, Callback answer) = 0;
};

// A dialog that only tells something; its one button is "Ok".
DialogRequest Notice(std::string name, DialogText title, DialogText text);

// Shows the dialog through the running App's Dialogs.
void ShowDialog(DialogRequest request, Dialogs::Callback answer = {});

}  // namespace platform
