/*
 * Keeps the received token in shared state rather than in the canvas, so that one set before the
 * canvas exists is picked up by Start, while a later one is shown by SetToken at once.
 */
#include "screens/debug/canvas_debug.h"

#include <utility>

#include "engine/text/label.h"
#include "engine/ui/button.h"

namespace screens {
using namespace engine;

namespace {

struct ReceivedToken {
  std::string text;
};

}  // namespace

const std::string& CanvasDebug::token() { return State<ReceivedToken>().text; }

void CanvasDebug::SetToken(std::string text) {
  State<ReceivedToken>().text = std::move(text);
  if (Instance()) Instance()->ShowToken();
}

void CanvasDebug::Awake() {
  RegisterInstance();
  SetActive(false);
}

void CanvasDebug::Start() {
  CloseBtn->onClick.Add(this, [this] { SetActive(false); });
  if (!token().empty()) ShowToken();
}

void CanvasDebug::ShowToken() {
  TokenInputField->SetText(token());
  status->SetText("has received token");
}

}  // namespace screens
