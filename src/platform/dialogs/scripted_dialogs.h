// Dialogs without a picture, for tests that run no scene: a dialog stays open until Press.
#pragma once

#include <deque>
#include <string>
#include <utility>

#include "platform/dialogs/dialogs.h"

namespace platform {

class ScriptedDialogs : public Dialogs {
 public:
  void Show(DialogRequest request, Callback answer) override {
    open_.emplace_back(std::move(request), std::move(answer));
  }

  // Null when no dialog is open.
  const DialogRequest* Current() const { return open_.empty() ? nullptr : &open_.front().first; }

  // Throws std::outOfRange when no dialog is open.
  void Press(std::string button, std::string field = "") {
    const Callback answer = std::move(open_.at(0).second);
    open_.pop_front();
    answer({std::move(button), std::move(field)});
  }

 private:
  std::deque<std::pair<DialogRequest, Callback>> open_;
};

}  // namespace platform
