// Makes the calls of every outside service asynchronous. A service starts a call under a name and
// does its work in the answer, which runs on the main thread in a later frame. Tests reach any
// call through its name: they can make it fail, stall or answer late, and count it.
//
//   calls_.Start(kBuyCall, [this, done](const ServiceCalls::Fault& fault) {
//     if (fault) return done(Refusal(fault->code));
//     ...
//   });
#pragma once

#include <functional>
#include <limits>
#include <list>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

struct ServiceError {
  int code = 0;  // Its meaning is the service's own.
  std::string message;
};

class ServiceCalls {
 public:
  // Set when the call has to fail.
  using Fault = std::optional<ServiceError>;
  using Answer = std::function<void(const Fault&)>;

  static constexpr int kAlways = std::numeric_limits<int>::max();

  // Answers come in the order of their calls. With `ready` the answer waits until that holds,
  // which is how the result of a worker thread reaches the main thread.
  void Start(std::string_view call, Answer answer, std::function<bool()> ready = {});

  // For the rare call that is answered on the spot: counts it and tells whether it has to fail.
  Fault StartNow(std::string_view call);

  // Gives the answers that are due; once a frame. `nowSeconds` is real time.
  void Pump(double nowSeconds);

  // The next `times` calls of this name fail.
  void Fail(std::string_view call, int times = 1, ServiceError error = {0, "forced failure"});
  // Calls of this name that start from now on take `seconds` to answer.
  void Delay(std::string_view call, double seconds);
  // Calls of this name do not answer until Restore.
  void Stall(std::string_view call);
  // Ends failing, delaying and stalling.
  void Restore(std::string_view call);
  // How many calls of this name were started.
  int Count(std::string_view call) const;

 private:
  struct Behaviour {
    int started = 0;
    int failuresLeft = 0;
    ServiceError error;
    double delaySeconds = 0;
    bool stalled = false;
  };
  struct Pending {
    const Behaviour* behaviour;
    double dueSeconds;
    Fault fault;
    Answer answer;
    std::function<bool()> ready;
  };

  Behaviour& BehaviourOf(std::string_view call);

  std::map<std::string, Behaviour, std::less<>> behaviours_;
  std::list<Pending> pending_;
  double nowSeconds_ = 0;
};

// The running App's calls.
ServiceCalls& Calls();

}  // namespace platform
