/*
 * Builds plain notices and passes requests to whichever Dialogs the App was given.
 */
#include "platform/dialogs/dialogs.h"

#include "engine/core/state.h"

namespace platform {

DialogRequest Notice(std::string name, DialogText title, DialogText text) {
  // As the only button is also the last, the back key answers "Ok" too.
  return {.name = std::move(name),
          .title = std::move(title),
          .text = std::move(text),
          .buttons = {{"Ok", {"dialog_ok"}, DialogButton::Style::Accept}}};
}

void ShowDialog(DialogRequest request, Dialogs::Callback answer) {
  engine::Use<Dialogs>().Show(std::move(request), std::move(answer));
}

}  // namespace platform
