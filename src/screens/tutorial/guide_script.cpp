/*
 * Forwards a script's common moves to where the work is done: commands to one shared bus, camera
 * moves to the single camera controller, and speech and pointing to the guide's dialogue and
 * pointer, which must exist before a step uses them.
 */
#include "screens/tutorial/guide_script.h"

#include <utility>

#include "screens/tutorial/guide_dialogue.h"
#include "screens/tutorial/guide_pointer.h"
#include "screens/tutorial/user_guide_controller.h"
#include "services/analytics/analytics.h"

namespace screens {
using namespace engine;
using foundation::CameraController;
using foundation::NewGuideHelper;

GuideScript::GuideScript(UserGuideController& controller) : guide(controller) {}

Event<GuideScript::Command>& GuideScript::Bus() { return NewGuideHelper::ReceiveCommandDelegate(); }

Node* GuideScript::Send(Command command) { return NewGuideHelper::SendCommand(command); }

void GuideScript::Report(std::string_view eventName) {
  services::Analytics::CreateEvent(eventName).Send();
}

CameraController& GuideScript::MainCamera() { return *CameraController::Instance(); }

void GuideScript::Follow(CameraTarget target, float speed) {
  MainCamera().StartFollow(MainCamera().GetCameraTarget(target), speed);
}

void GuideScript::Say(int lineCount, Callback<> onClosed) {
  guide->dialogue->ShowDialogue(lineCount, std::move(onClosed));
}

void GuideScript::Isolate(UIButtonTarget button, float delaySeconds, HandFrom hand) {
  // The null callback means that a script is not told of the tap itself. A step goes on when
  // something the tap leads to, such as a panel opening, is reported on the bus.
  guide->pointer->IsolateUIButton(button, hand == HandFrom::Above, nullptr, delaySeconds);
}

void GuideScript::PutHandOn(UIButtonTarget button) { guide->pointer->AddHandAnimOn(button); }

}  // namespace screens
