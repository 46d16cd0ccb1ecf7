/*
 * Holds started calls in a queue and answers them later, with a behaviour per name that can make
 * them fail, wait or hang. Start settles the fault and the due time at once; Pump gives the answer
 * when it is due, not stalled and ready. Fail and Delay therefore touch only calls started
 * afterwards, while a stall also holds back those already waiting.
 */
#include "platform/calls/service_calls.h"

#include "engine/core/errors.h"
#include "engine/core/state.h"

namespace platform {

void ServiceCalls::Start(std::string_view call, Answer answer, std::function<bool()> ready) {
  Fault fault = StartNow(call);
  const Behaviour& behaviour = BehaviourOf(call);
  // The pointer stays good because map entries do not move and none is erased. With the last Pump
  // at 10 and a delay of 2, the call is due at 12.
  pending_.push_back({&behaviour, nowSeconds_ + behaviour.delaySeconds, std::move(fault),
                      std::move(answer), std::move(ready)});
}

ServiceCalls::Fault ServiceCalls::StartNow(std::string_view call) {
  Behaviour& behaviour = BehaviourOf(call);
  ++behaviour.started;
  if (behaviour.failuresLeft == 0) return std::nullopt;
  // kAlways is not counted down, so it lasts until Restore or another Fail.
  if (behaviour.failuresLeft != kAlways) --behaviour.failuresLeft;
  return behaviour.error;
}

void ServiceCalls::Pump(double nowSeconds) {
  nowSeconds_ = nowSeconds;
  // Calls that an answer starts stand behind these and wait for the next frame.
  auto call = pending_.begin();
  for (std::size_t left = pending_.size(); left > 0; --left) {
    // Steps on first, as erasing a list entry invalidates only iterators to that entry.
    const auto current = call++;
    if (current->behaviour->stalled || current->dueSeconds > nowSeconds) continue;
    if (current->ready && !current->ready()) continue;
    const Pending due = std::move(*current);
    pending_.erase(current);
    engine::Guarded(nullptr, [&] { due.answer(due.fault); });
  }
}

void ServiceCalls::Fail(std::string_view call, int times, ServiceError error) {
  Behaviour& behaviour = BehaviourOf(call);
  behaviour.failuresLeft = times;
  behaviour.error = std::move(error);
}

void ServiceCalls::Delay(std::string_view call, double seconds) {
  BehaviourOf(call).delaySeconds = seconds;
}

void ServiceCalls::Stall(std::string_view call) { BehaviourOf(call).stalled = true; }

void ServiceCalls::Restore(std::string_view call) {
  Behaviour& behaviour = BehaviourOf(call);
  behaviour.failuresLeft = 0;
  behaviour.delaySeconds = 0;
  behaviour.stalled = false;
}

int ServiceCalls::Count(std::string_view call) const {
  const auto found = behaviours_.find(call);
  return found == behaviours_.end() ? 0 : found->second.started;
}

ServiceCalls::Behaviour& ServiceCalls::BehaviourOf(std::string_view call) {
  return behaviours_[std::string(call)];
}

ServiceCalls& Calls() { return engine::Use<ServiceCalls>(); }

}  // namespace platform
